#include "app/OptionsScreen.h"

#include "app/ConfigFile.h"
#include "app/Edition.h"
#include "app/FrameStep.h"
#include "app/Globals.h"
#include "app/IconBar.h"
#include "app/Loudness.h"
#include "app/OptionKeys.h"
#include "app/PictureSet.h"
#include "app/ScreenFrame.h"
#include "input/TAction.h"

#include <algorithm>
#include <array>

namespace {

// Layout, unscaled. Each row: its label on the left, its value between two arrows.
constexpr float RowTop = 190.0f;
constexpr float RowPitch = 84.0f;
constexpr float RowHeight = 64.0f;
constexpr float LabelX = 50.0f;
constexpr float LeftArrowX = 450.0f;
constexpr float ValueX = 498.0f;
constexpr float RightArrowX = 898.0f;
constexpr float ArrowWidth = 48.0f;
constexpr float FrameX = 20.0f;
constexpr float FrameInset = 6.0f;  // the focus frame's reach above a row
constexpr float HeadingX = 180.0f;
constexpr float HeadingY = 40.0f;
constexpr float BackX = 224.0f;
constexpr float BackY = 812.0f;
constexpr float BackWidth = 512.0f;
constexpr float BackHeight = 84.0f;
// The volume's ten pips: pieces' tiles, lit in gold up to the volume.
constexpr float PipX = 518.0f;
constexpr float PipPitch = 36.0f;
constexpr float PipSize = 30.0f;

// Cells of the text sheet: the seven labels, then the values. Each shipped
// language's own name has its cell of the shared sheet, in the order of
// ShippedLanguages(); those cells count on from the text sheet's here.
enum TextCell : int32_t { OffCell = 7, OnCell, GameCell, ColourBlindCell, FullCell, ReducedCell, SystemCell, LanguageCells };

struct Pictures {
    plat::PictureRef texts;    // 400 × 64 cells, per language
    plat::PictureRef languages;  // the same cells: every language under its own name
    plat::PictureRef heading;  // the screen's name in the glowing script, per language
    plat::PictureRef back;     // the back-to-menu button: plain, glowing
    plat::PictureRef frame;    // the gold frame round the row in focus
    plat::PictureRef arrows;   // left, right
    float scale = 0.0f;
    std::string language;
};

void load(Pictures& p) {
    const Edition edition = CurrentEdition();
    const std::string suffix = GameLanguage.code == "de" ? "" : "-" + GameLanguage.code;
    p.texts = plat::loadPicture("incbin::Images/OptionTexts" + suffix + ".png", 400, 64, 0);
    p.languages = plat::loadPicture("incbin::Images/OptionLanguages.png", 400, 64, 0);
    p.heading = plat::loadPicture("incbin::Images/OptionsHeading" + suffix + ".png");
    p.back = plat::loadPicture(edition.backToMenu, 512, 84, 2);
    p.frame = plat::loadPicture("incbin::Images/OptionFrame.png");
    p.arrows = plat::loadPicture("incbin::Images/OptionArrows.png", 48, 64, 2);
    p.scale = GlobalScale;
    p.language = GameLanguage.code;
}

void draw(const plat::PictureRef& picture, float x, float y, int32_t frame = 0) {
    if (picture) plat::drawPicture(*picture, x * GlobalScale, y * GlobalScale, frame);
}

float rowY(int32_t row) { return row == BackRow ? BackY : RowTop + RowPitch * static_cast<float>(row); }

int32_t languageIndex() {
    const auto& choices = LanguageChoices();
    const auto at = std::find(choices.begin(), choices.end(), LanguageChoice);
    return at == choices.end() ? 0 : static_cast<int32_t>(at - choices.begin());
}

// The text cell that shows the row's value; -1 for the volumes, drawn as pips.
int32_t valueCell(int32_t row) {
    switch (row) {
        case MarksRow: return PieceMarks == 1 ? OnCell : OffCell;
        case ColoursRow: return PieceColours == 1 ? ColourBlindCell : GameCell;
        case CalmRow: return CalmPlay == 1 ? OnCell : OffCell;
        case MotionRow: return ReducedMotion == 1 ? ReducedCell : FullCell;
        case LanguageRow: {
            const int32_t i = languageIndex();
            return i == 0 ? SystemCell : LanguageCells + i - 1;
        }
        default: return -1;
    }
}

void drawPips(uint8_t volume, float y, const plat::PictureRef& tile) {
    if (!tile) return;
    const float s = GlobalScale;
    const float zoom = PipSize / static_cast<float>(std::max(tile->frameWidth, 1));
    plat::useZoom(zoom * s, zoom * s);
    for (int32_t i = 0; i < 100 / VolumeStep; ++i) {
        const bool lit = i < volume / VolumeStep;
        if (lit) plat::useColour(255, 196, 64);
        else plat::useColour(96, 88, 80);
        plat::drawPicture(*tile, (PipX + PipPitch * static_cast<float>(i)) * s, (y + (RowHeight - PipSize) / 2) * s);
    }
    plat::useColour(255, 255, 255);
    plat::useZoom(s, s);
}

// What the pointer is over: a row and, within it, -1 on its left arrow, else 1.
struct Spot {
    int32_t row = -1;
    int32_t by = 1;
};

Spot spotAt(int32_t x, int32_t y) {
    const float s = GlobalScale;
    const float ux = static_cast<float>(x) / s, uy = static_cast<float>(y) / s;
    for (int32_t row = 0; row < OptionRowCount; ++row) {
        const float top = rowY(row);
        if (row == BackRow) {
            if (ux > BackX && ux < BackX + BackWidth && uy > top && uy < top + BackHeight) return {row, 1};
            continue;
        }
        if (uy <= top - FrameInset || uy >= top + RowHeight + FrameInset) continue;
        if (ux <= FrameX || ux >= RightArrowX + ArrowWidth) continue;
        return {row, ux >= LeftArrowX && ux < ValueX ? -1 : 1};
    }
    return {};
}

void useLanguage() {
    GameLanguage = ChosenLanguage();
    // The pictures with text, keyed on black as at start-up.
    plat::useMaskColour(0, 0, 0);
    LoadTitlePictures();
    plat::useMaskColour(255, 0, 255);
    UseIconCaptions();
}

class Screen {
public:
    FrameEnd frame() {
        if (pictures.scale != GlobalScale || pictures.language != GameLanguage.code) load(pictures);
        const Spot over = spotAt(Action->X, Action->Y);
        if (over.row >= 0 && (Action->X != lastX || Action->Y != lastY)) focus = over.row;
        lastX = Action->X;
        lastY = Action->Y;
        const bool leave = followMouse(over) || followKeys();
        drawScreen();
        plat::presentFrame();
        if (!leave) return {};
        WaitUntilReleased({plat::key::Escape, plat::key::Enter, plat::key::Space});
        return {.leave = true};
    }

private:
    // A press and a release over the same spot is a click.
    bool followMouse(const Spot& over) {
        const bool held = Action->MouseKey == 1;
        bool leave = false;
        if (held && !wasHeld) pressed = over;
        if (!held && wasHeld && pressed.row >= 0 && pressed.row == over.row && pressed.by == over.by) {
            if (over.row == BackRow) leave = true;
            else StepOption(over.row, over.by);
        }
        if (!held) pressed = {};
        wasHeld = held;
        return leave;
    }

    bool followKeys() {
        for (const plat::KeyPress& press : Action->Presses) {
            if (press.control || press.alt) continue;
            switch (press.key) {
                case plat::key::Escape:
                    if (!press.repeat) return true;
                    break;
                case plat::key::Up: focus = (focus + OptionRowCount - 1) % OptionRowCount; break;
                case plat::key::Down: focus = (focus + 1) % OptionRowCount; break;
                case plat::key::Tab: focus = (focus + (press.shift ? OptionRowCount - 1 : 1)) % OptionRowCount; break;
                case plat::key::Left:
                    if (focus != BackRow) StepOption(focus, -1);
                    break;
                case plat::key::Right:
                    if (focus != BackRow) StepOption(focus, 1);
                    break;
                case plat::key::Enter:
                case plat::key::Space:
                    if (press.repeat) break;
                    if (focus == BackRow) return true;
                    StepOption(focus, 1);
                    break;
                default: break;
            }
        }
        return false;
    }

    void drawScreen() const {
        DrawBackground();
        DrawTimeTrack();
        draw(pictures.heading, HeadingX, HeadingY);
        if (focus != BackRow) draw(pictures.frame, FrameX, rowY(focus) - FrameInset);
        for (int32_t row = 0; row < BackRow; ++row) {
            const float y = rowY(row);
            draw(pictures.texts, LabelX, y, row);
            draw(pictures.arrows, LeftArrowX, y, 0);
            draw(pictures.arrows, RightArrowX, y, 1);
            if (const int32_t cell = valueCell(row); cell >= 0) {
                plat::useColour(255, 214, 110);  // the values in gold, the labels white
                if (cell < LanguageCells) draw(pictures.texts, ValueX, y, cell);
                else draw(pictures.languages, ValueX, y, cell - LanguageCells);
                plat::useColour(255, 255, 255);
            } else {
                drawPips(row == MusicVolumeRow ? MusicVolume : SoundsVolume, y, BrickImage);
            }
        }
        draw(pictures.back, BackX, BackY, focus == BackRow ? 1 : 0);
    }

    Pictures pictures;
    int32_t focus = MarksRow;
    Spot pressed;
    bool wasHeld = true;  // the click that opened the screen is no click on it
    // Only a move of the pointer takes the focus, not where it rests at the opening.
    int32_t lastX = Action->X, lastY = Action->Y;
};

uint8_t stepped(uint8_t volume, int32_t by) {
    return static_cast<uint8_t>(std::clamp(volume + by * VolumeStep, 0, 100));
}

}  // namespace

const std::vector<std::string>& LanguageChoices() {
    static const std::vector<std::string> choices = [] {
        std::vector<std::string> all{"system"};
        for (const std::string& code : ShippedLanguages()) all.push_back(code);
        return all;
    }();
    return choices;
}

void StepOption(int32_t row, int32_t by) {
    switch (row) {
        case MarksRow: PieceMarks = PieceMarks == 1 ? 0 : 1; break;
        case ColoursRow: PieceColours = PieceColours == 1 ? 0 : 1; break;
        case CalmRow: CalmPlay = CalmPlay == 1 ? 0 : 1; break;
        case MusicVolumeRow:
            MusicVolume = stepped(MusicVolume, by);
            if (MusicOn == 1) ApplyMusicVolume();
            break;
        case SoundsVolumeRow:
            SoundsVolume = stepped(SoundsVolume, by);
            PlayEffect(KlickSound);  // heard at the new volume
            break;
        case MotionRow:
            ReducedMotion = ReducedMotion == 1 ? 0 : 1;
            // Butterflies on the title fly; with less motion they are gone.
            if (ReducedMotion == 1) Bfly.assign(static_cast<size_t>(CntAllBfly), nullptr);
            break;
        case LanguageRow: {
            const auto& choices = LanguageChoices();
            const auto n = static_cast<int32_t>(choices.size());
            const int32_t i = ((languageIndex() + by) % n + n) % n;
            LanguageChoice = choices[static_cast<size_t>(i)];
            useLanguage();
            break;
        }
        default: return;
    }
    SaveConfigFile();
}

void OptionsScreen() {
    // The pad's directions step through the rows as the arrows do, not glide the pointer.
    plat::useStick(plat::StickUse::Cells);
    Screen screen;
    while (FrameStep([&] { return screen.frame(); })) {
    }
    plat::useStick(plat::StickUse::Glide);
}
