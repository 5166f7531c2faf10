/*
 * Turns a sprite into one quad, or up to nine when it is sliced, and reports the box they cover.
 * Emit takes the unflipped rectangle from localRect, cuts it with SliceSprite if there is a
 * border, and mirrors each piece just before it goes to the sink. Bounds mirrors the whole
 * rectangle instead, which covers the same area.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace eng {

void SpriteRenderer::Fields(FieldSet<SpriteRenderer>& f) {
    Renderer::Fields(f);
    f.Add("sprite", &SpriteRenderer::sprite)
        .Add("color", &SpriteRenderer::color)
        .Add("flipX", &SpriteRenderer::flipX)
        .Add("flipY", &SpriteRenderer::flipY)
        .Add("drawMode", &SpriteRenderer::drawMode)
        .Add("size", &SpriteRenderer::size);
}

// Sliced mode uses `size` as soon as one axis is not 0, so (3, 0) gives a rectangle without
// height, for which Emit draws nothing.
Rect SpriteRenderer::localRect() const {
    if (!sprite) return {};
    Rect r = sprite->localRect();
    if (drawMode == SpriteDrawMode::Sliced && (size.x != 0 || size.y != 0)) {
        Vec2 p = sprite->pivot();
        r = {-p.x * size.x, -p.y * size.y, size.x, size.y};
    }
    return r;
}

namespace {
// Mirrors about the pivot at the origin: x = -0.25 with width 1 spans -0.25 to 0.75, and becomes x
// = -0.75, spanning -0.75 to 0.25.
Rect Flipped(Rect r, bool fx, bool fy) {
    if (fx) r.x = -(r.x + r.w);
    if (fy) r.y = -(r.y + r.h);
    return r;
}
}  // namespace

Bounds SpriteRenderer::bounds() const {
    WorldPose pose = WorldPose::Of(transform());
    if (!sprite) return {pose.position, {}};
    return QuadBounds(pose, Flipped(localRect(), flipX, flipY));
}

// The sprite must have a texture, as those made by Sprite::Create do.
int SliceSprite(const Sprite& sprite, const Rect& local, Rect outLocal[9], Rect outUv[9]) {
    const Texture& tex = *sprite.texture();
    const float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
    const Rect& px = sprite.rect();
    const SpriteBorder& b = sprite.border();
    const float ppu = sprite.pixelsPerUnit();
    // Border widths in local units; shrunk evenly when the size is smaller
    // than the two borders together.
    float l = b.left / ppu, r = b.right / ppu, bo = b.bottom / ppu, t = b.top / ppu;
    float w = std::abs(local.w), h = std::abs(local.h);
    if (l + r > w && l + r > 0) {
        // With borders of 0.3 and 0.1 and a width of 0.2, k is 0.5 and they become 0.15 and 0.05,
        // which leaves the middle column no width.
        float k = w / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + t > h && bo + t > 0) {
        float k = h / (bo + t);
        bo *= k;
        t *= k;
    }
    const float xs[4] = {local.x, local.x + l, local.x + w - r, local.x + w};
    const float ys[4] = {local.y, local.y + bo, local.y + h - t, local.y + h};
    // Texture columns left to right, rows top to bottom (image space).
    const float us[4] = {px.x / tw, (px.x + b.left) / tw, (px.x + px.w - b.right) / tw,
                         (px.x + px.w) / tw};
    // For a 32 pixel high sprite at the top of a 64 pixel texture with a bottom border of 8, vs
    // starts 0.5, 0.375, so the bottom row's uv has y = 0.375 and height 0.125.
    const float vs[4] = {(px.y + px.h) / th, (px.y + px.h - b.bottom) / th, (px.y + b.top) / th,
                         px.y / th};
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float x0 = xs[col], x1 = xs[col + 1], y0 = ys[row], y1 = ys[row + 1];
            // Cells without area are skipped, so n can be below 9 and the output stays packed from
            // index 0.
            if (x1 - x0 <= 0 || y1 - y0 <= 0) continue;
            outLocal[n] = {x0, y0, x1 - x0, y1 - y0};
            // vs runs from the bottom of the sprite upwards; uv rects are top based.
            outUv[n] = {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            ++n;
        }
    }
    return n;
}

void SpriteRenderer::Emit(QuadSink& sink) {
    if (!sprite || color.a <= 0) return;
    const Texture* tex = sprite->texture().get();
    WorldPose pose = WorldPose::Of(transform());
    Color32 c = Color32::From(color);
    Rect local = localRect();
    if (local.w <= 0 || local.h <= 0) return;
    auto emit = [&](Rect l, Rect uv) {
        // Mirroring the rectangle about the pivot mirrors its texture too.
        if (flipX) {
            // Each slice is mirrored about the sprite's pivot, not its own middle, so the slices
            // also trade places. A uv of x = 0.2, width 0.3 becomes x = 0.5, width -0.3, which
            // makes MakeQuad run the texture backwards.
            l.x = -(l.x + l.w);
            uv.x += uv.w;
            uv.w = -uv.w;
        }
        if (flipY) {
            l.y = -(l.y + l.h);
            uv.y += uv.h;
            uv.h = -uv.h;
        }
        sink.Add(MakeQuad(pose, l, uv, tex, c));
    };
    if (drawMode == SpriteDrawMode::Sliced && !sprite->border().Empty()) {
        Rect ls[9], uvs[9];
        int n = SliceSprite(*sprite, local, ls, uvs);
        for (int i = 0; i < n; ++i)
            emit(ls[i], uvs[i]);
        return;
    }
    const Rect& px = sprite->rect();
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    emit(local, {px.x / tw, px.y / th, px.w / tw, px.h / th});
}

}  // namespace eng
