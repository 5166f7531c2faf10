#pragma once

#include "service/ads/IDizoRiz.h"
#include "service/core/IZeloCenter.h"
#include "service/core/IZeloCenterExtra.h"
#include "service/ui/IFader.h"
#include "support/NullDizoRiz.h"

#include <string>
#include <vector>

namespace testing_support {

// How the fake center answers ZeloCenter::Create. Real: no fake at all, the
// real service layer starts from the template, offline ("--server off": every
// request fails on the next frame) with the desktop plugin.
enum class CenterAnswer { Present, Insta, AlreadyInstalled, Error, Never, Real };

// The service layer as the game sees it, with every answer under the test's
// control. Installs itself on construction (the center only once Create is
// answered, unless Present) and clears every slot on destruction.
class FakeService {
public:
    class Center : public service::IZeloCenter, public service::IZeloCenterExtra {
    public:
        explicit Center(FakeService& owner) : owner_(owner) {}
        eng::Behaviour* _sequenceHost() override { return nullptr; }
        bool GetMusic() override { return music; }
        bool GetSound() override { return sound; }
        int GetLanguage() override { return 0; }
        void LoadScenaSetting(service::DL_OnZeloSettingClosed onClosed,
                              service::DL_OnZeloDone onFinish) override;
        void GetData(service::DL_OnGetData /*onGetData*/) override {}
        void ChangeOrientation(int /*orientation*/) override {}
        void AddEvents(const std::string& /*name*/, const std::string& /*subName*/,
                       const std::string& /*extra*/, float /*value*/) override {}
        void AppQuit() override;
        std::string _urlYourSite() override { return {}; }
        bool RateApp(service::DL_OnButtonResponce /*onResponse*/) override { return false; }
        void RateAppGotoMarket() override {}
        void OpenSite() override {}
        void MoreGames() override {}
        void SharedLink(const std::string& /*title*/, const std::string& /*link*/) override {}
        void SharedImage(const std::string& /*titleOrUrl*/, const std::string& /*imageName*/,
                         const std::string& /*imageType*/) override {}
        void CheckPermissionCamera(service::DL_OnButtonResponce /*onResponse*/) override {}
        void AppQuitTry(service::DL_OnButtonResponce onResponse) override;

        bool music = true;
        bool sound = true;
        service::DL_OnZeloSettingClosed settingClosed;
        service::DL_OnZeloDone settingFinish;
        service::DL_OnButtonResponce quitAnswer;
        int quitTries = 0;
        int appQuits = 0;

    private:
        FakeService& owner_;
    };

    class Fader : public service::IFader {
    public:
        explicit Fader(FakeService& owner) : owner_(owner) {}
        void StartingTo50(service::OnFader onFader50) override;
        void StartingFrom50(service::OnFader onFader100) override;
        // The game only fades in; the other fades are not its business.
        void StartingTo100(service::OnFader, service::OnFader) override {}
        void BlackToTransparent(service::OnFader) override {}
        service::OnFader pending;

    private:
        FakeService& owner_;
    };

    class Ads : public testing_support::NullDizoRiz {
    public:
        explicit Ads(FakeService& owner) : owner_(owner) {}
        bool BannerShow() override;
        void BannerSetFon(bool isShow) override;
        void InterstitialShow(service::DL_OnInterstitialBeforeShow beforeShow,
                              service::DL_OnInterstitialClosed closed) override;
        bool bannerShown = true;
        bool fon = false;
        // false: the closed callback comes at once (interstitials off).
        bool holdInterstitial = false;
        int interstitials = 0;
        service::DL_OnInterstitialBeforeShow beforeShow;
        service::DL_OnInterstitialClosed closed;

    private:
        FakeService& owner_;
    };

    explicit FakeService(CenterAnswer answer = CenterAnswer::Present);
    ~FakeService();
    // What every real run of the tests talks to: nothing.
    static constexpr const char* kNoServer = "off";
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    Center center{*this};
    Fader fader{*this};
    Ads ads{*this};
    // Every call the game made, in order ("StartingFrom50", "BannerShow" ...),
    // also written to *sink when set.
    std::vector<std::string> calls;
    std::vector<std::string>* sink = nullptr;
    void Record(const std::string& call);
    int creates = 0;

private:
    CenterAnswer answer_;
};

}  // namespace testing_support
