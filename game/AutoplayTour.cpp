/*
 * Runs a small state machine, once a frame, that asks for numbered screenshots during the autoplay
 * and then for the program to quit. Step works through its stages in a fixed order: the quit
 * countdown, a running turn, the wait on a new level, then the finish screen and the tool at work.
 * The earlier stages return early, so the later counters stand still meanwhile. StartTurn and
 * ToolDragged only arm something; StepTurn and StepWork carry it out on later frames.
 */
#include "game/AutoplayTour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/C_GameMananger.h"
#include "game/repair/base/C_Instrument.h"
#include "game/repair/toolbar/C_InstrumentController.h"
#include "game/road/C_MG_Road.h"
#include "game/road/C_Win.h"

#include <cstdio>
#include <iterator>
#include <system_error>

namespace game {

namespace {
// File names by level id.
constexpr const char* kNames[] = {"menu", "garage", "salon", "motor", "underbody", "decor", "road"};
// The names are indexed by level id, so a level added without a name stops the build instead of
// reading past the array.
static_assert(std::size(kNames) == C_GameMananger::kLevelCount);
constexpr int kRoad = C_GameMananger::kLevelRoad;
constexpr int kLevels = C_GameMananger::kLevelCount;
// The repair levels, each also photographed turned: its tool bar on entry and
// its first tool at work.
bool IsRepair(int level) {
    // Relies on the repair levels having consecutive ids from the garage to the underbody.
    return level >= C_GameMananger::kLevelGarage && level <= C_GameMananger::kLevelBottom;
}
}  // namespace

// A folder that exists already is not an error. folder_ is set only on success, because active()
// takes an empty path to mean that the tour is off.
bool AutoplayTour::Start(std::filesystem::path folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        eng::Log::Error("Autoplay: tour: cannot make " + folder.string() + ": " + ec.message());
        return false;
    }
    folder_ = std::move(folder);
    return true;
}

void AutoplayTour::Shot(eng::Engine& engine, const std::string& name) {
    char prefix[16];
    // Counted up before use, so the first shot gets "01-" and shots_ is also the total. From 100
    // on the number simply grows to three digits.
    std::snprintf(prefix, sizeof prefix, "%02d-", ++shots_);
    engine.RequestScreenshot((folder_ / (prefix + name + ".png")).string());
}

void AutoplayTour::StartTurn(const std::string& name) {
    turn_ = Turn::Ahead;
    turnName_ = name;
}

void AutoplayTour::StepTurn(eng::Engine& engine) {
    eng::Screen& screen = engine.screen();
    switch (turn_) {
        // The old size is kept for Back, then the sides are swapped: 1280 x 720 becomes 720 x
        // 1280.
        case Turn::Ahead:
            turnWidth_ = screen.width;
            turnHeight_ = screen.height;
            screen.SetSize(turnHeight_, turnWidth_);
            turnWait_ = kTurnFrames;
            turn_ = Turn::Settling;
            break;
        case Turn::Settling:
            if (--turnWait_ > 0) break;
            // Named by what the screen is now: a window may refuse to turn.
            Shot(engine, turnName_ + (screen.landscape() ? "-landscape" : "-portrait"));
            // The old size comes back a frame later, so the shot just asked for still shows the
            // turned screen.
            turn_ = Turn::Back;
            break;
        case Turn::Back:
            screen.SetSize(turnWidth_, turnHeight_);
            turn_ = Turn::None;
            break;
        case Turn::None:
            break;
    }
}

// More drags of the same tool do not restart the count. Only the latest tool is remembered, so
// drags of A, B and A again arm three shots.
void AutoplayTour::ToolDragged(const C_Instrument& tool) {
    if (!active() || &tool == workTool_) return;
    workTool_ = &tool;
    workName_ = tool.gameObject().name();
    workWait_ = kWorkFrames;
}

void AutoplayTour::StepWork(eng::Engine& engine) {
    // Zero means that no shot is armed. Only the frame that takes the count from 1 to 0 goes on.
    if (workWait_ <= 0 || --workWait_ > 0) return;
    // Only while it is still out: a tool that finished early has nothing to show.
    const C_InstrumentController* tools = C_InstrumentController::mc_this;
    if (tools && tools->c_usedInstrument == workTool_ && level_ > C_GameMananger::kLevelMenu &&
        level_ < kLevels) {
        const std::string name = std::string(kNames[level_]) + "-" + workName_;
        Shot(engine, name);
        if (IsRepair(level_) && !workTurned_) {
            workTurned_ = true;
            StartTurn(name);
        }
    }
}

void AutoplayTour::Step(eng::Engine& engine) {
    if (!active()) return;
    if (quitIn_ >= 0) {
        // -1 means no quit is due. Set to 1, the count lets one Step pass and quits on the next,
        // which leaves time for the last shot.
        if (quitIn_-- == 0) {
            eng::Log::Info("Autoplay: tour done, " + std::to_string(shots_) + " screenshots in " +
                           folder_.string());
            engine.RequestQuit(failed_ ? kFailedExit : 0);
        }
        return;
    }
    if (turn_ != Turn::None) {
        StepTurn(engine);
        return;
    }
    C_GameMananger* manager = C_GameMananger::mc_this;
    if (!manager || !manager->isInit() || manager->isSwitching()) return;
    const int level = manager->f_GetLevelId(manager->a_usedLevel);
    // level_ starts at -1, so the first level counts as new too. A tool shot still pending from
    // the old level is dropped.
    if (level != level_) {
        level_ = level;
        screenWait_ = kScreenFrames;
        drove_ = drove_ || level == kRoad;
        workWait_ = 0;
        workTurned_ = false;
    }
    // Ids outside the name table still wait, but get no shot.
    if (screenWait_ > 0) {
        if (--screenWait_ == 0 && level >= 0 && level < kLevels) {
            const bool back = level == C_GameMananger::kLevelMenu && drove_;
            Shot(engine, back ? "menu-again" : kNames[level]);
            if (back) quitIn_ = 1;
            if (level == kRoad || IsRepair(level)) StartTurn(kNames[level]);
        }
        return;
    }
    C_MG_Road* road = C_MG_Road::mc_this;
    const bool finish =
        level == kRoad && road && road->c_win && road->c_win->gameObject().activeInHierarchy();
    if (finish && !finishShot_) {
        // Zero also means not started: the count is loaded and lowered in the same frame, so the
        // shot falls on the 150th frame counted here. finishShot_ is not cleared again, which
        // keeps it to one per tour.
        if (finishWait_ == 0) finishWait_ = kScreenFrames;
        if (--finishWait_ == 0) {
            Shot(engine, "finish");
            finishShot_ = true;
            StartTurn("finish");
        }
    }
    StepWork(engine);
}

}  // namespace game
