// Plays the whole program on the headless machine: QuiltoMain() runs as in
// the real game while a queue of scripted steps feeds the input frame by
// frame, and a bot solves puzzles by reading the pieces and dragging them
// with the scripted mouse, as a player would.
#pragma once

#include "app/Globals.h"
#include "app/IconBar.h"
#include "app/StartUp.h"
#include "platform/headless/control.h"
#include "puzzle/TBricks.h"
#include "puzzle/TPointList.h"
#include "support/PieceSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace flow {

enum class Screen { StartUp, Title, Play, Solution };

// What a step does with the frame it is asked about.
enum class Step {
    Again,  // set the input for this frame and wants the next one too
    Done,   // set the input for this frame and is finished
    Pass,   // finished without touching this frame: the next step takes it
};

using Cell = std::pair<int32_t, int32_t>;
using Cells = std::vector<Cell>;

inline Cells cellsOf(const TPointList& list) {
    Cells out;
    for (int32_t i = 0; i < list.Count; ++i)
        out.emplace_back(list.Array_x[static_cast<size_t>(i)], list.Array_y[static_cast<size_t>(i)]);
    return out;
}

class GameDriver {
public:
    GameDriver() = default;
    ~GameDriver() {
        plat::headless::setInputScript({});
        plat::headless::setPollHook({});
    }
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // ---- running
    // Runs the program until it ends; false if it ended some other way.
    bool run() {
        plat::headless::setInputScript([this](int32_t) { onPresent(); });
        plat::headless::setPollHook([this] { onPoll(); });
        try {
            QuiltoMain();
        } catch (const plat::headless::ProgramEnded&) {
            return true;
        }
        return false;
    }

    // ---- the queue
    GameDriver& then(std::function<Step()> step) {
        steps.push_back(std::move(step));
        return *this;
    }
    // Called at the present of every frame, once the queue reaches it.
    GameDriver& check(std::function<void()> probe) {
        return then([probe = std::move(probe)] {
            probe();
            return Step::Pass;
        });
    }
    GameDriver& waitFor(Screen screen) {
        return then([this, screen] { return current == screen ? Step::Pass : Step::Again; });
    }
    GameDriver& waitFrames(int32_t frames) {
        auto left = std::make_shared<int32_t>(frames);
        return then([left] { return --*left > 0 ? Step::Again : Step::Done; });
    }
    GameDriver& waitUntil(std::function<bool()> condition) {
        return then([condition = std::move(condition)] { return condition() ? Step::Pass : Step::Again; });
    }
    // Holds `key` for `frames` frames; the next step sees the last frame in
    // which it was held. The player lets go during the key wait that the
    // game starts after that frame, or, with `atOnce` (for a frame the game
    // does not wait after), before the next frame.
    GameDriver& hold(int32_t key, int32_t frames = 1, bool atOnce = false) {
        auto left = std::make_shared<int32_t>(frames);
        return then([this, key, left, atOnce] {
            if ((*left)-- > 0) {
                plat::headless::input().keys.insert(key);
                return Step::Again;
            }
            if (atOnce) plat::headless::input().keys.erase(key);
            else releaseSoon.insert(key);
            return Step::Pass;
        });
    }
    GameDriver& moveMouse(int32_t x, int32_t y) {
        return then([x, y] {
            auto& in = plat::headless::input();
            in.mouseX = x;
            in.mouseY = y;
            return Step::Done;
        });
    }
    // Hover, press and release with the left button at (x, y).
    GameDriver& click(int32_t x, int32_t y) {
        auto frame = std::make_shared<int32_t>(0);
        return then([x, y, frame] {
            auto& in = plat::headless::input();
            in.mouseX = x;
            in.mouseY = y;
            const int32_t f = (*frame)++;
            if (f < 2) in.buttons.clear();
            else if (f < 4) in.buttons = {1};
            else in.buttons.clear();
            return f < 4 ? Step::Again : Step::Done;
        });
    }
    // Hover, press and release over icon k of the title's bar, `width` wide at rest.
    GameDriver& clickIcon(int32_t k, int32_t width) {
        auto frame = std::make_shared<int32_t>(0);
        return then([k, width, frame] {
            const auto [x, y] = iconPixel(k, width);
            auto& in = plat::headless::input();
            in.mouseX = x;
            in.mouseY = y;
            const int32_t f = (*frame)++;
            in.buttons = f == 2 || f == 3 ? std::set<int32_t>{1} : std::set<int32_t>{};
            return f < 5 ? Step::Again : Step::Done;
        });
    }
    GameDriver& closeWindow() {
        return then([] {
            plat::headless::input().quitRequested = true;
            return Step::Done;
        });
    }
    // Solves the puzzle on the play screen (or moves pieces on the solution
    // screen) until Won is set or, with untilWon false, every piece lies in
    // its solved cells.
    GameDriver& solve(bool untilWon = true);

    // ---- what the test sees
    Screen screen() const { return current; }
    const std::set<std::string>& picturesOfLastFrame() const { return lastPictures; }
    int32_t picturesDrawnInLastFrame(const std::string& name) const {
        return static_cast<int32_t>(std::count(lastPictureList.begin(), lastPictureList.end(), name));
    }
    std::vector<plat::headless::DrawCall> lastFrame() const { return lastCalls; }
    int32_t frame() const { return plat::headless::framesPresented(); }
    // Clock reading at the latest present.
    int32_t presentedAt() const { return lastPresentClock; }

    // The centre pixel of field cell (x, y).
    static std::pair<int32_t, int32_t> pixelOf(Cell c) {
        return {c.first * cell_size + cell_size / 2, c.second * cell_size + cell_size / 2};
    }
    // Where icon k of the dock stands at rest, inside the bottom band.
    static std::pair<int32_t, int32_t> iconPixel(int32_t k, int32_t dockWidth) {
        const int32_t whole = static_cast<int32_t>(static_cast<float>(dockWidth) * GlobalScale);
        const int32_t left = static_cast<int32_t>(480.0f * GlobalScale) - static_cast<int32_t>(whole * 0.5);
        return {left + (2 * k + 1) * whole / (2 * IconCount), screen_size - cell_size / 2};
    }
    static std::pair<int32_t, int32_t> startButtonPixel() {
        return {static_cast<int32_t>(500.0f * GlobalScale), static_cast<int32_t>(616.0f * GlobalScale)};
    }

private:
    void onPresent() {
        lastPresentClock = plat::headless::clock();
        polls = 0;
        readLastFrame();
        for (const int32_t key : releaseSoon) plat::headless::input().keys.erase(key);
        releaseSoon.clear();
        while (!steps.empty()) {
            const Step step = steps.front()();
            if (step == Step::Again) return;
            steps.pop_front();
            if (step == Step::Done) return;
        }
        // Nothing left to do: the player closes the window.
        plat::headless::input().quitRequested = true;
    }

    // The game's key waits poll without presenting: the player lets go of
    // every key after a moment, and holding it takes time.
    void onPoll() {
        if (++polls > 20) plat::headless::advanceClock(1);
        if (polls > 60) {
            plat::headless::input().keys.clear();
            releaseSoon.clear();
        }
        if (polls > 1000000) throw std::runtime_error("the game waits for a key that is not held");
    }

    void readLastFrame() {
        const auto& all = plat::headless::drawCalls();
        if (all.size() < seen) seen = 0;  // logs were cleared
        lastPictures.clear();
        lastPictureList.clear();
        lastCalls.clear();
        const int32_t finished = plat::headless::framesPresented() - 1;
        for (size_t i = seen; i < all.size(); ++i) {
            if (all[i].frame != finished) continue;
            lastCalls.push_back(all[i]);
            if (all[i].kind != plat::headless::CallKind::Picture) continue;
            lastPictures.insert(all[i].picture);
            lastPictureList.push_back(all[i].picture);
        }
        seen = all.size();
        if (lastPictures.contains("incbin::Images/NewShowSolution.jpg") ||
            lastPictures.contains("incbin::Images/NewShowSolution-en.jpg"))
            current = Screen::Solution;
        else if (lastPictures.contains("incbin::Images/NewTitle.jpg"))
            current = finished == 0 ? Screen::StartUp : Screen::Title;
        else if (finished > 0) current = Screen::Play;
    }

    std::deque<std::function<Step()>> steps;
    std::set<int32_t> releaseSoon;
    Screen current = Screen::StartUp;
    std::set<std::string> lastPictures;
    std::vector<std::string> lastPictureList;
    std::vector<plat::headless::DrawCall> lastCalls;
    size_t seen = 0;
    int32_t polls = 0;
    int32_t lastPresentClock = 0;
};

// ---------------------------------------------------------------- the bot

// One piece at a time, as PlanPiece plans it: typed spaces turn it, the mouse drags it.
class PuzzleSolver {
public:
    explicit PuzzleSolver(bool untilWon) : untilWon(untilWon) {}

    Step operator()() {
        if (!plan.empty()) return play();
        if (untilWon && Won != 0) return Step::Pass;
        const auto piece = nextPiece();
        if (!piece) return untilWon ? Step::Again : Step::Pass;
        planFor(*piece);
        return play();
    }

private:
    using Frame = std::function<void(plat::headless::InputState&)>;

    static Cells current(size_t i) { return cellsOf(*Bricks[i]->PointList); }
    static Cells solved(size_t i) { return cellsOf(*Bricks[i]->MemoPointList); }

    std::optional<size_t> nextPiece() const {
        for (size_t i = 0; i < Bricks.size(); ++i)
            if (current(i) != solved(i)) return i;
        return std::nullopt;
    }

    void planFor(size_t i) {
        const auto plan = PlanPiece(i);
        if (!plan) {
            ADD_FAILURE() << "piece " << i << " has no way in";
            return;
        }
        const Cell held = current(i)[static_cast<size_t>(plan->cell)];
        const auto turn = [&](Cell at) {
            for (size_t t = 0; t < plan->turns.size(); ++t) planTurn(at);
        };
        if (plan->turnFirst) turn(held);
        planDrag(held, plan->to);
        if (!plan->turnFirst) turn(plan->to);
    }

    void planTurn(Cell pivot) {
        const auto [x, y] = GameDriver::pixelOf(pivot);
        plan.push_back([x = x, y = y](auto& in) {  // clang 14 captures no structured bindings
            in.mouseX = x;
            in.mouseY = y;
            in.buttons.clear();
        });
        plan.push_back([](auto& in) { in.typed.push_back(32); });
    }

    void planDrag(Cell from, Cell to) {
        const auto [fx, fy] = GameDriver::pixelOf(from);
        const auto [tx, ty] = GameDriver::pixelOf(to);
        plan.push_back([fx = fx, fy = fy](auto& in) {
            in.mouseX = fx;
            in.mouseY = fy;
            in.buttons.clear();
        });
        plan.push_back([](auto& in) { in.buttons = {1}; });
        plan.push_back([tx = tx, ty = ty](auto& in) {
            in.mouseX = tx;
            in.mouseY = ty;
        });
        plan.push_back([](auto& in) { in.buttons.clear(); });
        plan.push_back([](auto&) {});  // the piece lands in this frame
    }

    Step play() {
        plan.front()(plat::headless::input());
        plan.pop_front();
        return Step::Again;
    }

    bool untilWon;
    std::deque<Frame> plan;
};

inline GameDriver& GameDriver::solve(bool untilWon) {
    waitUntil([this] { return current == Screen::Play || current == Screen::Solution; });
    return then(PuzzleSolver(untilWon));
}

}  // namespace flow
