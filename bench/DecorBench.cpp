#include "BenchGameScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "game/cars/C_CarController.h"
#include "game/core/C_GameMananger.h"
#include "game/core/C_UI.h"
#include "game/decor/C_Draw.h"
#include "game/decor/CanvasPainter.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The first car's paintable art on a canvas of its own, screen pixels 1:1.
struct CarCanvas {
    std::shared_ptr<eng::Texture> art =
        eng::Texture::LoadFile(TG_BENCH_ASSETS_DIR "/resources/Cars/Car_0/Paint.png");
    std::shared_ptr<eng::Texture> canvas;
    game::CanvasPainter painter;

    CarCanvas() {
        canvas = std::make_shared<eng::Texture>(eng::TextureDef{art->width(), art->height()});
        painter.initPaint({0.9f, 0.27f, 0.23f, 1}, 48, 5, 0.9f);
        painter.addBitmap({canvas, art, [h = art->height()](eng::Vec2 s) {
                               return eng::Vec2{s.x, h - s.y};
                           }});
    }
};

// One frame's segment a drag, 20 canvas pixels, back and forth across the body.
void DragAcross(CarCanvas& c, benchmark::State& state) {
    c.painter.touchDown(60, 140);
    float x = 60, dx = 20;
    for (auto _ : state) {
        x += dx;
        if (x > 340 || x < 60) dx = -dx;
        c.painter.touchDragg(x, 140);
    }
    benchmark::DoNotOptimize(c.canvas->pixels().data());
}

// A stroke segment into the car's texture: a 48 pixel wide round stroke.
void BM_CanvasStrokeSegment(benchmark::State& state) {
    CarCanvas c;
    c.painter.setColor({0.18f, 0.44f, 0.88f, 1}, false);
    DragAcross(c, state);
}
BENCHMARK(BM_CanvasStrokeSegment)->Unit(benchmark::kMicrosecond);

// The same with an ornament stamped along it (128 px art fitted into 48 px).
void BM_CanvasStampSegment(benchmark::State& state) {
    CarCanvas c;
    c.painter.setObstraction(
        eng::Texture::LoadFile(TG_BENCH_ASSETS_DIR "/resources/Decor/Ornament_0.png"), 48);
    DragAcross(c, state);
}
BENCHMARK(BM_CanvasStampSegment)->Unit(benchmark::kMicrosecond);

// A fresh start of the canvas ("initPaint" on an attached canvas).
void BM_CanvasFreshStart(benchmark::State& state) {
    CarCanvas c;
    for (auto _ : state)
        c.painter.initPaint({0.9f, 0.27f, 0.23f, 1}, 48, 5, 0.9f);
    benchmark::DoNotOptimize(c.canvas->pixels().data());
}
BENCHMARK(BM_CanvasFreshStart)->Unit(benchmark::kMicrosecond);

// A whole drawn frame of the decor level at 1280 x 720 with the paint tool
// open: the brush resting (0), or painting (1): the drag, the stroke, the
// canvas upload and the drawing.
void BM_DecorPaintingFrame(benchmark::State& state) {
    bench_support::BenchGameScene g;
    testing_support::TestEngine& e = g.e;
    eng::OffscreenTarget target{1280, 720};
    eng::RenderSystem render{*e, target.renderer()};
    game::C_UI::mc_this->m_clik = false;
    game::C_GameMananger::mc_this->f_ChoiseLevel(5);
    e.Steps(240);
    game::C_UI::mc_this->f_Clik(game::E_Button::paint);
    e.Steps(120);
    game::C_Draw* brush = game::C_Draw::mc_this;
    if (!brush || !brush->drawPlagin) state.SkipWithError("no brush");
    eng::Vec2 at{640, 300};
    float dx = 12;
    e->input().QueueTouch(
        {0, eng::TouchPhase::Began,
         e->graphics().MainCamera()->WorldToScreenPoint(brush->transform().position()).xy()});
    e.Step();
    const bool painting = state.range(0) != 0;
    if (!painting) e->input().QueueTouch({0, eng::TouchPhase::Ended, at});
    for (auto _ : state) {
        at.x += dx;
        if (at.x > 760 || at.x < 520) dx = -dx;
        if (painting) e->input().QueueTouch({0, eng::TouchPhase::Moved, at});
        e->Step(16667);
    }
}
BENCHMARK(BM_DecorPaintingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
