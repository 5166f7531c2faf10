#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "game/AutoplayDecor.h"
#include "game/AutoplayTour.h"

#include <filesystem>
#include <string>
#include <vector>

namespace eng {
class Camera;
class Engine;
class GameObject;
}  // namespace eng

namespace game {

class C_Instrument;
class C_Touch;

// Plays the game by itself (--autoplay) with scripted touches: whenever the
// input gate is open it taps what the current screen offers, as a child would,
// one tap at a time with a short pause between. In the menu it browses the
// cars, buys a locked one when the coins reach its price and takes an open
// one to the garage. In the repair levels it takes the tools from the bar and
// drags each onto its faults until they are fixed; the pump it drops on the
// flat tyre and taps until the tyre is full; the transmission it taps and, in
// its close-up, drags each wire end into its socket; of the patches, bolts,
// suspension and gears it carries each loose part to its place and holds the
// wrench on each bolt until it is tight; the fixtures it taps, joins their
// wires and drops the new bulb in; the scanners it holds over their fault and
// then switches the lamps on or joins the wires. In the decor level it picks
// rims, paints, stamps stickers and sets off. On the road it holds the gas,
// now and then the brake, collects what it drives through until the fuel runs
// out, then drives again while that is offered and else goes back to the menu.
// A full-screen ad of our own networks it closes once its cross shows; a
// decor step whose target never came (an ad took the tap) it takes again.
// It grows as the game does.
class Autoplay : public eng::EngineSystem {
public:
    // Frames between the end of one tap and the next.
    static constexpr int kPauseFrames = 20;
    // Frames a drag takes from the tool's rest place to the fault.
    static constexpr int kMoveFrames = 20;
    // A drag that fixes nothing in this many frames lets go.
    static constexpr int kMaxDragFrames = 900;
    // Screen points a drag's goal may move in a frame and still be the same goal.
    static constexpr float kLegJump = 20;
    // Frames a road pedal is held: gas, gas, brake, over and over.
    static constexpr int kPedalFrames[3] = {90, 60, 20};

    explicit Autoplay(eng::Engine& engine) : engine_(engine) {}

    // Once through the game with screenshots into `folder` (see AutoplayTour),
    // one road trip, and quit back in the menu.
    void SetTour(std::filesystem::path folder) { tour_.Start(std::move(folder)); }
    int tourShots() const { return tour_.shots(); }

    // Runs before the engine builds the frame's touches.
    void OnFrameBegin() override;

    int taps() const { return taps_; }
    int drags() const { return drags_; }
    // Touches that fell outside the screen or on a letterbox bar: a child
    // could not have made them, so each is logged and fails the tour.
    int offScreenTouches() const { return offScreenTouches_; }

    // Shown, and its collider (its touch object's, else its own box) is on:
    // a tap would reach it.
    static bool Ready(const eng::GameObject* object);

private:
    // Checks the touches the engine took from the autoplay last frame.
    void CheckTouches();
    // Whether the screen turned since the last look; the finger that was
    // down is then cancelled.
    bool CancelOnTurn();
    // Notes where the dragging finger (dragAt_) is in the world.
    void KeepDragWorld();
    // What to tap now, or null.
    eng::GameObject* NextTarget();
    eng::GameObject* MenuTarget();
    eng::GameObject* RoadTarget();
    eng::GameObject* Button(int slot) const;
    // The first button shown on the tool bar.
    eng::GameObject* ToolButton() const;
    // The tool that is out, resting and pickable, or null.
    C_Instrument* RestingTool() const;
    // A finger down on the target's box, up after `holdFrames` frames.
    bool Tap(eng::GameObject& target, int holdFrames = 1);
    // The close button of a full-screen ad on screen (our own networks'
    // cards, which wait for a child's tap), or null; `camera` is the one
    // that draws it.
    eng::GameObject* AdClose(const eng::Camera*& camera) const;
    // The decor level's next move: a tap target, or a brush drag begun here.
    eng::GameObject* DecorTarget();
    // A finger along `path` (screen points): down at the first, moved through
    // the rest a frame each, up at the last.
    void StartPathDrag(std::vector<eng::Vec2> path);
    // The next frame of the path drag under way.
    void StepPathDrag();
    // In the transmission's close-up: the next loose wire end dragged into its
    // socket. Answers whether a drag began.
    bool WireDrag();
    // A fitted-parts tool is out: its next loose part carried to its place
    // (the wrench held on each loose bolt in turn). Answers whether one began.
    bool StartPartDrag();
    void StepPartDrag();
    // The electrics and the scanners' close-ups: the broken fitting, the old
    // bulb, the next wire end of a pair, a lamp that is off; the new bulb is
    // dragged into its socket. What to tap, or null (also when a drag began).
    eng::GameObject* CloseUpTarget();
    // A path drag of `object` from its box to `world`, a frame a step.
    void DragTo(const eng::GameObject& object, eng::Vec3 world);
    void StartDrag(C_Instrument& tool);
    void StepDrag();
    void EndDrag();
    // Where the finger holds the tool when its working point is on the next fault.
    eng::Vec2 DragGoal(C_Instrument& tool) const;
    // Where the tool's working point goes next (the open oil filler, the
    // forceps' next piece or the can): by default the first unfixed fault.
    static eng::Vec2 FaultAt(C_Instrument& tool);
    // The drag has done what it can: the set is fixed (the oil can: the engine is full).
    static bool DragDone(C_Instrument& tool);

    eng::Engine& engine_;
    bool pressed_ = false;
    // The finger is on an ad's close button, which may lie on a letterbox
    // bar: the ad covers the whole screen, not only the game's view.
    bool adTap_ = false;
    int holdFrames_ = 0;  // the finger stays down while above 0
    int nextHold_ = 1;
    eng::Vec2 pressedAt_;
    int idleFrames_ = 0;
    int taps_ = 0;
    int menuStep_ = 0;
    C_Instrument* dragTool_ = nullptr;
    eng::Vec2 dragFrom_;
    eng::Vec2 dragAt_;
    eng::Vec3 dragWorld_;  // where dragAt_ was in the world, for a turn
    int dragFrames_ = 0;
    int legFrames_ = 0;  // frames into the drag's current leg
    eng::Vec2 legGoal_;  // where the leg goes, in screen points
    int drags_ = 0;
    AutoplayDecor decor_;
    int level_ = -1;
    std::vector<eng::Vec2> pathDrag_;  // the finger's screen points
    size_t pathDragAt_ = 0;
    int roadStep_ = 0;
    C_Touch* partDrag_ = nullptr;  // the loose part being carried
    int partFrames_ = 0;
    int offScreenTouches_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;

    AutoplayTour tour_;
};

}  // namespace game
