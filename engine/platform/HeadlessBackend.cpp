#include "engine/platform/HeadlessBackend.h"

#include "engine/core/Engine.h"

namespace eng {

HeadlessBackend::HeadlessBackend(Engine& engine, const AppOptions& options)
    : dt_(options.dt),
      target_(engine.screen().width, engine.screen().height),
      render_(engine, target_.renderer()),
      screenshots_(options.screenshots) {
    // Hundreds of frames pass in a real second: one durable save (two
    // fsyncs) per coin would be most of the run.
    engine.prefs().SetMinSaveSpacing(Prefs::kHeadlessSaveSpacing);
    if (options.drawEveryFrame) return;
    // Nothing looks at an unsaved frame, so it is not drawn (see
    // RenderSystem::SetDrawFilter).
    render_.SetDrawFilter([this, &engine] {
        return engine.screenshotRequested() || screenshots_.Wants(engine.clock().FrameCount());
    });
}

bool HeadlessBackend::PumpEvents(Engine& engine) {
    const Screen& s = engine.screen();
    if (s.width != target_.width() || s.height != target_.height()) {
        render_.SetRenderer(nullptr);
        target_.Resize(s.width, s.height);
        render_.SetRenderer(target_.renderer());
    }
    return true;
}

void HeadlessBackend::EndFrame(Engine& engine) {
    screenshots_.Take(engine.clock().FrameCount(), render_);
    for (const std::string& path : engine.TakeScreenshotRequests())
        render_.SaveScreenshot(path);
}

}  // namespace eng
