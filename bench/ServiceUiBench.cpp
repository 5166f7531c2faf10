#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "service/ServiceComponents.h"
#include "service/ui/FrameLegal.h"
#include "service/ui/Layouts.h"
#include "support/TestEngine.h"

#include <benchmark/benchmark.h>

namespace {

// The real service UI under a center, the legal page on its own under the
// service camera, the terms of use open.
struct LegalPage {
    explicit LegalPage(int width = 720, int height = 1280)
        : e(testing_support::TestEngineDef{TG_BENCH_ASSETS_DIR, {}, width, height}) {
        service::RegisterServiceComponents(e->registry());
        eng::GameObject* center = e->CreateObject("ZeloCenter");
        center->transform().SetPosition({0, 10, 0});
        layouts = service::Layouts::CreateOn(*center);
        legal = service::FrameLegal::Create(&layouts->mc_camera->transform(), 4);
        layouts->AddFrameSetOrientation(legal);
        legal->Show();
        details = legal->mc_frameLegalDetails;
        details->SetType(service::EButtonSettings::_TERMS_OF_USE);
        details->Show();
        e.Steps(90, 0.01);
    }
    eng::Vec2 Screen(float y) const {
        const eng::Vec3 cam = layouts->mc_camera->transform().position();
        return layouts->mc_camera->WorldToScreenPoint({cam.x, cam.y + y, 0}).xy();
    }

    testing_support::TestEngine e;
    service::Layouts* layouts = nullptr;
    service::FrameLegal* legal = nullptr;
    service::FrameLegalDetails* details = nullptr;
};

// Loading a legal document: its text read, wrapped and measured, the link
// placed under it (a tap on the list in portrait).
void BM_LegalTextLoad(benchmark::State& state) {
    LegalPage page;
    bool terms = false;
    for (auto _ : state) {
        terms = !terms;
        page.details->SetType(terms ? service::EButtonSettings::_TERMS_OF_USE
                                    : service::EButtonSettings::_PRIVACY_POLISY);
    }
}
BENCHMARK(BM_LegalTextLoad);

// One frame of a finger dragging the open terms of use up and down.
void BM_LegalTextDragFrame(benchmark::State& state) {
    LegalPage page;
    page.e->input().QueueTouch({0, eng::TouchPhase::Began, page.Screen(-0.5f)});
    page.e.Step(0.01);
    float y = -0.5f, dy = 0.02f;
    for (auto _ : state) {
        y += dy;
        if (y > 0.8f || y < -0.8f) dy = -dy;
        page.e->input().QueueTouch({0, eng::TouchPhase::Moved, page.Screen(y)});
        page.e.Step(0.01);
    }
}
BENCHMARK(BM_LegalTextDragFrame);

}  // namespace
