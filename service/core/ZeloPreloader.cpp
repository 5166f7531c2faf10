/*
 * Starts the service center from the first scene and moves on to the next scene once it answers.
 * Start calls ZeloStarting, whose answer reaches OnZeloInsta; any result but _ERROR leads to
 * LoadNextScena, while _ERROR starts a timed retry. Update only turns the indicator meanwhile.
 */
#include "service/core/ZeloPreloader.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "service/core/ZeloCenter.h"
#include "service/ui/IFader.h"

namespace service {

void ZeloPreloader::Fields(eng::FieldSet<ZeloPreloader>& f) {
    f.Add("mt_indicator", &ZeloPreloader::mt_indicator)
        .Add("m_indicatorSpeed", &ZeloPreloader::m_indicatorSpeed)
        .Add("m_sceneIndex", &ZeloPreloader::m_sceneIndex);
}

void ZeloPreloader::Start() {
    // Back in the first scene with the service running: nothing to do.
    if (ZeloCenter::_this()) {
        gameObject().SetActive(false);
        return;
    }
    ZeloStarting();
}

void ZeloPreloader::Update() {
    if (mt_indicator)
        mt_indicator->SetLocalEulerZ(mt_indicator->localEulerZ() +
                                     m_indicatorSpeed * eng::Time::deltaTime());
}

void ZeloPreloader::OnRemove() {
    m_alive.reset();
}

void ZeloPreloader::ZeloStarting() {
    // The answer may come at once or much later, so `this` is used only while the token that
    // OnRemove expires is still alive.
    ZeloCenter::Create([alive = std::weak_ptr<int>(m_alive), this](EZeloResult _eZeloResult) {
        if (!alive.expired()) OnZeloInsta(_eZeloResult);
    });
}

void ZeloPreloader::OnZeloInsta(EZeloResult _eZeloResult) {
    if (_eZeloResult != EZeloResult::_ERROR) {
        LoadNextScena();
        return;
    }
    eng::Log::Error(
        "FramePreloader: OnZeloInsta: _eZeloResult = _ERROR : attempt to enter the game");
    // The wait is passed before the increment: the first failure waits 1 s and leaves 2 for the
    // next. The field is static, so a later preloader carries on from the grown value.
    StartSequence(IERestart(m_timeReStart), "IERestart");
    m_timeReStart += 1;
}

eng::Sequence ZeloPreloader::IERestart(float seconds) {
    co_await eng::WaitSeconds{seconds};
    ZeloStarting();
}

void ZeloPreloader::LoadNextScena() {
    if (m_isLoadingNext) return;  // one scene change
    m_isLoadingNext = true;
    // Copied to a local because the fader's callback may run after this object is gone.
    const int scene = m_sceneIndex;
    IFader* fader = IFader::_this();
    if (!fader) {
        eng::Log::Error("ZeloPreloader: LoadNextScena: ERROR : no service fader; loading now");
        engine().LoadScene(scene);
        return;
    }
    // The fader outlives this scene; the engine is looked up when it is black.
    fader->StartingTo50([scene] {
        if (eng::Engine* engine = eng::Engine::TryGet()) engine->LoadScene(scene);
    });
}

}  // namespace service
