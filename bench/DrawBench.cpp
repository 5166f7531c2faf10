// Drawing a full 1280 x 720 screen headless: 500 sprites and 50 texts.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using testing_support::TestEngine;

struct Screenful {
    TestEngine e{{{}, {}, 1280, 720}};
    eng::OffscreenTarget target{1280, 720};
    eng::RenderSystem render{*e, target.renderer()};
    std::vector<eng::TextMesh*> texts;

    // `rotatedShare` of the sprites are turned (drawn as triangles, not copies);
    // `interleave` gives neighbours in draw order different textures.
    Screenful(float rotatedShare, bool interleave) {
        auto* cam = e->CreateObject("Camera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>()->orthographicSize = 5;
        const char* shapes[] = {"Builtin/Circle", "Builtin/RoundedRect", "Builtin/Square"};
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> x(-8.5f, 8.5f), y(-4.8f, 4.8f), u(0, 1);
        for (int i = 0; i < 500; ++i) {
            auto* o = e->CreateObject("S" + std::to_string(i));
            o->transform().SetPosition({x(rng), y(rng), 0});
            o->transform().SetLocalScale({0.4f + u(rng), 0.4f + u(rng), 1});
            if (u(rng) < rotatedShare) o->transform().SetLocalEulerZ(u(rng) * 360);
            auto* r = o->AddComponent<eng::SpriteRenderer>();
            int shape = interleave ? i % 3 : i * 3 / 500;
            r->sprite = e->graphics().LoadSprite(shapes[shape]);
            r->color = {u(rng), u(rng), u(rng), 0.6f + 0.4f * u(rng)};
            r->sortingOrder = i;
        }
        for (int i = 0; i < 50; ++i) {
            auto* o = e->CreateObject("T" + std::to_string(i));
            o->transform().SetPosition({x(rng), y(rng), -1});
            auto* t = o->AddComponent<eng::TextMesh>();
            t->text = "Score " + std::to_string(i * 37) + " Привет";
            t->fontSize = 32;
            t->characterSize = 0.1f;
            t->anchor = eng::TextAnchor::MiddleCenter;
            t->sortingOrder = 1000;
            texts.push_back(t);
        }
        e.Step();  // uploads and text rasters happen once, before timing
    }
};

void Report(benchmark::State& state, const eng::RenderSystem& render) {
    state.counters["batches"] = render.stats().batches;
    state.counters["quads"] = render.stats().quads;
}

// Everything upright: SDL copies each quad as a rectangle.
void BM_Draw500SpritesAnd50Texts(benchmark::State& state) {
    Screenful s(0, false);
    for (auto _ : state)
        s.render.Draw();
    Report(state, s.render);
}
BENCHMARK(BM_Draw500SpritesAnd50Texts)->Unit(benchmark::kMillisecond);

// A fifth of the sprites rotated, textures interleaved (a batch per sprite).
void BM_Draw500SpritesAnd50TextsRotatedInterleaved(benchmark::State& state) {
    Screenful s(0.2f, true);
    for (auto _ : state)
        s.render.Draw();
    Report(state, s.render);
}
BENCHMARK(BM_Draw500SpritesAnd50TextsRotatedInterleaved)->Unit(benchmark::kMillisecond);

// The whole engine frame, with every text changing every frame (counters).
void BM_FrameWith50TextsChangingEveryFrame(benchmark::State& state) {
    Screenful s(0, false);
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (auto* t : s.texts)
            t->text = "Score " + std::to_string(n);
        s.e.Step();
    }
    Report(state, s.render);
}
BENCHMARK(BM_FrameWith50TextsChangingEveryFrame)->Unit(benchmark::kMillisecond);

}  // namespace
