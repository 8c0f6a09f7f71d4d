// A puzzle on the fake machine at scale 1 (48-pixel cells), with hand-made
// pictures and sounds, driven frame by frame through the play loop.
#pragma once

#include "app/PlayLoop.h"
#include "input/TAction.h"
#include "puzzle/TBricks.h"
#include "support/Cells.h"
#include "support/Fixture.h"

#include <string>

class PlayTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        GlobalScale = 1.0f;
        cell_size = 48;
        screen_size = cell_size * cell_count;
        Action = std::make_shared<TAction>();
        Background = picture("background");
        TimeTrack = picture("track");
        BrickImage = picture("brick");
        EmptyBrickImage = picture("empty");
        KlickSound = sound("klick");
        KlackSound = sound("klack");
        BlibSound = sound("blib");
        WrongMovementSound = sound("wrong");
        WonSound = sound("won");
        MusicSound = sound("music", 180000);
        MusicOn = 0;
        GuessTime = plat::clockMs();
        TotalLen = 1000000;
        Bfly.assign(CntAllBfly, nullptr);
        // What Won was when each frame was presented, before the menu ran.
        plat::headless::setInputScript([this](int32_t) {
            wonAtPresent.push_back(Won);
            if (stopWhenWon && Won == 1) throw StopAtPresent{};
        });
    }

    static plat::PictureRef picture(const std::string& name) {
        auto p = std::make_shared<plat::Picture>();
        p->name = name;
        p->width = p->height = p->frameWidth = p->frameHeight = 48;
        return p;
    }
    static plat::SoundRef sound(const std::string& name, int32_t lengthMs = 100) {
        auto s = std::make_shared<plat::Sound>();
        s->name = name;
        s->lengthMs = lengthMs;
        return s;
    }

    // A puzzle of hand-placed pieces over a hand-made target.
    std::shared_ptr<TBricks> addPiece(const Cells& now, const Cells& solved, std::array<int32_t, 3> rgb) {
        auto piece = std::make_shared<TBricks>();
        piece->PointList = listOf(now);
        piece->MemoPointList = listOf(solved);
        piece->Count = static_cast<int32_t>(now.size());
        piece->RGB = rgb;
        Bricks.push_back(piece);
        BrickTotalCount = static_cast<int32_t>(Bricks.size());
        if (!TBricks::AllPointList) TBricks::AllPointList = TPointList::build();
        if (!TBricks::AllPointCandidats) TBricks::AllPointCandidats = TPointList::build();
        for (const auto& [x, y] : solved) TBricks::AllPointList->add(x, y, -1);
        return piece;
    }

    // Pixel at (ox, oy) inside cell (cx, cy).
    static std::pair<int32_t, int32_t> pixel(int32_t cx, int32_t cy, int32_t ox = 24, int32_t oy = 24) {
        return {cx * 48 + ox, cy * 48 + oy};
    }

    struct Input {
        std::pair<int32_t, int32_t> mouse;
        std::set<int32_t> buttons{};
        int32_t wheelSteps = 0;
        std::vector<int32_t> typed{};
    };
    // Runs one pass with this input; returns the index of the frame it drew.
    int32_t frame(const Input& in) {
        auto& state = plat::headless::input();
        state.mouseX = in.mouse.first;
        state.mouseY = in.mouse.second;
        state.buttons = in.buttons;
        state.wheel += in.wheelSteps;
        state.typed.insert(state.typed.end(), in.typed.begin(), in.typed.end());
        const int32_t index = plat::headless::framesPresented();
        PlayLoopFrame();
        return index;
    }
    int32_t frames(int32_t n, const Input& in) {
        int32_t last = -1;
        for (int32_t i = 0; i < n; ++i) last = frame(in);
        return last;
    }

    // Hover, press, move by (dx, dy) cells, release, settle. Returns the
    // index of the frame in which the piece was placed or refused.
    int32_t drag(int32_t cx, int32_t cy, int32_t dx, int32_t dy, int32_t button = 1) {
        const auto from = pixel(cx, cy);
        const std::pair to{from.first + dx * 48, from.second + dy * 48};
        frame({from});
        frame({from, {button}});
        frame({to, {button}});
        frame({to});
        return frame({to});
    }

    static int32_t plays(const std::string& name) {
        int32_t n = 0;
        for (const auto& call : plat::headless::soundCalls())
            if (call.kind == plat::headless::SoundKind::Play && call.sound == name) ++n;
        return n;
    }
    static int32_t effectPlays() {
        int32_t n = 0;
        for (const char* name : {"klick", "klack", "blib", "wrong", "won"}) n += plays(name);
        return n;
    }

    std::vector<uint8_t> wonAtPresent;
    // Thrown from the present of the frame in which Won became 1, so a test
    // sees the solved puzzle before the menu replaces it.
    struct StopAtPresent {};
    bool stopWhenWon = false;
};
