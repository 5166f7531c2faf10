/*
 * Takes the ZeloCenter slot when it is free and answers requests for settings, sound switches and
 * quitting. LoadScenaSetting and AppQuitTry pass their callbacks to Layouts when it is present;
 * otherwise they start a sequence that calls them on later frames.
 */
#include "service/standin/StandinCenter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "service/core/ZeloCenter.h"
#include "service/ui/Layouts.h"

namespace service::standin {

void StandinCenter::OnCreate() {
    if (!ZeloCenter::_this()) ZeloCenter::SetThis(this);
}

void StandinCenter::OnRemove() {
    // An instance that never got the slot must not clear it for the one that holds it.
    if (ZeloCenter::_this() == this) ZeloCenter::SetThis(nullptr);
}

// A stored 0 means on. A missing key is written as 0 first, so a switch starts on, and any other
// value reads as off.
bool StandinCenter::f_GetSwitch(const char* key) {
    auto& prefs = engine().prefs();
    if (!prefs.HasKey(key)) prefs.SetInt(key, 0);
    return prefs.GetInt(key) == 0;
}

bool StandinCenter::GetMusic() {
    return f_GetSwitch(mk_music);
}
bool StandinCenter::GetSound() {
    return f_GetSwitch(mk_sound);
}

void StandinCenter::LoadScenaSetting(DL_OnZeloSettingClosed _onZeloSettingClosed,
                                     DL_OnZeloDone _onZeloFinish) {
    if (auto* layouts = dynamic_cast<Layouts*>(Layouts::_this())) {
        layouts->LoadScenaSetting(std::move(_onZeloSettingClosed), std::move(_onZeloFinish));
        return;
    }
    eng::Log::Info("StandinCenter: LoadScenaSetting: no service UI; closing at once");
    // The branch above returns after moving the callbacks, so they are still intact here.
    StartSequence(IESetting(std::move(_onZeloSettingClosed), std::move(_onZeloFinish)),
                  "IESetting");
}

// The callbacks are taken by value so that they live in the coroutine across the waits; references
// could dangle by then. The order is onClosed(false), onClosed(true), onFinish, with a frame
// before each.
eng::Sequence StandinCenter::IESetting(DL_OnZeloSettingClosed onClosed, DL_OnZeloDone onFinish) {
    co_await eng::WaitFrame{};
    if (onClosed) onClosed(false);
    co_await eng::WaitFrame{};
    if (onClosed) onClosed(true);
    co_await eng::WaitFrame{};
    if (onFinish) onFinish();
}

void StandinCenter::AppQuitTry(DL_OnButtonResponce _onButtonResponce) {
    ++m_quitTries;
    if (auto* layouts = dynamic_cast<Layouts*>(Layouts::_this())) {
        layouts->AppQuitTry(std::move(_onButtonResponce));
        return;
    }
    eng::Log::Info("StandinCenter: AppQuitTry: no quit dialog yet; answering " +
                   std::to_string(static_cast<int>(m_quitAnswer)));
    StartSequence(IEQuitTry(std::move(_onButtonResponce)), "IEQuitTry");
}

eng::Sequence StandinCenter::IEQuitTry(DL_OnButtonResponce onResponse) {
    co_await eng::WaitFrame{};
    // Read after the wait, so a change to m_quitAnswer during that frame still counts.
    if (onResponse) onResponse(m_quitAnswer);
}

void StandinCenter::AppQuit() {
    eng::Log::Info("StandinCenter: AppQuit");
    engine().platform().Quit();
    engine().RequestQuit();
}

}  // namespace service::standin
