#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/repair/base/S_Problem.h"
#include "game/repair/standin/C_StandInProblem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

game::C_Problem* Fault(eng::Engine& e, eng::Vec2 at) {
    eng::GameObject* go = e.CreateObject("Fault");
    go->transform().SetLocalPosition({at.x, at.y, 0});
    return go->AddComponent<game::C_StandInProblem>();
}

TEST(S_Problem, TheFirstUnfixedFaultInSetOrder) {
    testing_support::TestEngine t;
    // The null entry sits between real ones, so both the search and the final check have to step
    // over it.
    game::S_Problem set{{Fault(*t, {1, 1}), nullptr, Fault(*t, {2, 2}), Fault(*t, {3, 3})}};
    set.f_InitProblem();
    EXPECT_FALSE(set.f_CheckProblem());
    EXPECT_EQ(set.f_GetPosProblem(), (eng::Vec2{1, 1}));
    set.c_problem[0]->m_work = true;
    EXPECT_EQ(set.f_GetPosProblem(), (eng::Vec2{2, 2}));  // the empty entry is skipped
    set.c_problem[2]->m_work = true;
    set.c_problem[3]->m_work = true;
    EXPECT_TRUE(set.f_CheckProblem());
    EXPECT_EQ(set.f_GetPosProblem(), (eng::Vec2{0, -2}));  // none left: off screen
    // A set without faults counts as fixed.
    EXPECT_TRUE(game::S_Problem{}.f_CheckProblem());
}

TEST(S_Problem, ShowsOneFaultByIndexAndLogsOneOutOfRange) {
    testing_support::TestEngine t;
    game::S_Problem set{{Fault(*t, {0, 0}), Fault(*t, {0, 0})}};
    set.f_InitProblem();
    set.f_ActivProblem(1);
    EXPECT_FALSE(set.c_problem[0]->gameObject().activeSelf());
    EXPECT_TRUE(set.c_problem[1]->gameObject().activeSelf());
    eng::LogCapture log;
    set.f_ActivProblem(2);
    // Index 2 is one past the end of two faults and -1 lies below the start; each logs its own
    // line.
    set.f_ActivProblem(-1);
    EXPECT_EQ(log.Count("S_Problem: f_ActivProblem: ERROR : no fault"), 2);
    // A fixed fault keeps its state when the set is shown or hidden.
    set.c_problem[1]->m_work = true;
    // The argument is a bool and hides the set, unlike the indexes above. Fault 1 is fixed by now,
    // so it stays active.
    set.f_ActivProblem(false);
    EXPECT_TRUE(set.c_problem[1]->gameObject().activeSelf());
}

}  // namespace
