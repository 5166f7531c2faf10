/*
 * Checks which box a ray picks, and how an orthographic camera maps pixels to world points and
 * back. Each ray goes through HitName, which casts along +z for 20 units and turns the hit into an
 * object name. The boxes share one engine and stand in groups 10 units apart along x, so the ray's
 * origin decides which group a case tests. The camera test has an engine of its own.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestEngine;

// The objects have no parent, so the local pose is also the world pose. The size is given before
// scaling and turning.
eng::BoxCollider* Box(eng::Engine& e, const char* name, eng::Vec3 pos, eng::Vec3 size,
                      eng::Vec3 scale = {1, 1, 1}, float degrees = 0) {
    auto* go = e.CreateObject(name);
    go->transform().SetLocalPosition(pos);
    go->transform().SetLocalScale(scale);
    go->transform().SetLocalEulerZ(degrees);
    auto* c = go->AddComponent<eng::BoxCollider>();
    c->size = size;
    return c;
}

// A ray from z = -10 ends at z = 10. The hit is read only when Raycast returns true.
std::string HitName(eng::Engine& e, eng::Vec3 origin) {
    eng::RaycastHit hit;
    if (!e.picking().Raycast(origin, {0, 0, 1}, 20, hit)) return "";
    return hit.collider->gameObject().name();
}

TEST(Raycast, Cases) {
    struct Case {
        const char* what;
        eng::Vec3 origin;
        const char* expected;
    };
    TestEngine t;
    eng::Engine& e = *t;
    Box(e, "near", {0, 0, 1}, {2, 2, 0.2f});
    // Seen along the ray, "near" covers x from -1 to 1 and "far" from -3 to 3, so a ray at x = 2.5
    // passes the first and meets the second.
    Box(e, "far", {0, 0, 5}, {6, 6, 0.2f});
    Box(e, "flat", {10, 0, 2}, {1, 1, 0});     // no depth: still hit
    Box(e, "noArea", {20, 0, 2}, {0, 1, 1});   // no width across the ray: skipped
    // This box covers z from -15 to 15 and its case starts at z = 5, inside it. The box behind
    // begins at 17.5, which is 12.5 away and within reach.
    Box(e, "around", {30, 0, 0}, {2, 2, 30});  // contains the origin: skipped
    Box(e, "behindIt", {30, 0, 18}, {1, 1, 1});
    Box(e, "tooFar", {40, 0, 25}, {1, 1, 1});  // beyond 20 units
    // Width 1 times scale 4 covers x from 48 to 52. The case at 51.5 would miss the unscaled box,
    // which ends at 50.5.
    Box(e, "scaled", {50, 0, 1}, {1, 1, 1}, {4, 1, 1});
    // Turned by 90 degrees, the 4 by 0.5 box covers y from -2 to 2 and x from 59.75 to 60.25. So y
    // = 1.5 hits, and x = 61.5, inside the unturned box, misses.
    Box(e, "turned", {60, 0, 1}, {4, 0.5f, 1}, {1, 1, 1}, 90);
    eng::BoxCollider* off = Box(e, "disabled", {70, 0, 1}, {1, 1, 1});
    off->SetEnabled(false);
    eng::BoxCollider* hidden = Box(e, "hidden", {80, 0, 1}, {1, 1, 1});
    hidden->gameObject().SetActive(false);
    eng::BoxCollider* trig = Box(e, "trigger", {90, 0, 1}, {1, 1, 1});
    trig->isTrigger = true;

    const Case cases[] = {
        {"nearest of two wins", {0, 0, -10}, "near"},
        {"outside the near box the far one is hit", {2.5f, 0, -10}, "far"},
        {"zero-depth box", {10, 0, -10}, "flat"},
        {"zero-width box is skipped", {20, 0, -10}, ""},
        {"a box around the origin is skipped, the next is hit", {30, 0, 5}, "behindIt"},
        {"beyond the ray length", {40, 0, -10}, ""},
        {"world scale widens the box", {51.5f, 0, -10}, "scaled"},
        {"rotation turns the box", {60, 1.5f, -10}, "turned"},
        {"rotation: the old extent is empty", {61.5f, 0, -10}, ""},
        {"disabled collider", {70, 0, -10}, ""},
        {"hidden object", {80, 0, -10}, ""},
        {"triggers are hit", {90, 0, -10}, "trigger"},
        {"empty space", {100, 0, -10}, ""},
    };
    // No frame is stepped between building the boxes and casting, so picking has to see new and
    // changed colliders at once.
    for (const Case& c : cases)
        EXPECT_EQ(HitName(e, c.origin), c.expected) << c.what;

    // Showing and enabling bring them back.
    off->SetEnabled(true);
    hidden->gameObject().SetActive(true);
    EXPECT_EQ(HitName(e, {70, 0, -10}), "disabled");
    EXPECT_EQ(HitName(e, {80, 0, -10}), "hidden");
}

TEST(Camera, ScreenToWorldIsOrthographicFromBottomLeft) {
    TestEngine t({.width = 1920, .height = 1080});
    auto* go = t->CreateObject("cam");
    go->transform().SetLocalPosition({1, 2, -10});
    auto* cam = go->AddComponent<eng::Camera>();
    cam->orthographicSize = 5;
    eng::Vec3 centre = cam->ScreenToWorldPoint({960, 540, 0});
    EXPECT_FLOAT_EQ(centre.x, 1);
    EXPECT_FLOAT_EQ(centre.y, 2);
    EXPECT_FLOAT_EQ(centre.z, -10);
    // The orthographic size is half the view's height: 5 units up and down, and 5 * 16 / 9 = 8.889
    // to each side. The corner is therefore at x = 1 - 8.889 = -7.889 and y = 2 - 5 = -3.
    eng::Vec3 corner = cam->ScreenToWorldPoint({0, 0, 0});
    EXPECT_NEAR(corner.x, 1 - 5 * 16.0f / 9.0f, 1e-4);
    EXPECT_FLOAT_EQ(corner.y, -3);
    eng::Vec3 back = cam->WorldToScreenPoint(corner);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    EXPECT_EQ(t->graphics().MainCamera(), cam);
}

}  // namespace
