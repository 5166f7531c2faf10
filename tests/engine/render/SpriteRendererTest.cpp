#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using testing_support::TestEngine;

std::shared_ptr<eng::Sprite> MakeSprite(int w, int h, eng::Vec2 pivot,
                                        eng::SpriteBorder border = {}) {
    eng::SpriteDef d;
    d.texture = std::make_shared<eng::Texture>(eng::TextureDef{w, h});
    d.pivot = pivot;
    d.border = border;
    return eng::Sprite::Create(d);
}

TEST(SpriteRenderer, BoundsFollowModeSizePivotFlipAndTransform) {
    TestEngine e;
    auto* o = e->CreateObject("S");
    auto* r = o->AddComponent<eng::SpriteRenderer>();
    EXPECT_EQ(r->bounds().extents, (eng::Vec3{}));  // no sprite
    r->sprite = MakeSprite(200, 100, {0, 0});
    o->transform().SetPosition({1, 2, 3});
    EXPECT_EQ(r->bounds(), (eng::Bounds{{2, 2.5f, 3}, {1, 0.5f, 0}}));
    r->flipX = true;  // mirrored about the pivot
    EXPECT_EQ(r->bounds().center, (eng::Vec3{0, 2.5f, 3}));
    r->flipX = false;
    r->drawMode = eng::SpriteDrawMode::Sliced;
    r->size = {4, 1};
    o->transform().SetLocalScale({0.5f, 2, 1});
    EXPECT_EQ(r->bounds(), (eng::Bounds{{2, 3, 3}, {1, 1, 0}}));
    r->size = {0, 0};  // the sprite's own size
    EXPECT_EQ(r->bounds().extents, (eng::Vec3{0.5f, 1, 0}));
}

TEST(SpriteRenderer, SlicingKeepsBordersAndShrinksThemWhenTooSmall) {
    auto s = MakeSprite(100, 100, {0.5f, 0.5f}, {10, 20, 30, 40});
    eng::Rect local[9], uv[9];
    ASSERT_EQ(eng::SliceSprite(*s, {0, 0, 5, 3}, local, uv), 9);
    // Bottom-left corner: 0.1 x 0.2 units; its texture part is the bottom-left
    // 10 x 20 pixels (rows counted from the image's top).
    EXPECT_EQ(local[0], (eng::Rect{0, 0, 0.1f, 0.2f}));
    EXPECT_NEAR(uv[0].x, 0, 1e-6);
    EXPECT_NEAR(uv[0].y, 0.8f, 1e-6);
    EXPECT_NEAR(uv[0].h, 0.2f, 1e-6);
    // Centre stretches.
    EXPECT_NEAR(local[4].w, 5 - 0.4f, 1e-5);
    EXPECT_NEAR(local[4].h, 3 - 0.6f, 1e-5);
    // Narrower than the two side borders: they shrink evenly, no centre column.
    int n = eng::SliceSprite(*s, {0, 0, 0.2f, 3}, local, uv);
    EXPECT_EQ(n, 6);
    EXPECT_NEAR(local[0].w, 0.05f, 1e-6);
    EXPECT_NEAR(local[1].w, 0.15f, 1e-6);
}

}  // namespace
