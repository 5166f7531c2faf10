/*
 * Plays a small face controller on a car with an "Eyes" child and checks which state is current
 * and what its clip has written to the objects. A trigger takes effect at the next step, which
 * also applies the new state's first pose. The fixture writes the image, its sprite cuts and the
 * controller before loading anything, because they refer to each other by name. The last test
 * gives bad JSON straight to the parser and needs no engine.
 */
#include "engine/render/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestEngine;

// "Idle" loops and moves the animated object itself, as its track has no path. "Happy" changes the
// child and goes back to "Idle" after 0.5 s. "Sad" names no next state and can be entered only
// from "Idle".
constexpr const char* kFace = R"({
  "defaultState": "Idle",
  "states": {
    "Idle":  { "clip": { "length": 1, "loop": true,
               "tracks": [ { "property": "position.y", "keys": [[0, 0], [0.5, 1], [1, 0]] } ] } },
    "Happy": { "clip": { "length": 0.5,
               "tracks": [ { "path": "Eyes", "property": "scale.x", "keys": [[0, 2], [0.5, 3]] } ],
               "sprites": [ { "path": "Eyes", "keys": [[0, "Face#a"], [0.25, "Face#b"]] } ] },
               "next": "Idle" },
    "Sad":   { "clip": { "length": 1 } }
  },
  "transitions": [ { "trigger": "Happy", "to": "Happy" },
                   { "from": "Idle", "trigger": "Sad", "to": "Sad" } ]
})";

struct AnimatorFixture : ::testing::Test {
    TestEngine e;
    eng::GameObject* car = nullptr;
    eng::GameObject* eyes = nullptr;
    eng::Animator* anim = nullptr;
    void SetUp() override {
        // The 8 by 4 image is cut into two 4 by 4 sprites side by side. One plain colour is
        // enough, since the tests compare sprite objects and not pixels.
        testing_support::WritePngResource(e, "Face",
                                          testing_support::SolidPng(8, 4, {1, 1, 1, 255}));
        e.WriteAsset("resources/Face.sprite.json",
                     R"({"sprites": {"a": {"rect": [0, 0, 4, 4]}, "b": {"rect": [4, 0, 4, 4]}}})");
        e.WriteAsset("resources/Face.controller.json", kFace);
        car = e->CreateObject("Car");
        eyes = e->CreateObject("Eyes", &car->transform());
        eyes->AddComponent<eng::SpriteRenderer>();
        anim = car->AddComponent<eng::Animator>();
        anim->SetController(e->graphics().LoadController("Face"));
        e.Step();  // the animator starts
    }
};

TEST_F(AnimatorFixture, TriggersMoveBetweenStatesAndClipsReturn) {
    EXPECT_EQ(anim->stateName(), "Idle");
    // This is about halfway between the keys y = 0 at 0 s and y = 1 at 0.5 s. The loose bound
    // leaves room for the step already taken in SetUp.
    e.Steps(15, 1.0 / 60);  // a quarter second into the loop
    EXPECT_GT(car->transform().localPosition().y, 0.3f);
    anim->SetTrigger("Happy");
    // The step that takes the trigger does not advance the new clip, although it is 0.1 s long:
    // the scale is exactly 2, the key at time 0.
    e.Step(0.1);
    // The new state's first pose in the same frame.
    EXPECT_EQ(anim->stateName(), "Happy");
    EXPECT_FLOAT_EQ(eyes->transform().localScale().x, 2);
    EXPECT_EQ(eyes->GetComponent<eng::SpriteRenderer>()->sprite,
              e->graphics().LoadSprite("Face#a"));
    // Now 0.3 s into the clip, past the sprite key at 0.25 s.
    e.Steps(3, 0.1);
    EXPECT_EQ(eyes->GetComponent<eng::SpriteRenderer>()->sprite,
              e->graphics().LoadSprite("Face#b"));
    e.Step(0.1);  // 0.4 s into a 0.5 s clip
    EXPECT_EQ(anim->stateName(), "Happy");
    // This step reaches the clip's full 0.5 s, so the state moves on to its "next".
    e.Step(0.1);
    EXPECT_EQ(anim->stateName(), "Idle");
    // "Sad" only leaves Idle; from Happy it is dropped, not kept for later.
    anim->SetTrigger("Happy");
    e.Step(0.1);
    anim->SetTrigger("Sad");
    e.Step(0.1);
    EXPECT_EQ(anim->stateName(), "Happy");
    // "Happy" is 0.1 s in and ends on the fourth of these steps. The fifth runs in "Idle", where a
    // "Sad" trigger that had been kept would fire.
    e.Steps(5, 0.1);
    EXPECT_EQ(anim->stateName(), "Idle");
}

TEST_F(AnimatorFixture, HiddenOrDisabledIgnoresTriggersAndShowingRestarts) {
    anim->SetTrigger("Happy");
    e.Step();
    car->SetActive(false);
    anim->SetTrigger("Sad");
    car->SetActive(true);
    // Read without a step in between, so the restart has to happen inside SetActive itself.
    EXPECT_EQ(anim->stateName(), "Idle");  // restarted on show
    // "Idle" does accept "Sad", so these steps would show a trigger that had been stored while the
    // object was hidden.
    e.Steps(2);
    EXPECT_EQ(anim->stateName(), "Idle");
    anim->SetEnabled(false);
    anim->SetTrigger("Happy");
    anim->SetEnabled(true);
    e.Steps(2);
    EXPECT_EQ(anim->stateName(), "Idle");
}

TEST_F(AnimatorFixture, ControllerSwapRestartsAtDefault) {
    anim->SetTrigger("Happy");
    e.Step();
    EXPECT_EQ(anim->stateName(), "Happy");
    // Changes a copy, because the loaded controller is held through a shared pointer and others
    // may be using it. "Sad" is then looked up in the copy itself.
    auto other = std::make_shared<eng::AnimatorController>(*anim->controller);
    other->defaultState = other->FindState("Sad");
    anim->SetController(other);
    // The swap takes effect at once, with no step, and the new state starts at time 0.
    EXPECT_EQ(anim->stateName(), "Sad");
    EXPECT_FLOAT_EQ(anim->stateTime(), 0);
}

TEST(AnimatorControllerParse, ReportsBadParts) {
    // Stands in for the sprite loader and never finds anything, so the parser can run without
    // textures.
    auto noSprite = [](const std::string&) { return std::shared_ptr<eng::Sprite>(); };
    struct Case {
        const char* json;
        const char* fragment;
        // Tells whether a controller still comes back beside the errors. Without any states there
        // is none; the other faults are reported and the rest stays usable.
        bool usable;
    };
    const Case cases[] = {
        {R"({})", "states", false},
        {R"({"states": []})", "states", false},
        {R"({"states": {"A": {"clip": {"length": -1}}}})", "length", true},
        {R"({"states": {"A": {"clip": {"tracks": [{"property": "wobble", "keys": [[0, 1]]}]}}}})",
         "property", true},
        {R"({"states": {"A": {"clip": {"tracks": [{"property": "scale.x", "keys": []}]}}}})",
         "keys", true},
        {R"({"states": {"A": {"clip": {"sprites": [{"keys": [[0, 5]]}]}}}})", "sprite path", true},
        {R"({"states": {"A": {"next": "B"}}})", "next", true},
        {R"({"states": {"A": {}}, "defaultState": "Z"})", "defaultState", true},
        {R"({"states": {"A": {}}, "transitions": [{"trigger": "t", "to": "Z"}]})", "transitions[0]",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto r = eng::ParseAnimatorController(nlohmann::json::parse(c.json), "x", noSprite);
        // Must stop the test here on failure, as the next check reads the first error.
        ASSERT_FALSE(r.errors.empty());
        EXPECT_NE(r.errors[0].find(c.fragment), std::string::npos) << r.errors[0];
        EXPECT_EQ(r.controller != nullptr, c.usable);
    }
}

}  // namespace
