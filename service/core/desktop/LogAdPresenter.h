#pragma once

#include "service/core/desktop/IDesktopAdPresenter.h"

namespace service {

// Puts the desktop plugin's ads in the log instead of on screen.
class LogAdPresenter final : public IDesktopAdPresenter {
public:
    void ShowBanner(const DesktopAdView& view) override;
    void HideBanner() override;
    void ShowPanel(const DesktopAdView& view) override;
    void UpdatePanel(float /*rewardSecondsLeft*/) override {}
    void HidePanel() override;
    bool interactive() const override { return false; }
};

}  // namespace service
