// The title screen's heaviest scene in a real window: 471 stars of the top
// level's shower held near their peak, three butterflies and the icon bar
// (magnified when the pointer is over it), drawn by the menu's own frame
// code. Prints one line of figures:
//   title_scene fps=… interval_p95_ms=… busy_mean_ms=… busy_p95_ms=… cpu_ms_per_frame=…
// busy = the frame's own work: building it plus the present, without the
// pacing sleep (as the backend measured it).
// QUILTO_BENCH_SCALE=s draws it at scale s (default 1) from that scale's picture set.
#include "app/EmbeddedFiles.h"
#include "app/Globals.h"
#include "app/IconBar.h"
#include "app/Menu.h"
#include "app/PictureSet.h"
#include "effects/TBfly.h"
#include "effects/THiddenMacDock.h"
#include "effects/TStarShower.h"
#include "platform/platform.h"
#include "platform/sdl/SdlState.h"
#include "bench/FrameStats.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    for (const auto& file : embeddedFiles()) {
        plat::registerBuiltinFile(file.name, {file.begin, static_cast<size_t>(file.end - file.begin)});
    }
    const char* scale = std::getenv("QUILTO_BENCH_SCALE");
    GlobalScale = scale != nullptr && std::atof(scale) > 0.0 ? static_cast<float>(std::atof(scale)) : 1.0f;
    cell_size = static_cast<int32_t>(48.0f * GlobalScale);
    screen_size = cell_size * cell_count;
    UsePictureSetFor(GlobalScale);
    BrickTotalCount = 10;
    TimeLen = 0.6f;  // the last puzzle's bar, part filled
    SoundOn = 0;
    plat::seedRandom(plat::clockMs());
    LoadTitlePictures();
    BuildIconBar(IconBarWidthAtStartUp);
    plat::nameWindow("Quilto title scene");
    if (!plat::openWindow(screen_size + cell_size, screen_size)) {
        std::fprintf(stderr, "title_scene: no window: %s\n", plat::windowError().c_str());
        return 1;
    }
    plat::useBlend(plat::Blend::Alpha);
    plat::useZoom(GlobalScale, GlobalScale);
    plat::useMaskColour(255, 0, 255);
    LoadFramePictures();
    BflyNr = 0;
    TBfly::cfg(120, 140);
    Bfly.assign(CntAllBfly, nullptr);
    for (Bflyidx = 0; Bflyidx < CntAllBfly; ++Bflyidx) Bfly[static_cast<size_t>(Bflyidx)] = TBfly::build();
    auto shower = TStarShower::build(471, 4002, static_cast<int32_t>(300.0f * GlobalScale));

    FrameStats stats(seconds);
    for (bool measuring = true; measuring;) {
        const int64_t frameStart = nowMicros();
        // Hold the shower near its peak (412 to 471 stars in flight): move its
        // clock origin back a second whenever 4.5 s have passed.
        if (shower->SpeedControl && plat::clockMs() - shower->SpeedControl->StartTime > 4500) {
            shower->SpeedControl->StartTime += 1000;
        }
        // Butterflies that found their rest fly on at once, so they keep moving.
        for (const auto& b : Bfly) {
            if (b && (b->act == 4 || b->act == 5)) b->wait_per = 0;
        }
        // The menu's own frame, unlit level title, as the player sees it.
        DrawTitleBackdrop();
        DrawLevelTitle(false);
        DrawTitleEffects(shower);
        plat::presentFrame();
        const int64_t done = nowMicros();
        measuring = stats.add(done - frameStart - plat::sdl::backend().pacingMicros, done);
    }
    stats.print("title_scene");
    return 0;
}
