/*
 * Stands in for the center, the fader and the ads, and writes down the calls the game makes to
 * them. Some answers come at once, while others are kept as callbacks for the test to fire when it
 * wants the game to go on. The constructor puts the fakes into the static slots according to the
 * chosen answer, and the destructor takes them out again, so the object must live as long as the
 * game uses those slots.
 */
#include "game/support/FakeService.h"

#include "engine/core/Engine.h"
#include "service/core/ZeloCenter.h"
#include "service/net/NetSettings.h"

namespace testing_support {

void FakeService::Center::LoadScenaSetting(service::DL_OnZeloSettingClosed onClosed,
                                           service::DL_OnZeloDone onFinish) {
    owner_.Record("LoadScenaSetting");
    // Nothing is answered here: the settings stay open for the game until the test calls the
    // stored callbacks.
    settingClosed = std::move(onClosed);
    settingFinish = std::move(onFinish);
}

void FakeService::Center::AppQuit() {
    owner_.Record("AppQuit");
    ++appQuits;
}

void FakeService::Center::AppQuitTry(service::DL_OnButtonResponce onResponse) {
    owner_.Record("AppQuitTry");
    ++quitTries;
    quitAnswer = std::move(onResponse);
}

// The preloader's fade to black: over at once, so scene 1 follows on the
// frame of the center's answer.
void FakeService::Fader::StartingTo50(service::OnFader onFader50) {
    owner_.Record("StartingTo50");
    if (onFader50) onFader50();
}

void FakeService::Fader::StartingFrom50(service::OnFader onFader100) {
    owner_.Record("StartingFrom50");
    // The fade-in has no length of its own; it ends when the test calls pending.
    pending = std::move(onFader100);
}

bool FakeService::Ads::BannerShow() {
    owner_.Record("BannerShow");
    return bannerShown;
}

void FakeService::Ads::BannerSetFon(bool isShow) {
    owner_.Record(isShow ? "BannerSetFon(true)" : "BannerSetFon(false)");
    fon = isShow;
}

void FakeService::Ads::InterstitialShow(service::DL_OnInterstitialBeforeShow onBefore,
                                        service::DL_OnInterstitialClosed onClosed) {
    owner_.Record("InterstitialShow");
    ++interstitials;
    // Without the hold, the ad is closed inside this call and onBefore is not run. With it, both
    // callbacks wait for the test.
    if (!holdInterstitial) {
        if (onClosed) onClosed(service::EAdUnitStatus::_NOT_USED);
        return;
    }
    beforeShow = std::move(onBefore);
    closed = std::move(onClosed);
}

void FakeService::Record(const std::string& call) {
    calls.push_back(call);
    if (sink) sink->push_back(call);
}

FakeService::FakeService(CenterAnswer answer) : answer_(answer) {
    // Real leaves the three slots alone and only sets the server override.
    if (answer == CenterAnswer::Real) {
        service::NetSettings::SetServerOverride(kNoServer);
        return;
    }
    service::IFader::SetThis(&fader);
    service::IDizoRiz::SetThis(&ads);
    if (answer == CenterAnswer::Present) {
        service::ZeloCenter::SetThis(&center);
        // The center is already in its slot, so no creator is needed and creates stays 0.
        service::ZeloCenter::SetCreator(nullptr);
        return;
    }
    service::ZeloCenter::SetThis(nullptr);
    service::ZeloCenter::SetCreator([this](service::DL_OnZeloResult onResult) {
        ++creates;
        // Never counts the request and then drops onResult, which leaves the caller waiting. Error
        // does answer, but with no center in the slot.
        if (answer_ == CenterAnswer::Never) return;
        if (answer_ != CenterAnswer::Error) service::ZeloCenter::SetThis(&center);
        auto result = answer_ == CenterAnswer::Insta ? service::EZeloResult::_INSTA
                      : answer_ == CenterAnswer::AlreadyInstalled
                          ? service::EZeloResult::_ALREADY_INSTALLED
                          : service::EZeloResult::_ERROR;
        // Answered later, on the main thread, as the real center does.
        eng::Engine::Get().mainThreadQueue().Post([onResult, result] { onResult(result); });
    });
}

FakeService::~FakeService() {
    if (answer_ == CenterAnswer::Real) service::NetSettings::SetServerOverride("");
    // Each slot is cleared only if it still holds this object's fake; one that was set to
    // something else meanwhile is left as it is.
    if (service::ZeloCenter::_this() == &center) service::ZeloCenter::SetThis(nullptr);
    if (service::IFader::_this() == &fader) service::IFader::SetThis(nullptr);
    if (service::IDizoRiz::_this() == &ads) service::IDizoRiz::SetThis(nullptr);
    service::ZeloCenter::SetCreator(nullptr);
}

}  // namespace testing_support
