#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_Sound.h"
#include "game/core/C_UI.h"
#include "game/repair/RepairScene.h"
#include "game/repair/levels/C_MG_Bottom.h"
#include "game/repair/toolbar/C_ButtonInstrument.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using testing_support::RepairScene;

constexpr int kBottom = game::C_GameMananger::kLevelBottom;

struct Frame {
    float carX;
    float armZ;  // z of the first arm's rotation
    bool gate;
    bool hum;
    bool firstButton;
};

// Frames from the one in which the level is activated (frame 0), at 1/16 s.
std::vector<Frame> EntryTimeline(RepairScene& g, game::C_MG_Bottom& bottom) {
    g.manager().f_ChoiseLevel(kBottom);
    EXPECT_TRUE(g.StepUntil([&] { return bottom.gameObject().activeSelf(); }, 200, g.dt));
    std::vector<Frame> frames;
    for (int i = 0; i < 32; ++i) {
        const eng::AudioSource& other = *game::C_Sound::mc_this->ma_other;
        const bool hum = other.isPlaying() && other.playingClip().path() == "Sound/Road/MuveMedium";
        frames.push_back({bottom.mt_car->localPosition().x, bottom.mt_rack[0]->localRotation().z,
                          g.ui().m_clik, hum, g.slotButton(0).gameObject().activeSelf()});
        g.e.Step(g.dt);
    }
    return frames;
}

// The car drives in at 0.8 a second (1.25 s, 20 frames), then the arms turn
// at 2 a second (0.5 s, 8 frames); only then does the input open.
TEST(C_MG_Bottom, TheCarDrivesInAndTheArmsLiftBeforeTheInputOpens) {
    RepairScene g;
    auto& bottom = dynamic_cast<game::C_MG_Bottom&>(g.repairLevel(kBottom));
    const float lifted = eng::Quat::Normalized(0, 0, bottom.ac_racRotate[0].Evaluate(1), 1).z;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);  // every entry after a reset replays it
        std::vector<Frame> f = EntryTimeline(g, bottom);
        EXPECT_LT(f[0].carX, -3.3f);
        EXPECT_LT(f[18].carX, -0.001f);
        EXPECT_FLOAT_EQ(f[19].carX, 0);
        EXPECT_FLOAT_EQ(f[19].armZ, 0);
        EXPECT_GT(f[20].armZ, 0);
        EXPECT_LT(f[26].armZ, lifted);
        EXPECT_FLOAT_EQ(f[27].armZ, lifted);
        for (int i = 0; i < 28; ++i) {
            EXPECT_FALSE(f[static_cast<size_t>(i)].gate) << "frame " << i;
            EXPECT_TRUE(f[static_cast<size_t>(i)].hum) << "frame " << i;
        }
        EXPECT_TRUE(f[28].gate);
        EXPECT_FALSE(f[28].hum);
        EXPECT_TRUE(f[6].firstButton);  // the bar pops in while the car drives in
        EXPECT_FALSE(bottom.m_start);
        g.Enter(0);
    }
}

TEST(C_MG_Bottom, TheBarReturnsWithoutAnotherDriveIn) {
    RepairScene g;
    g.Enter(kBottom);
    auto& bottom = dynamic_cast<game::C_MG_Bottom&>(g.repairLevel(kBottom));
    g.Take(0);
    bottom.f_ReturnInstrument(false);
    g.e.Step(g.dt);
    EXPECT_FLOAT_EQ(bottom.mt_car->localPosition().x, 0);
    ASSERT_TRUE(g.StepUntil([&] { return g.ui().m_clik; }, 30, g.dt));
    EXPECT_FLOAT_EQ(bottom.mt_car->localPosition().x, 0);
}

}  // namespace
