/*
 * Replaces the service center in UI tests: no screen opens and nothing leaves the program. Most
 * operations only add a line to `calls`, and the simple queries return a field or a constant.
 * Listeners for the settings, rating and quit dialogs are kept in fields, so the test decides when
 * the user "answers" by calling them.
 */
#pragma once

#include "service/core/IZeloCenter.h"
#include "service/core/IZeloCenterExtra.h"
#include "service/core/ZeloCenter.h"

#include <string>
#include <vector>

namespace service_ui_test {

// A service center that records each call by name and answers from its
// fields; installed as the center's single instance while it lives.
class RecordingCenter : public service::IZeloCenter, public service::IZeloCenterExtra {
public:
    // Registration is tied to the lifetime, and the destructor clears it without checking who is
    // registered. Keep only one alive at a time, or the first to go unregisters the other.
    RecordingCenter() { service::ZeloCenter::SetThis(this); }
    ~RecordingCenter() override { service::ZeloCenter::SetThis(nullptr); }
    // A copy's destructor would clear the registration while the original is still in use.
    RecordingCenter(const RecordingCenter&) = delete;
    RecordingCenter& operator=(const RecordingCenter&) = delete;

    eng::Behaviour* _sequenceHost() override { return nullptr; }
    bool GetMusic() override { return true; }
    bool GetSound() override { return true; }
    int GetLanguage() override { return language; }
    // Neither listener is called here. A second call replaces both.
    void LoadScenaSetting(service::DL_OnZeloSettingClosed onClosed,
                          service::DL_OnZeloDone onFinish) override {
        calls.push_back("LoadScenaSetting");
        settingClosed = std::move(onClosed);
        settingFinish = std::move(onFinish);
    }
    // Leaves no entry in `calls` and drops its listener, so a caller waiting for data never hears
    // back.
    void GetData(service::DL_OnGetData) override {}
    void ChangeOrientation(int code) override {
        calls.push_back("ChangeOrientation " + std::to_string(code));
    }
    void AddEvents(const std::string&, const std::string&, const std::string&, float) override {}
    void AppQuit() override { calls.push_back("AppQuit"); }
    std::string _urlYourSite() override { return site; }
    // Returns true at once, while the user's answer waits in `answer`. That field is shared with
    // AppQuitTry, so the later call wins.
    bool RateApp(service::DL_OnButtonResponce onResponse) override {
        calls.push_back("RateApp");
        answer = std::move(onResponse);
        return true;
    }
    void RateAppGotoMarket() override { calls.push_back("RateAppGotoMarket"); }
    void OpenSite() override { calls.push_back("OpenSite"); }
    void MoreGames() override { calls.push_back("MoreGames"); }
    // Records only the title; the second argument is ignored.
    void SharedLink(const std::string& title, const std::string&) override {
        calls.push_back("SharedLink " + title);
    }
    void SharedImage(const std::string&, const std::string& imageName,
                     const std::string& imageType) override {
        calls.push_back("SharedImage " + imageName + "." + imageType);
    }
    void CheckPermissionCamera(service::DL_OnButtonResponce) override {}
    void AppQuitTry(service::DL_OnButtonResponce onResponse) override {
        calls.push_back("AppQuitTry");
        answer = std::move(onResponse);
    }

    // In call order. It grows until the test clears it.
    std::vector<std::string> calls;
    std::string site = "https://toygarage.example";
    int language = 10;
    service::DL_OnButtonResponce answer;  // the last rate or quit listener
    service::DL_OnZeloSettingClosed settingClosed;
    service::DL_OnZeloDone settingFinish;
};

}  // namespace service_ui_test
