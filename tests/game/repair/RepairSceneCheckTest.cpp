/*
 * Tests the check of the repair scene's data from both sides: the game's own scene must give no
 * complaint, and a small scene built in code must give exactly the expected ones. The broken scene
 * is put together from helpers that make tools and faults, then spoilt in chosen places. Log lines
 * and the returned count are compared with each other, so neither can drift from the other
 * unnoticed.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/picking/BoxCollider.h"
#include "game/cars/C_CarController.h"
#include "game/repair/RepairSceneCheck.h"
#include "game/repair/levels/C_MG_Bottom.h"
#include "game/repair/levels/C_MG_Salon.h"
#include "game/repair/standin/C_StandInInstrument.h"
#include "game/repair/standin/C_StandInProblem.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"
#include "game/repair/toolbar/C_ButtonInstrumentController.h"
#include "game/repair/toolbar/C_InstrumentController.h"
#include "game/support/GameScene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using game::E_Game;

TEST(RepairSceneCheck, TheShippedSceneIsClean) {
    // Opened before Load so that complaints logged while loading are caught. The direct call below
    // is still needed, since an empty log alone would not prove that a check ran.
    eng::LogCapture log;
    testing_support::GameScene g;
    g.Load();
    EXPECT_EQ(log.Count("RepairScene: "), 0);
    eng::GameObject* tools = g.e->Find("Levels/Repair/Instruments");
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(game::CheckRepairScene(*tools->GetComponent<game::C_InstrumentController>()), 0);
}

// A scene made in code, two cars and one salon interior, with one fault of
// each kind of mistake.
struct BrokenScene {
    testing_support::TestEngine t;
    // Refers into t, so t has to be declared first: members are initialised in the order of
    // declaration.
    eng::Engine& e = *t;

    template <class T>
    T* Add(const std::string& name) {
        return e.CreateObject(name)->AddComponent<T>();
    }
    // With tagged false the object still gets its box collider, so the tag is the single thing
    // wrong with it.
    game::C_Problem* Fault(const std::string& name, bool tagged = true) {
        eng::GameObject* go = e.CreateObject(name);
        if (tagged) go->SetTag("Problem");
        go->AddComponent<eng::BoxCollider>();
        return go->AddComponent<game::C_StandInProblem>();
    }
    // Makes the given number of sets with one good fault in each, so a wrong set count is the only
    // mistake a caller can bring in through it.
    game::C_Instrument* Tool(const std::string& name, E_Game level, int sets) {
        auto* tool = Add<game::C_StandInInstrument>(name);
        tool->e_enum = level;
        for (int i = 0; i < sets; ++i)
            tool->s_problem.push_back({{Fault(name + "Fault" + std::to_string(i))}});
        return tool;
    }
};

TEST(RepairSceneCheck, EachMistakeIsOneLine) {
    BrokenScene s;
    // Two empty car entries are enough, as the number of cars sets how many fault sets a garage
    // tool needs: two here, while the single interior asks for one in the salon.
    s.Add<game::C_CarController>("Cars")->c_car = {nullptr, nullptr};
    s.Add<game::C_MG_Salon>("Salon")->mg_salon = {s.e.CreateObject("Interior")};
    auto* bottom = s.Add<game::C_MG_Bottom>("Bottom");
    bottom->mt_car = &s.e.CreateObject("Car")->transform();
    // Two arms against one curve give the expected mismatch; the same transform can serve as both
    // arms.
    bottom->mt_rack = {bottom->mt_car, bottom->mt_car};
    bottom->ac_racRotate.resize(1);
    auto* bar = s.Add<game::C_ButtonInstrumentController>("Bar");
    bar->m_posButton.resize(3);
    auto* tools = s.Add<game::C_InstrumentController>("Instruments");

    auto& garage = tools->s_instrumentGroup[0].c_instrument;
    // Five entries, counting the empty one: Good is right, OneSet lacks a set for the second car,
    // Salon names another level, place 3 is null, and Untagged is spoilt in the next statement.
    garage = {s.Tool("Good", E_Game::garage, 2), s.Tool("OneSet", E_Game::garage, 1),
              s.Tool("Salon", E_Game::salon, 2), nullptr, s.Tool("Untagged", E_Game::garage, 2)};
    // Replaces the second set only, giving two complaints: a fault without its tag at place 0 and
    // an empty place 1.
    garage[4]->s_problem[1].c_problem = {s.Fault("Bare", false), nullptr};
    tools->s_instrumentGroup[1].c_instrument = {s.Tool("Needle", E_Game::salon, 1)};
    // One tool more than the six names of level 2.
    for (int i = 0; i < 7; ++i)
        tools->s_instrumentGroup[2].c_instrument.push_back(
            s.Tool("M" + std::to_string(i), E_Game::motor, 1));
    // Four tools fill the bar, so this group is reported only for its missing buttons.
    for (int i = 0; i < 4; ++i)
        tools->s_instrumentGroup[3].c_instrument.push_back(
            s.Tool("B" + std::to_string(i), E_Game::bottom, 1));
    auto* wrong = s.Add<game::C_ButtonInstrument>("Wrong");
    wrong->e_enumInstrument = game::E_Instrument::oil;
    // One button causes two complaints: it opens oil where hammer belongs, and it is alone for
    // five tools.
    bar->s_buttonGroup[0].c_buttonInstrument = {wrong};

    // Each fragment is looked for inside the log lines and must occur exactly count times; a count
    // of 0 means the line must not appear.
    const struct {
        const char* fragment;
        int count;
    } lines[] = {
        {"'OneSet' C_Instrument.s_problem holds 1 sets; it needs one per car (2)", 1},
        {"'Salon' C_Instrument.e_enum is 1 in the group of level 0", 1},
        {"s_instrumentGroup[0].c_instrument[3] is empty", 1},
        {"'Untagged' s_problem[1].c_problem[0] 'Bare' needs a box collider tagged 'Problem'", 1},
        {"'Untagged' s_problem[1].c_problem[1] is empty", 1},
        {"s_instrumentGroup[0] holds 4 tools; the bar draws 4", 0},
        {"s_instrumentGroup[1] holds 1 tools; the bar draws 4", 1},
        {"s_instrumentGroup[2] holds 7 tools; level 2 has 6 tool names", 1},
        {"m_posButton holds 3 places", 1},
        {"s_buttonGroup[0] holds 1 buttons for 5 tools", 1},
        {"'Wrong' opens oil of level 0; its place needs hammer of level 0", 1},
        {"s_buttonGroup[1] holds 0 buttons for 1 tools", 1},
        {"s_buttonGroup[2] holds 0 buttons for 7 tools", 1},
        {"s_buttonGroup[3] holds 0 buttons for 4 tools", 1},
        {"has 2 arms and 1 curves", 1},
    };
    eng::LogCapture log;
    int problems = game::CheckRepairScene(*tools);
    for (const auto& line : lines)
        EXPECT_EQ(log.Count(line.fragment), line.count) << line.fragment;
    EXPECT_EQ(problems, log.Count("RepairScene: "));
    // The counts in the table add up to 14 as well, so a complaint missing from the table would
    // show here. A new mistake in the scene needs both a row and a higher total.
    EXPECT_EQ(problems, 14);
}

}  // namespace
