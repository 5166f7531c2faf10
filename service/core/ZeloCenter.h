#pragma once

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldLoad.h"
#include "service/core/IZeloCenter.h"
#include "service/core/IZeloCenterExtra.h"
#include "service/core/ZeloDelegates.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace service {

class IServiceUi;

// The service center: the one entry point of the service layer and the owner
// of its start-up order. Made once per run from the template
// "Zelo/ZeloCenter" (which also carries the ads settings, the ad unit ids
// and, on a child, the service screens), it survives scene loads and is the
// sequence host of every service component.
//
// Start-up is asynchronous: the caller of Create hears _INSTA once the plugin
// has answered the client identity and the first scenario reply (or its
// fallback) has become rules.
class ZeloCenter : public eng::Behaviour, public IZeloCenter, public IZeloCenterExtra {
public:
    static constexpr const char* kResource = "Zelo/ZeloCenter";
    static constexpr const char* mk_music = "mk_musicZeloSetting";
    static constexpr const char* mk_sound = "mk_soundZeloSetting";

    static void Fields(eng::FieldSet<ZeloCenter>& f);

    // _ALREADY_INSTALLED at once when the center exists; otherwise builds it
    // and answers _INSTA later, on the main thread. A missing template is
    // logged ("ERROR.. 001") and the callback never comes.
    static void Create(DL_OnZeloResult _onZeloResult);
    static IZeloCenter* _this() { return mi_this; }
    static IZeloCenterExtra* _thisExtra() { return dynamic_cast<IZeloCenterExtra*>(mi_this); }
    // The live center object (null before Create, or when a test stands in).
    static ZeloCenter* Instance() { return dynamic_cast<ZeloCenter*>(mi_this); }

    // How Create builds the center: the service layer installs the real one
    // (CreateFromTemplate) when it registers its components; the game's tests
    // put a center of their own in front of it with SetCreator and SetThis.
    using Creator = std::function<void(DL_OnZeloResult)>;
    static void SetThis(IZeloCenter* center) { mi_this = center; }
    static void SetCreator(Creator creator);
    static void SetDefaultCreator(Creator creator);
    // Builds the center from kResource and starts it.
    static void CreateFromTemplate(DL_OnZeloResult _onZeloResult);

    // The start-up (made by Create on the new object).
    void Init(DL_OnZeloResult _onZeloResult);

    eng::Behaviour* _sequenceHost() override { return this; }
    bool GetMusic() override;
    bool GetSound() override;
    int GetLanguage() override;
    void LoadScenaSetting(DL_OnZeloSettingClosed _onZeloSettingClosed,
                          DL_OnZeloDone _onZeloFinish) override;
    void GetData(DL_OnGetData _onGetData) override;
    void ChangeOrientation(int _screenOrientation) override;
    void AddEvents(const std::string& _name, const std::string& _subName, const std::string& _extra,
                   float _value) override;
    void AppQuit() override;

    // The settings screen's switches: true is stored as 0. No explicit save.
    void SetMusic(bool _status);
    void SetSound(bool _status);

    std::string _urlYourSite() override { return m_urlYourSite; }
    bool RateApp(DL_OnButtonResponce _onButtonResponce) override;
    void RateAppGotoMarket() override;
    void OpenSite() override;
    void MoreGames() override;
    void SharedLink(const std::string& /*_title*/, const std::string& /*_link*/) override {}
    void SharedImage(const std::string& /*_titleOrUrl*/, const std::string& /*_imageName*/,
                     const std::string& /*_imageType*/) override {}
    void CheckPermissionCamera(DL_OnButtonResponce /*_onButtonResponce*/) override {}
    void AppQuitTry(DL_OnButtonResponce _onButtonResponce) override;

    // The end of the scenario manager's first update.
    void OnOrvantInitFirst();

    bool isStarted() const { return m_isStarted; }
    bool m_isEventsActive = false;

    // Editor-set values.
    std::string m_eventsUID;
    std::string m_developerName;
    std::string m_urlYourSite;

protected:
    void OnRemove() override;
    void OnPause(bool paused) override;

private:
    bool GetSwitch(const char* key);
    // Opens a store or site URL when it is one; logs and ignores anything else.
    void OpenUrl(const std::string& url, std::string_view what);

    inline static IZeloCenter* mi_this = nullptr;

    DL_OnZeloResult mDL_onZeloResult;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    IServiceUi* mi_serviceUi = nullptr;
    bool m_isStarted = false;
};

}  // namespace service
