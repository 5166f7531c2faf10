#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameComponents.h"
#include "game/core/C_Particle.h"
#include "game/repair/surface/C_GasProblem.h"
#include "game/repair/surface/C_HammerProblem.h"
#include "game/repair/surface/C_SpongeProblem.h"
#include "game/repair/surface/C_TintingProblem.h"
#include "game/repair/surface/C_WeldingProblem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

namespace {

using testing_support::TestEngine;

// 1/16 s is exact in ticks and in float.
constexpr double kDt = 1.0 / 16;

// A fault of one kind at (0.3, 0.2) with its art, and the burst effect.
struct FaultBench {
    TestEngine e;
    game::C_Particle* burst = nullptr;
    eng::SpriteRenderer* art = nullptr;

    FaultBench() {
        eng::GameObject* effect = e->CreateObject("Burst");
        burst = e->CreateObject("Particle")->AddComponent<game::C_Particle>();
        burst->mt_trans = &effect->transform();
        burst->f_Init();
    }
    // Loaded as scene data, so its fields are set before it checks them.
    template <class T>
    T* Make(const char* type) {
        game::RegisterGameComponents(e->registry());
        std::string ref;
        if constexpr (std::is_same_v<T, game::C_WeldingProblem>) ref = R"("mt_trans": "@Art")";
        if constexpr (std::is_base_of_v<game::A_AlphaProblem, T>)
            ref = R"("ms_spriteRender": "@Art:SpriteRenderer")";
        e.WriteAsset("resources/Fault.json", std::string(R"({"name": "Fault",
            "components": [{"type": ")") + type + R"(", "fields": {)" +
                                                 ref + R"(}}],
            "children": [{"name": "Art", "components": [{"type": "SpriteRenderer"}]}]})");
        eng::GameObject* go = e->Instantiate("Fault", {0.3f, 0.2f, 0});
        art = go->transform().Find("Art")->gameObject().GetComponent<eng::SpriteRenderer>();
        return go->GetComponent<T>();
    }
    // Frames of work until f_Work answers false; -1 past `limit`.
    int WorkUntilDone(game::A_FadeProblem& fault, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            e.Step(kDt);
            if (!fault.f_Work()) return frame;
        }
        return -1;
    }
};

struct Kind {
    const char* name;
    std::function<game::A_FadeProblem*(FaultBench&)> make;
    float seconds;  // of work from the reset state
    // What the work moves, read back from the fault's picture or timer.
    std::function<float(FaultBench&, game::A_FadeProblem&)> progress;
    float reset;
};

float Alpha(FaultBench& b, game::A_FadeProblem&) {
    return b.art->color.a;
}
float Scale(FaultBench& b, game::A_FadeProblem&) {
    return b.art->transform().localScale().x;
}
float Time(FaultBench&, game::A_FadeProblem& f) {
    return static_cast<game::C_GasProblem&>(f).m_time;
}

const Kind kKinds[] = {
    {"dent", [](FaultBench& b) { return b.Make<game::C_HammerProblem>("C_HammerProblem"); }, 1.6f,
     Alpha, 1},
    {"dirt", [](FaultBench& b) { return b.Make<game::C_SpongeProblem>("C_SpongeProblem"); }, 1.6f,
     Alpha, 1},
    {"paint", [](FaultBench& b) { return b.Make<game::C_TintingProblem>("C_TintingProblem"); },
     0.8f / 0.3f, Alpha, 1},
    {"crack", [](FaultBench& b) { return b.Make<game::C_WeldingProblem>("C_WeldingProblem"); }, 4,
     Scale, 1},
    {"tank", [](FaultBench& b) { return b.Make<game::C_GasProblem>("C_GasProblem"); }, 5, Time, 0},
};

// Each kind from its reset state: hidden, shown by its tool's bar, worked
// frame by frame. It answers true while the work goes on and false on the
// frame it completes, within one frame of its time; then it is fixed, hidden,
// burst where it was, and a further frame of work does nothing.
TEST(FadingFaults, EachKindFromResetToFixed) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        FaultBench b;
        game::A_FadeProblem& fault = *kind.make(b);
        b.burst->mt_trans->SetPosition({-1, -1, 0});
        fault.f_Init();
        EXPECT_FALSE(fault.gameObject().activeSelf());
        EXPECT_FALSE(fault.m_work);
        EXPECT_FLOAT_EQ(kind.progress(b, fault), kind.reset);
        fault.f_ActivProblem(true);
        EXPECT_TRUE(fault.gameObject().activeSelf());

        const int frames = b.WorkUntilDone(fault, 200);
        const float seconds = static_cast<float>(frames * kDt);
        EXPECT_GT(seconds, kind.seconds - static_cast<float>(kDt));
        EXPECT_LE(seconds, kind.seconds + static_cast<float>(kDt));
        EXPECT_TRUE(fault.m_work);
        EXPECT_FALSE(fault.gameObject().activeSelf());
        EXPECT_EQ(b.burst->mt_trans->position().xy(), (eng::Vec2{0.3f, 0.2f}));

        b.burst->mt_trans->SetPosition({-1, -1, 0});
        EXPECT_FALSE(fault.f_Work());
        EXPECT_EQ(b.burst->mt_trans->position().xy(), (eng::Vec2{-1, -1}));
        // A fixed fault stays away when the bar shows its tool's faults.
        fault.f_ActivProblem(true);
        EXPECT_FALSE(fault.gameObject().activeSelf());
        // Only the reset brings it back, whole.
        fault.f_Init();
        EXPECT_FALSE(fault.m_work);
        EXPECT_FLOAT_EQ(kind.progress(b, fault), kind.reset);
    }
}

// Half the work, then the tool is put away (its faults hidden) and brought
// back: the fault is as it was left, and the rest takes the other half.
TEST(FadingFaults, ProgressStaysWhileTheToolIsAway) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        FaultBench b;
        game::A_FadeProblem& fault = *kind.make(b);
        fault.f_Init();
        fault.f_ActivProblem(true);
        const int half = static_cast<int>(static_cast<double>(kind.seconds) / 2 / kDt);
        for (int i = 0; i < half; ++i) {
            b.e.Step(kDt);
            ASSERT_TRUE(fault.f_Work());
        }
        const float left = kind.progress(b, fault);
        EXPECT_NE(left, kind.reset);
        fault.f_ActivProblem(false);
        b.e.Steps(30, kDt);
        fault.f_ActivProblem(true);
        EXPECT_TRUE(fault.gameObject().activeSelf());
        EXPECT_FLOAT_EQ(kind.progress(b, fault), left);
        const int rest = b.WorkUntilDone(fault, 200);
        EXPECT_NEAR(static_cast<float>((half + rest) * kDt), kind.seconds, kDt);
    }
}

// Speeds that would never fix a fault, in scene data: each is logged and the
// kind's own speed is used, so the level can still be finished.
TEST(FadingFaults, ASpeedThatNeverFinishesIsLoggedAndTheKindsOwnIsUsed) {
    eng::LogCapture log;
    TestEngine e;
    game::RegisterGameComponents(e->registry());
    e.WriteAsset("resources/Faults.json", R"({"name": "Faults", "children": [
        {"name": "Dent", "components": [{"type": "C_HammerProblem", "fields": {"m_speed": 0}}]},
        {"name": "Crack", "components": [{"type": "C_WeldingProblem", "fields": {"m_speed": -2}}]},
        {"name": "Tank", "components": [{"type": "C_GasProblem", "fields": {"m_speed": 0.5}}]}
    ]})");
    eng::GameObject* root = e->Instantiate("Faults");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "RepairScene: 'Faults/Dent' m_speed is 0"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "RepairScene: 'Faults/Crack' m_speed is -2"));
    EXPECT_EQ(log.Count("m_speed is"), 2);  // the tank's own speed is a fine one
    EXPECT_FLOAT_EQ(root->Find("Dent")->GetComponent<game::C_HammerProblem>()->m_speed, 0.5f);
    EXPECT_FLOAT_EQ(root->Find("Crack")->GetComponent<game::C_WeldingProblem>()->m_speed, 0.2f);
    EXPECT_FLOAT_EQ(root->Find("Tank")->GetComponent<game::C_GasProblem>()->m_speed, 0.5f);
    EXPECT_EQ(log.Count("ms_spriteRender is not set"), 1);  // the dent has no picture
}

}  // namespace
