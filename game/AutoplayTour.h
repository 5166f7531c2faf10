#pragma once

#include <filesystem>
#include <string>

namespace eng {
class Engine;
}

namespace game {

class C_Instrument;

// The photographer of an autoplay tour (--tour DIR): one play-through with a
// screenshot of every screen, of every tool at work on its faults, and of the
// road, its finish screen, each repair level's tool bar and its first tool at
// work in both orientations (the screen is turned as a phone would turn it,
// then turned back); back in the menu it quits. Shots are
// numbered in the order taken: 01-menu.png, 02-garage.png, 03-garage-Hammer.png ...
class AutoplayTour {
public:
    // Frames a new screen is left alone before its shot, so that the fade
    // and the entry animations are over.
    static constexpr int kScreenFrames = 150;
    // Frames from the start of a tool's first drag to its shot: it has
    // arrived on the fault and has been working it for a while.
    static constexpr int kWorkFrames = 45;
    // Frames the layout gets to settle after the screen turns.
    static constexpr int kTurnFrames = 30;

    // False (logged) when the folder cannot be made; the tour is then off.
    bool Start(std::filesystem::path folder);
    bool active() const { return !folder_.empty(); }
    int shots() const { return shots_; }

    // Once a frame before the autoplay's own move.
    void Step(eng::Engine& engine);
    // A screen waits for its shot: the autoplay lifts no new finger.
    bool handsOff() const { return screenWait_ > 0 || turn_ != Turn::None; }
    // The finish screen has been taken in both orientations: the trip may end.
    bool finishDone() const { return finishShot_ && turn_ == Turn::None; }
    // The autoplay starts dragging `tool`; its first drag of a tool is photographed.
    void ToolDragged(const C_Instrument& tool);
    // The play went wrong (a touch off the screen): the tour still ends, but
    // the program exits with kFailedExit.
    void Fail() { failed_ = true; }
    static constexpr int kFailedExit = 3;

private:
    // Ahead: turns next frame, so that the shot just asked for is taken as it is.
    enum class Turn { None, Ahead, Settling, Back };

    void Shot(eng::Engine& engine, const std::string& name);
    // Turns the screen and photographs `name` in the other orientation.
    void StartTurn(const std::string& name);
    void StepTurn(eng::Engine& engine);
    void StepWork(eng::Engine& engine);

    std::filesystem::path folder_;
    int shots_ = 0;
    int level_ = -1;
    int screenWait_ = 0;
    bool drove_ = false;
    int quitIn_ = -1;
    bool failed_ = false;

    int finishWait_ = 0;
    bool finishShot_ = false;

    const C_Instrument* workTool_ = nullptr;  // compared only, never read
    std::string workName_;
    int workWait_ = 0;
    bool workTurned_ = false;  // this level's tool at work was taken turned

    Turn turn_ = Turn::None;
    std::string turnName_;
    int turnWait_ = 0;
    int turnWidth_ = 0, turnHeight_ = 0;  // the screen before the turn
};

}  // namespace game
