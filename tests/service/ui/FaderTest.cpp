#include "ServiceUIFixture.h"
#include "engine/core/GameObject.h"
#include "service/ui/Fader.h"
#include "service/ui/IFader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using service_ui_test::ServiceUI;

TEST(Fader, InitLeavesItClearHiddenAndTheSingleInstance) {
    ServiceUI ui;
    ASSERT_NE(ui.fader, nullptr);
    EXPECT_EQ(service::IFader::_this(), ui.fader);
    EXPECT_FALSE(ui.fader->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(ui.fader->alpha(), 0);
    // The sheet and its collider cover the whole screen.
    EXPECT_FLOAT_EQ(ui.fader->mh_sprite->size.x, 32.0f / 9.0f);
    EXPECT_FLOAT_EQ(ui.fader->mh_boxCollider->size.y, 2.0f);
}

// 1.233 a second at 0.1 s frames; the end is tested on the value before each
// frame's change, so the frame after the one that crosses the end clamps it
// and calls back.
TEST(Fader, AlphaTableAtATenthOfASecond) {
    struct Case {
        const char* name;
        bool up;
    };
    for (Case c : {Case{"StartingTo50", true}, Case{"StartingFrom50", false}}) {
        SCOPED_TRACE(c.name);
        ServiceUI ui;
        int calls = 0;
        if (c.up) {
            ui.fader->StartingTo50([&] { ++calls; });
        } else {
            ui.fader->StartingFrom50([&] { ++calls; });
        }
        EXPECT_TRUE(ui.fader->gameObject().activeSelf());
        for (int frame = 1; frame <= 9; ++frame) {
            ui.e.Step(0.1);
            const float moved = frame * 0.1233f;
            EXPECT_NEAR(ui.fader->alpha(), c.up ? moved : 1 - moved, 1e-4) << frame;
            EXPECT_EQ(calls, 0);
        }
        ui.e.Step(0.1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(ui.fader->alpha(), c.up ? 1.0f : 0.0f);
        EXPECT_EQ(ui.fader->isFaderBlack(), c.up);
        // Black keeps the sheet up; clear hides it.
        EXPECT_EQ(ui.fader->gameObject().activeSelf(), c.up);
        ui.e.Steps(5, 0.1);
        EXPECT_EQ(calls, 1);
    }
}

TEST(Fader, BlackToTransparentFadesOnlyFromBlack) {
    ServiceUI ui;
    int calls = 0;
    // Never faded: at once, and the sheet never shows.
    ui.fader->BlackToTransparent([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ui.fader->gameObject().activeSelf());

    ui.fader->StartingTo50(nullptr);
    ui.e.Steps(10, 0.1);
    ASSERT_TRUE(ui.fader->isFaderBlack());
    ui.fader->BlackToTransparent([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    ui.e.Steps(10, 0.1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(ui.fader->gameObject().activeSelf());
}

TEST(Fader, StartingFrom50WhenNotBlackStartsAtFullBlack) {
    ServiceUI ui;
    ui.fader->StartingFrom50(nullptr);
    EXPECT_FLOAT_EQ(ui.fader->alpha(), 1);
    EXPECT_FLOAT_EQ(ui.fader->mh_sprite->color.a, 1);
    EXPECT_FLOAT_EQ(ui.fader->mh_sprite->color.r, 0);
}

TEST(Fader, StartingTo100GoesToBlackAndBack) {
    ServiceUI ui;
    std::vector<std::string> calls;
    ui.fader->StartingTo100([&] { calls.push_back("black:" + std::to_string(ui.fader->alpha())); },
                            [&] { calls.push_back("clear"); });
    ui.e.Steps(10, 0.1);
    ASSERT_EQ(calls, (std::vector<std::string>{"black:" + std::to_string(1.0f)}));
    ui.e.Steps(9, 0.1);
    EXPECT_EQ(calls.size(), 1u);
    ui.e.Step(0.1);
    EXPECT_EQ(calls.back(), "clear");
    EXPECT_FALSE(ui.fader->gameObject().activeSelf());
}

// A fade started over a running one turns it from where it is, and the
// replaced callback runs when the screen next reaches that fade's end.
TEST(Fader, AReplacedFadesCallbackRunsAtItsEnd) {
    ServiceUI ui;
    std::vector<std::string> calls;
    ui.fader->StartingTo50([&] { calls.push_back("first black"); });
    ui.e.Steps(4, 0.1);
    const float midway = ui.fader->alpha();
    // The same way: one fade, both callbacks at black, in the order asked.
    ui.fader->StartingTo50([&] { calls.push_back("second black"); });
    EXPECT_FLOAT_EQ(ui.fader->alpha(), midway);
    ui.e.Steps(6, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first black", "second black"}));

    // Turned back while fading up: clear comes first; the black callback
    // waits for the next black.
    calls.clear();
    ui.fader->StartingFrom50(nullptr);
    ui.e.Steps(10, 0.1);
    ui.fader->StartingTo50([&] { calls.push_back("load at black"); });
    ui.e.Steps(3, 0.1);
    ui.fader->StartingFrom50([&] { calls.push_back("clear"); });
    EXPECT_NEAR(ui.fader->alpha(), 3 * 0.1233f, 1e-4);  // no jump to black
    ui.e.Steps(6, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear"}));
    ui.fader->StartingTo50(nullptr);
    ui.e.Steps(10, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"clear", "load at black"}));
}

TEST(Fader, ACallbackMayStartTheNextFade) {
    ServiceUI ui;
    bool clear = false;
    ui.fader->StartingTo50([&] { ui.fader->StartingFrom50([&] { clear = true; }); });
    ui.e.Steps(10, 0.1);
    EXPECT_FLOAT_EQ(ui.fader->alpha(), 1);
    ui.e.Steps(10, 0.1);
    EXPECT_TRUE(clear);
}

}  // namespace
