#pragma once

#include "engine/core/Behaviour.h"
#include "service/core/EButtonResponse.h"
#include "service/core/IZeloCenter.h"
#include "service/core/IZeloCenterExtra.h"

#include <string>

namespace service::standin {

// Stands in for the service center until the real one exists: keeps the music
// and sound switches in the preferences under the center's keys, opens the
// service UI's settings entry (without a service UI the settings answer on
// the next frames), opens the service UI's quit dialog (without a service UI
// it answers `m_quitAnswer` on the next frame), and
// quits through the platform.
class StandinCenter : public eng::Behaviour, public IZeloCenter, public IZeloCenterExtra {
public:
    static constexpr const char* mk_music = "mk_musicZeloSetting";
    static constexpr const char* mk_sound = "mk_soundZeloSetting";

    // What the quit try answers without a service UI: "later", so a tap on quit never
    // ends a child's game without a real dialog.
    EButtonResponse m_quitAnswer = EButtonResponse::_LAITER;

    bool GetMusic() override;
    bool GetSound() override;
    void LoadScenaSetting(DL_OnZeloSettingClosed _onZeloSettingClosed,
                          DL_OnZeloDone _onZeloFinish) override;
    void AppQuit() override;
    void AppQuitTry(DL_OnButtonResponce _onButtonResponce) override;

    int quitTries() const { return m_quitTries; }

protected:
    void OnCreate() override;
    void OnRemove() override;

private:
    bool f_GetSwitch(const char* key);
    eng::Sequence IESetting(DL_OnZeloSettingClosed onClosed, DL_OnZeloDone onFinish);
    eng::Sequence IEQuitTry(DL_OnButtonResponce onResponse);

    int m_quitTries = 0;
};

}  // namespace service::standin
