/*
 * Plays the game by queueing touches of a single finger. Each frame OnFrameBegin checks the
 * current touches, deals with a turned screen, lets the tour step, and then either advances the
 * gesture under way or, after a pause, picks a new one. A gesture is a held tap, a tool drag, a
 * drag along a prepared path or a part drag, and only one runs at a time. Targets are found from
 * the game's own objects and turned into screen points through a camera. Ending a gesture resets
 * idleFrames_, which starts the pause before the next.
 */
#include "game/Autoplay.h"

#include "game/AutoplayFitted.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "game/cars/C_BuyCar.h"
#include "game/cars/C_Car.h"
#include "game/cars/C_CarController.h"
#include "game/cars/C_Coint.h"
#include "game/core/C_Button.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_TouchController.h"
#include "game/core/C_UI.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/electrics/C_Fixtures.h"
#include "game/repair/electrics/C_FixturesProblem.h"
#include "game/repair/electrics/C_LampFixtures.h"
#include "game/repair/electrics/C_Wire.h"
#include "game/repair/handwork/C_Forceps.h"
#include "game/repair/handwork/C_ForcepsProblem.h"
#include "game/repair/handwork/C_Oil.h"
#include "game/repair/handwork/C_OilProblem.h"
#include "game/repair/steering/C_SteeringWheel.h"
#include "game/repair/surface/C_Pump.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_ButtonInstrumentController.h"
#include "game/repair/toolbar/C_InstrumentController.h"
#include "game/repair/transmission/C_Transmission.h"
#include "game/repair/transmission/C_TransmissionProblem.h"
#include "game/repair/transmission/C_WireTransmissionMuve.h"
#include "game/repair/transmission/C_WireTransmissionTarget.h"
#include "game/repair/xray/C_LampRengen.h"
#include "game/repair/xray/C_Rengen.h"
#include "game/repair/xray/C_RengenBottom.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Pedal.h"
#include "game/road/C_Win.h"

#include <algorithm>

namespace game {

namespace {
// Every gesture uses this one finger, so one must end before another may begin.
constexpr int kFinger = 0;

// Without a main camera this gives the point (0, 0), so Tap checks for the camera itself before
// queueing anything.
eng::Vec2 ToScreen(eng::Engine& engine, eng::Vec3 world) {
    eng::Camera* camera = engine.graphics().MainCamera();
    return camera ? camera->WorldToScreenPoint(world).xy() : eng::Vec2{};
}

// The box a tap on the object aims at: its touch object's, else its own (a pedal).
const eng::BoxCollider* Box(const eng::GameObject& object) {
    // When there is a touch object its collider is the answer even if null; the object's own box
    // is then not tried.
    if (const C_Touch* touch = object.GetComponent<C_Touch>()) return touch->mc_collider;
    return object.GetComponent<eng::BoxCollider>();
}
}  // namespace

// The gate for touch targets: the object must exist, be active along with its parents, and have an
// enabled box. Null is accepted and simply not ready, so callers can pass a lookup's result
// straight in.
bool Autoplay::Ready(const eng::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return false;
    const eng::BoxCollider* box = Box(*object);
    return box && box->isActiveAndEnabled();
}

// Fails the tour for a touch that lies off the screen or outside what the main camera shows. It
// runs before the frame's new touches are queued, so it judges those already in the input.
void Autoplay::CheckTouches() {
    // Only the first few are logged; the count tells the rest.
    constexpr int kLoggedOffScreen = 10;
    const eng::Screen& screen = engine_.screen();
    const eng::Camera* camera = engine_.graphics().MainCamera();
    for (const eng::Touch& touch : engine_.input().touches()) {
        // A cancel is the system's, not a finger's.
        if (touch.phase == eng::TouchPhase::Canceled) continue;
        const eng::Vec2 p = touch.position;
        const bool onScreen = p.x >= 0 && p.y >= 0 && p.x <= screen.width && p.y <= screen.height;
        // An ad's tap is held to the screen's edges only, since it was aimed through the ad's
        // camera and not the main one.
        if (onScreen && (adTap_ || !camera || camera->ShowsScreenPoint(p))) continue;
        if (offScreenTouches_++ < kLoggedOffScreen) {
            eng::Log::Error("Autoplay: ERROR : touch at (" + std::to_string(p.x) + ", " +
                            std::to_string(p.y) + ") is off the " + std::to_string(screen.width) +
                            "x" + std::to_string(screen.height) + " screen's content");
        }
        tour_.Fail();
    }
}

// Remembers the world point under the finger. When the screen turns, dragAt_ is a pixel of the old
// layout, and CancelOnTurn needs this point to find the new pixel.
void Autoplay::KeepDragWorld() {
    if (const eng::Camera* camera = engine_.graphics().MainCamera()) {
        dragWorld_ = camera->ScreenToWorldPoint({dragAt_.x, dragAt_.y, 0});
    }
}

// Returns true when the screen's size differs from the one stored by the last call, which tells
// OnFrameBegin to leave the frame alone. A stored width of 0 means no size is known yet, so the
// first call only records it.
bool Autoplay::CancelOnTurn() {
    const eng::Screen& screen = engine_.screen();
    const bool first = screenWidth_ == 0;
    const bool turned = !first && (screen.width != screenWidth_ || screen.height != screenHeight_);
    screenWidth_ = screen.width;
    screenHeight_ = screen.height;
    if (!turned) return false;
    if (dragTool_ || partDrag_) {
        // A tool or part being dragged stays in hand: the finger follows the point of
        // the world it was on, as a child's would keep the tool on the car.
        if (const eng::Camera* camera = engine_.graphics().MainCamera()) {
            dragAt_ = camera->WorldToScreenPoint(dragWorld_).xy();
            // The start moves along with the finger; otherwise the next step would interpolate
            // from a pixel of the old layout.
            dragFrom_ = dragAt_;
            engine_.input().QueueTouch({kFinger, eng::TouchPhase::Moved, dragAt_});
            return true;
        }
    }
    // With no tap or path under way there is nothing to cancel here, but the turn is still
    // reported.
    if (!pressed_ && pathDrag_.empty()) return true;
    // As on a phone, turning the screen cancels the finger that is down.
    engine_.input().QueueTouch({kFinger, eng::TouchPhase::Canceled, eng::Vec2{}});
    pressed_ = false;
    dragTool_ = nullptr;
    pathDrag_.clear();
    idleFrames_ = 0;
    return true;
}

void Autoplay::OnFrameBegin() {
    CheckTouches();
    if (!pressed_) adTap_ = false;  // its last touch has been checked
    // Nothing new is touched in the frame the screen turns: the layout has
    // not followed it yet.
    if (CancelOnTurn()) return;
    if (tour_.active()) {
        tour_.Step(engine_);
        // Compares the size again, so a turn made during the tour's step is caught before anything
        // is touched.
        if (CancelOnTurn()) return;
        // Hands off while a screen waits for its photograph.
        if (tour_.handsOff() && !pressed_ && !dragTool_ && pathDrag_.empty() && !partDrag_) return;
    }
    if (dragTool_) {
        StepDrag();
        return;
    }
    if (!pathDrag_.empty()) {
        StepPathDrag();
        return;
    }
    if (partDrag_) {
        StepPartDrag();
        return;
    }
    if (pressed_) {
        // A hold of 1 ends on the next frame. A hold of 3 counts down to 2, then 1, and ends on
        // the third frame.
        if (--holdFrames_ > 0) return;  // still held
        engine_.input().QueueTouch({kFinger, eng::TouchPhase::Ended, pressedAt_});
        pressed_ = false;
        idleFrames_ = 0;
        return;
    }
    // The counter is reset when a gesture ends, not when a search finds nothing. Once the pause is
    // over, the search below is repeated each frame until something is ready. Its order is the
    // priority: ad, tool in use, wire ends, parts, close-up, then the level's own next target.
    if (++idleFrames_ < kPauseFrames) return;
    // A full-screen ad first: a child closes it once its cross shows.
    const eng::Camera* adCamera = nullptr;
    if (eng::GameObject* close = AdClose(adCamera)) {
        const eng::BoxCollider2D* box = close->GetComponent<eng::BoxCollider2D>();
        // The cross has a 2D box, whose centre is its offset in the object's space. AdClose has
        // set adCamera whenever it returns an object.
        const eng::Vec3 at = box->transform().TransformPoint({box->offset.x, box->offset.y, 0});
        pressedAt_ = adCamera->WorldToScreenPoint(at).xy();
        engine_.input().QueueTouch({kFinger, eng::TouchPhase::Began, pressedAt_});
        pressed_ = true;
        adTap_ = true;
        holdFrames_ = 1;
        ++taps_;
        eng::Log::Info("Autoplay: tap " + std::to_string(taps_) + " on '" + close->Path() + "'");
        return;
    }
    if (C_Instrument* tool = RestingTool()) {
        // A pump standing on its wheel is tapped, once a stroke.
        if (auto* pump = dynamic_cast<C_Pump*>(tool); pump && pump->m_workPump) {
            if (Tap(tool->gameObject())) ++taps_;
            return;
        }
        // The transmission is tapped on its place: its work is in the close-up.
        if (dynamic_cast<C_Transmission*>(tool)) {
            if (Tap(tool->gameObject())) ++taps_;
            return;
        }
        StartDrag(*tool);
        return;
    }
    // Reached only when RestingTool offers nothing, so the work left is inside the tool's close-up
    // or on its parts.
    if (WireDrag()) return;
    if (StartPartDrag()) return;
    if (eng::GameObject* part = CloseUpTarget(); part && Tap(*part)) {
        ++taps_;
        eng::Log::Info("Autoplay: tap " + std::to_string(taps_) + " on '" + part->Path() + "'");
        return;
    }
    // CloseUpTarget may have started a drag and returned null; going on would put a second Began
    // on a finger that is already down.
    if (!pathDrag_.empty()) return;
    // One frame unless RoadTarget overwrites it while choosing a pedal. NextTarget runs before Tap
    // reads the value.
    nextHold_ = 1;
    if (eng::GameObject* target = NextTarget(); target && Tap(*target, nextHold_)) {
        ++taps_;
        eng::Log::Info("Autoplay: tap " + std::to_string(taps_) + " on '" + target->Path() + "'");
    }
}

eng::GameObject* Autoplay::Button(int slot) const {
    C_UI* ui = C_UI::mc_this;
    C_Button* button = ui ? ui->f_GetButton(slot) : nullptr;
    return button ? &button->gameObject() : nullptr;
}

// Picks the next object to tap for the current level. It offers nothing until the manager is
// initialised, while a level is switching, or while the UI has m_clik off.
eng::GameObject* Autoplay::NextTarget() {
    C_GameMananger* manager = C_GameMananger::mc_this;
    C_UI* ui = C_UI::mc_this;
    if (!manager || !ui || !manager->isInit() || manager->isSwitching() || !ui->m_clik) {
        return nullptr;
    }
    eng::GameObject* target = nullptr;
    const int level = manager->f_GetLevelId(manager->a_usedLevel);
    // Entering another level restarts the decor sequence, so a later visit to the decor level goes
    // through it from the beginning.
    if (level != level_) {
        level_ = level;
        decor_.Reset();
    }
    switch (level) {
        case C_GameMananger::kLevelMenu:
            target = MenuTarget();
            break;
        case C_GameMananger::kLevelDecor:
            // The decor level: rims, paint, stickers, then off on the road.
            target = DecorTarget();
            break;
        case C_GameMananger::kLevelGarage:
        case C_GameMananger::kLevelSalon:
        case C_GameMananger::kLevelMotor:
        case C_GameMananger::kLevelBottom:
            // A repair level: the next tool from the bar.
            target = ToolButton();
            break;
        case C_GameMananger::kLevelRoad:
            target = RoadTarget();
            break;
        default:
            // Levels that offer nothing more yet: back to the menu.
            target = Button(C_UI::kSlotBackMeny);
            break;
    }
    // A null from DecorTarget, which may mean that it started a brush drag, passes through here as
    // null, and the caller then taps nothing.
    return Ready(target) ? target : nullptr;
}

// Buys the shown car if it is locked and affordable, and otherwise cycles through three steps kept
// in menuStep_.
eng::GameObject* Autoplay::MenuTarget() {
    C_CarController* cars = C_CarController::mc_this;
    C_Car* car = cars ? cars->c_usedCar : nullptr;
    if (!car) return nullptr;
    const bool open = cars->f_GetOpenCar();
    // A locked car it has the coins for: buy it, then take it.
    C_Button* buy = cars->c_bayCar ? cars->c_bayCar->c_button : nullptr;
    const int price = cars->f_GetPrice();
    // A negative price rules buying out, however many coins there are.
    if (!open && buy && price >= 0 && C_Coint::mc_this && C_Coint::mc_this->m_coint >= price) {
        if (!Ready(&buy->gameObject())) return nullptr;  // it is still popping in
        // Step 2 is the one that takes the car, so the next call after the purchase goes straight
        // to it.
        menuStep_ = 2;
        return &buy->gameObject();
    }
    // Look at the next car, back again, then take the car; a locked one is
    // left for the one before it (the first car is always open).
    eng::GameObject* target = nullptr;
    // Steps 0, 1 and 2 are right, left and take; 3 % 3 is 0 again, so the round repeats.
    switch (menuStep_ % 3) {
        case 0:
            target = Button(C_UI::kSlotArrowRight);
            break;
        case 1:
            target = Button(C_UI::kSlotArrowLeft);
            break;
        default:
            // Returns without advancing the step, so the search keeps moving left until the car
            // shown is open.
            if (!open) return Button(C_UI::kSlotArrowLeft);
            target = &car->gameObject();
            break;
    }
    // The step advances only when the target can be tapped; otherwise the same one is tried again
    // next time.
    if (Ready(target)) ++menuStep_;
    return target;
}

// Gives the first ready button in the order of l_usedId, and nothing while a tool is already in
// use.
eng::GameObject* Autoplay::ToolButton() const {
    C_InstrumentController* tools = C_InstrumentController::mc_this;
    C_ButtonInstrumentController* buttons = C_ButtonInstrumentController::mc_this;
    if (!tools || !buttons || tools->c_usedInstrument) return nullptr;
    for (int id : tools->l_usedId) {
        C_ButtonInstrument* button = buttons->f_GetButton(tools->m_idLevel, id);
        if (button && Ready(&button->gameObject())) return &button->gameObject();
    }
    return nullptr;
}

// The tool in use, provided the UI takes clicks and the tool's box can be touched. Null sends
// OnFrameBegin on to wires, parts and the close-up.
C_Instrument* Autoplay::RestingTool() const {
    C_InstrumentController* tools = C_InstrumentController::mc_this;
    C_UI* ui = C_UI::mc_this;
    if (!tools || !ui || !ui->m_clik || !tools->c_usedInstrument) return nullptr;
    C_Instrument* tool = tools->c_usedInstrument;
    return Ready(&tool->gameObject()) ? tool : nullptr;
}

// The world point the tool's working point has to reach. It is asked for again on every step of a
// drag, so it may move or jump between frames as pieces are dealt with.
eng::Vec2 Autoplay::FaultAt(C_Instrument& tool) {
    // The oil goes into the opening that is open, not the filler's middle.
    if (auto* oil = dynamic_cast<C_Oil*>(&tool); oil && oil->c_oilProblem) {
        return oil->c_oilProblem->f_PosCap();
    }
    const S_Problem* set = tool.f_GetProblem();
    if (auto* forceps = dynamic_cast<C_Forceps*>(&tool); forceps && set) {
        // A piece in the jaws goes to the can; else the next piece on the car.
        if (forceps->c_usedProblem && forceps->mg_trachCan) {
            return forceps->mg_trachCan->transform().position().xy();
        }
        for (C_Problem* problem : set->c_problem) {
            auto* piece = dynamic_cast<C_ForcepsProblem*>(problem);
            if (piece && !piece->m_work && !piece->f_InCan())
                return piece->transform().position().xy();
        }
    }
    // Also reached by forceps with no piece left to fetch. Without a problem set the tool's own
    // position serves as the fault.
    return set ? tool.f_GetPosProblem() : tool.mt_trans->position().xy();
}

bool Autoplay::DragDone(C_Instrument& tool) {
    // The oil can is let go once the engine is full: its cap comes next.
    if (auto* oil = dynamic_cast<C_Oil*>(&tool))
        return oil->c_oilProblem && oil->c_oilProblem->m_oil;
    return tool.f_Check();
}

// Finds where the finger must go for the working point to meet the fault. With the tool at (2, 1),
// its point at (3, 1) and the fault at (5, 4), the offset is (1, 0) and the goal is (4, 4). The
// tool's own z is kept for the projection.
eng::Vec2 Autoplay::DragGoal(C_Instrument& tool) const {
    const eng::Vec2 fault = FaultAt(tool);
    // The finger holds the tool; the working point is where it is offset from it.
    eng::Vec2 offset = tool.f_RayPos().xy() - tool.mt_trans->position().xy();
    eng::Vec3 world = tool.mt_trans->position();
    return ToScreen(engine_, {fault.x - offset.x, fault.y - offset.y, world.z});
}

// Puts the finger on the middle of the tool's box and sets up the state that StepDrag advances
// once a frame.
void Autoplay::StartDrag(C_Instrument& tool) {
    const eng::BoxCollider& box = *tool.mc_collider;
    dragFrom_ = ToScreen(engine_, box.transform().TransformPoint(box.center));
    dragAt_ = dragFrom_;
    // Stored already here, because the screen may turn before the first StepDrag records a point.
    dragWorld_ = box.transform().TransformPoint(box.center);
    dragTool_ = &tool;
    // dragFrames_ counts the whole drag and limits its length; legFrames_ starts over whenever the
    // goal jumps.
    dragFrames_ = 0;
    legFrames_ = 0;
    ++drags_;
    tour_.ToolDragged(tool);
    engine_.input().QueueTouch({kFinger, eng::TouchPhase::Began, dragFrom_});
    eng::Log::Info("Autoplay: drag " + std::to_string(drags_) + " of '" + tool.gameObject().Path() +
                   "'");
}

// Moves the finger one step towards the goal, or lets go when the tool is done, was lost, has to
// be dropped, or has taken kMaxDragFrames.
void Autoplay::StepDrag() {
    C_Instrument& tool = *dragTool_;
    C_TouchController* touch = C_TouchController::mc_this;
    const bool held = touch && touch->c_touch == &tool;
    // The pump and the steering wheel (before it is mounted) look for their
    // place only when let go: they are dropped on arrival.
    auto* wheel = dynamic_cast<C_SteeringWheel*>(&tool);
    const bool dropOnly = dynamic_cast<C_Pump*>(&tool) || (wheel && !wheel->m_steerring);
    // On a single leg, move number kMoveFrames reaches the goal and the move after it stays there;
    // the next call lets go.
    const bool dropped = dropOnly && dragFrames_ > kMoveFrames;
    // On frame 0 only the Began has been queued, so the touch controller cannot be expected to
    // hold the tool yet. From then on, not holding it means that the drag is over.
    if ((dragFrames_ > 0 && !held) || DragDone(tool) || dropped || dragFrames_ >= kMaxDragFrames) {
        EndDrag();
        return;
    }
    ++dragFrames_;
    // A goal that jumps (the forceps' next piece, the can) starts a new leg
    // from where the finger is; one that drifts (the floating engine) is followed.
    const eng::Vec2 goal = DragGoal(tool);
    if (legFrames_ > 0 && eng::Vec2::Distance(goal, legGoal_) > kLegJump) {
        dragFrom_ = dragAt_;
        legFrames_ = 0;
    }
    legGoal_ = goal;
    ++legFrames_;
    // Frame 1 of a leg covers 1 / kMoveFrames of the way. Once t is capped at 1 the finger sits on
    // the goal itself and so follows it as it drifts.
    float t = std::min(1.0f, static_cast<float>(legFrames_) / kMoveFrames);
    dragAt_ = eng::Vec2::Lerp(dragFrom_, goal, t);
    engine_.input().QueueTouch({kFinger, eng::TouchPhase::Moved, dragAt_});
    // Must follow the change of dragAt_, or a turn would restore the previous frame's point.
    KeepDragWorld();
}

void Autoplay::EndDrag() {
    engine_.input().QueueTouch({kFinger, eng::TouchPhase::Ended, dragAt_});
    dragTool_ = nullptr;
    idleFrames_ = 0;
}

// A decor move is either a tap, returned for the caller to make, or a brush path, which is started
// here. In the second case null is returned and pathDrag_ is no longer empty.
eng::GameObject* Autoplay::DecorTarget() {
    AutoplayDecor::Move move;
    if (!decor_.Next(engine_, move)) return nullptr;
    if (move.drag.empty()) return move.tap;
    StartPathDrag(std::move(move.drag));
    eng::Log::Info("Autoplay: drag " + std::to_string(drags_) + " of the brush");
    return nullptr;
}

// Takes over the path and queues its first point at once, which is why pathDragAt_ begins at 1. An
// empty path starts nothing and is not counted.
void Autoplay::StartPathDrag(std::vector<eng::Vec2> path) {
    if (path.empty()) return;
    pathDrag_ = std::move(path);
    pathDragAt_ = 1;
    engine_.input().QueueTouch({kFinger, eng::TouchPhase::Began, pathDrag_[0]});
    ++drags_;
}

// Queues one point a frame. A path of three points takes a Began, two Moved and then an Ended at
// the last point.
void Autoplay::StepPathDrag() {
    if (pathDragAt_ < pathDrag_.size()) {
        engine_.input().QueueTouch({kFinger, eng::TouchPhase::Moved, pathDrag_[pathDragAt_++]});
        return;
    }
    // Has to come before clear(), which removes the point it reads.
    engine_.input().QueueTouch({kFinger, eng::TouchPhase::Ended, pathDrag_.back()});
    pathDrag_.clear();
    idleFrames_ = 0;
}

// Starts dragging the first wire end that can be touched and has a socket. Each call handles one
// end; the others are found by later calls, after this drag is over.
bool Autoplay::WireDrag() {
    C_InstrumentController* tools = C_InstrumentController::mc_this;
    C_UI* ui = C_UI::mc_this;
    auto* transmission = tools ? dynamic_cast<C_Transmission*>(tools->c_usedInstrument) : nullptr;
    if (!transmission || !transmission->c_problem || !ui || !ui->m_clik) return false;
    for (C_WireTransmissionMuve* end : transmission->c_problem->c_muve) {
        if (!end || !end->c_target || !Ready(&end->gameObject())) continue;
        // The end is held just above the finger: the finger stops below the socket.
        eng::Vec3 socket = end->c_target->transform().position();
        socket.y -= C_WireTransmissionMuve::kAboveFinger;
        tour_.ToolDragged(*transmission);
        DragTo(end->gameObject(), socket);
        eng::Log::Info("Autoplay: drag " + std::to_string(drags_) + " of '" +
                       end->gameObject().Path() + "'");
        return true;
    }
    return false;
}

// Begins a drag of the part that AutoplayFitted names next, but only if it also has a goal for it.
// The goal is used here only as a test, since StepPartDrag asks for it afresh each frame.
bool Autoplay::StartPartDrag() {
    C_InstrumentController* tools = C_InstrumentController::mc_this;
    C_UI* ui = C_UI::mc_this;
    if (!tools || !ui || !ui->m_clik || !tools->c_usedInstrument) return false;
    C_Touch* part = AutoplayFitted::NextPart(tools->c_usedInstrument);
    eng::Vec2 goal;
    if (!part || !AutoplayFitted::Goal(*part, goal)) return false;
    const eng::BoxCollider& box = *part->mc_collider;
    dragFrom_ = ToScreen(engine_, box.transform().TransformPoint(box.center));
    dragAt_ = dragFrom_;
    // Converts dragAt_ back to the world, so it has to come after that is set.
    KeepDragWorld();
    partDrag_ = part;
    partFrames_ = 0;
    ++drags_;
    tour_.ToolDragged(*tools->c_usedInstrument);
    engine_.input().QueueTouch({kFinger, eng::TouchPhase::Began, dragFrom_});
    eng::Log::Info("Autoplay: drag " + std::to_string(drags_) + " of '" +
                   part->gameObject().Path() + "'");
    return true;
}

// Works like StepDrag but without legs: the start stays fixed while the goal is read again each
// frame, so a moving goal is followed.
void Autoplay::StepPartDrag() {
    C_Touch& part = *partDrag_;
    C_TouchController* touch = C_TouchController::mc_this;
    const bool held = touch && touch->c_touch == &part;
    eng::Vec2 goal;
    const bool reach = AutoplayFitted::Goal(part, goal);
    const bool arrived = AutoplayFitted::DropOnArrival(part) && partFrames_ > kMoveFrames;
    // Here the drag also ends when the part has no goal any more. The finger lifts at dragAt_,
    // where it was last moved, and not at the goal.
    if ((partFrames_ > 0 && !held) || !reach || arrived || partFrames_ >= kMaxDragFrames) {
        engine_.input().QueueTouch({kFinger, eng::TouchPhase::Ended, dragAt_});
        partDrag_ = nullptr;
        idleFrames_ = 0;
        return;
    }
    ++partFrames_;
    const float t = std::min(1.0f, static_cast<float>(partFrames_) / kMoveFrames);
    // The goal has only x and y; the part's own z supplies the depth for the projection.
    const eng::Vec2 to = ToScreen(engine_, {goal.x, goal.y, part.transform().position().z});
    dragAt_ = eng::Vec2::Lerp(dragFrom_, to, t);
    engine_.input().QueueTouch({kFinger, eng::TouchPhase::Moved, dragAt_});
    KeepDragWorld();
}

// Builds the whole path in advance in screen pixels, so it suits targets that stay where they are.
// The object must have a box; both callers have checked this through Ready.
void Autoplay::DragTo(const eng::GameObject& object, eng::Vec3 world) {
    const eng::BoxCollider& box = *Box(object);
    const eng::Vec2 from = ToScreen(engine_, box.transform().TransformPoint(box.center));
    const eng::Vec2 to = ToScreen(engine_, world);
    std::vector<eng::Vec2> path;
    // Both ends are included, which makes kMoveFrames + 1 points: i = 0 is the start and i =
    // kMoveFrames the target.
    for (int i = 0; i <= kMoveFrames; ++i) {
        path.push_back(eng::Vec2::Lerp(from, to, static_cast<float>(i) / kMoveFrames));
    }
    // The repeated last point rests the finger on the target for one more frame before it lifts.
    path.push_back(to);
    StartPathDrag(std::move(path));
}

namespace {
// The loose end to tap next: the other end of the pair begun, else any.
C_Wire* NextWire(const A_WireInstrument& tool) {
    const C_Wire* first = tool.c_usedWire;
    for (C_Wire* wire : tool.c_wires) {
        if (!Autoplay::Ready(&wire->gameObject())) continue;
        if (!first || wire->m_id == first->m_id) return wire;
    }
    return nullptr;
}
}  // namespace

// Chooses what to touch inside an open close-up. Null can mean that there is nothing to do or that
// a bulb's drag has just been started; the caller tells them apart by pathDrag_.
eng::GameObject* Autoplay::CloseUpTarget() {
    C_InstrumentController* tools = C_InstrumentController::mc_this;
    C_UI* ui = C_UI::mc_this;
    C_Instrument* tool = tools ? tools->c_usedInstrument : nullptr;
    if (!tool || !ui || !ui->m_clik) return nullptr;
    if (auto* fixtures = dynamic_cast<C_Fixtures*>(tool)) {
        C_FixturesProblem* broken = fixtures->f_Broken();
        // The order matters: a broken fixture comes first, then the bulb, and wires only when
        // neither can be touched.
        if (broken && Ready(&broken->gameObject())) return &broken->gameObject();
        C_LampFixtures* bulb = fixtures->c_lamp;
        if (bulb && Ready(&bulb->gameObject())) {
            // An old bulb is tapped, while a new one is dragged to its parent's position, or to
            // m_starPos if it has no parent.
            if (!bulb->f_IsNew()) return &bulb->gameObject();
            eng::Transform* socket = bulb->transform().parent();
            DragTo(bulb->gameObject(), socket ? socket->position() : bulb->m_starPos);
            eng::Log::Info("Autoplay: drag " + std::to_string(drags_) + " of '" +
                           bulb->gameObject().Path() + "'");
            return nullptr;
        }
        C_Wire* wire = NextWire(*fixtures);
        if (wire) tour_.ToolDragged(*fixtures);
        return wire ? &wire->gameObject() : nullptr;
    }
    if (auto* bottom = dynamic_cast<C_RengenBottom*>(tool);
        bottom && bottom->mg_bg && bottom->mg_bg->activeInHierarchy()) {
        C_Wire* wire = NextWire(*bottom);
        return wire ? &wire->gameObject() : nullptr;
    }
    if (auto* scanner = dynamic_cast<C_Rengen*>(tool);
        scanner && scanner->mg_bg && scanner->mg_bg->activeInHierarchy()) {
        // A lamp that is off; when all started lit, one goes off to go on again.
        C_LampRengen* any = nullptr;
        for (C_LampRengen* lamp : scanner->c_lampRengen) {
            if (!lamp || !Ready(&lamp->gameObject())) continue;
            if (!lamp->m_on) return &lamp->gameObject();
            // Remembers the first lit lamp, which is used only if the loop finds none that is off.
            any = any ? any : lamp;
        }
        return any ? &any->gameObject() : nullptr;
    }
    return nullptr;
}

// Drives by tapping pedals in turn until the finish screen is up, then picks one of that screen's
// buttons.
eng::GameObject* Autoplay::RoadTarget() {
    C_MG_Road* road = C_MG_Road::mc_this;
    if (!road) return nullptr;
    // The finish screen: again while it is offered, else back to the menu. A
    // tour photographs it first and drives once.
    if (road->c_win && road->c_win->gameObject().activeInHierarchy()) {
        if (tour_.active()) {
            C_Button* back = road->c_win->c_button[0];
            // During a tour nothing is tapped until finishDone() holds, so the finish screen stays
            // up until then.
            return tour_.finishDone() && back && Ready(&back->gameObject()) ? &back->gameObject()
                                                                            : nullptr;
        }
        // The list order is the preference: button 1 is tried first, and button 0 only if that one
        // is not ready.
        for (C_Button* button : {road->c_win->c_button[1], road->c_win->c_button[0]}) {
            if (button && Ready(&button->gameObject())) return &button->gameObject();
        }
        return nullptr;
    }
    // Gas twice, then the brake.
    const int step = roadStep_ % 3;
    // Steps 0 and 1 take pedal 0 and step 2 takes pedal 1; step 3 wraps round to pedal 0.
    C_Pedal* pedal = road->c_pedal[step < 2 ? 0 : 1];
    if (!pedal || !Ready(&pedal->gameObject())) return nullptr;
    // Read by OnFrameBegin after this returns, as the length of the tap. The step advances only
    // here, so a pedal that is not ready is not skipped.
    nextHold_ = kPedalFrames[step];
    ++roadStep_;
    return &pedal->gameObject();
}

// Looks for a close button that can be touched on either ad layout and for the camera that shows
// it. The camera is meaningful only when an object is returned.
eng::GameObject* Autoplay::AdClose(const eng::Camera*& camera) const {
    // The cards' templates name their close button so.
    static constexpr const char* kAdLayouts[] = {"LayoutInterstitial", "LayoutReward"};
    static constexpr const char* kAdClose = "Left/Closed";
    for (const char* name : kAdLayouts) {
        eng::GameObject* layout = engine_.Find(name);
        eng::GameObject* close = layout ? layout->Find(kAdClose) : nullptr;
        const eng::BoxCollider2D* box = close ? close->GetComponent<eng::BoxCollider2D>() : nullptr;
        if (!close || !close->activeInHierarchy() || !box || !box->isActiveAndEnabled()) continue;
        camera = nullptr;
        for (const eng::Camera* c : engine_.graphics().cameras()) {
            // A camera counts if its mask has the bit of the button's layer; for layer 5 that is
            // 1u << 5, or 32.
            if (!c->isActiveAndEnabled() || !(c->cullingMask & (1u << close->layer()))) continue;
            // The greatest depth wins, and between equal depths the camera listed first is kept.
            if (!camera || c->depth > camera->depth) camera = c;
        }
        // A button that no enabled camera shows is passed over, and the next layout is tried.
        if (camera) return close;
    }
    return nullptr;
}

// Queues only the Began; OnFrameBegin lifts the finger once holdFrames have passed. False means
// that nothing was queued, so callers count a tap only on true.
bool Autoplay::Tap(eng::GameObject& target, int holdFrames) {
    const eng::BoxCollider* box = Box(target);
    if (!engine_.graphics().MainCamera() || !box) return false;
    pressedAt_ = ToScreen(engine_, box->transform().TransformPoint(box->center));
    engine_.input().QueueTouch({kFinger, eng::TouchPhase::Began, pressedAt_});
    pressed_ = true;
    holdFrames_ = holdFrames;
    return true;
}

}  // namespace game
