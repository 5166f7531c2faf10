/*
 * Writes one log line for each banner or panel shown or hidden, and keeps no state of its own.
 * Both show calls build their line through the same helper, so banners and full-screen ads read
 * alike in the log.
 */
#include "service/core/desktop/LogAdPresenter.h"

#include "engine/core/Log.h"

#include <string>

namespace service {

namespace {

// The casts drop the fraction, so a strip 691.2 wide and 129.6 high is logged as "size 691x129".
// The close button is left out, and any kind other than the first two reads as a rewarded ad.
std::string Describe(const DesktopAdView& view) {
    const char* kind = view.kind == DesktopAdView::Kind::Banner         ? "banner"
                       : view.kind == DesktopAdView::Kind::Interstitial ? "interstitial"
                                                                        : "rewarded ad";
    auto n = [](float v) { return std::to_string(static_cast<int>(v)); };
    return std::string(kind) + " " + std::string(EAdNetworkType::GetMemberName(view.network)) +
           " price " + std::to_string(view.price) + (view.isTesting ? " (test)" : "") + " at " +
           n(view.rect.x) + "," + n(view.rect.y) + " size " + n(view.rect.w) + "x" + n(view.rect.h);
}

}  // namespace

void LogAdPresenter::ShowBanner(const DesktopAdView& view) {
    eng::Log::Info("DesktopPlugin: on screen: " + Describe(view));
}

void LogAdPresenter::HideBanner() {
    eng::Log::Info("DesktopPlugin: banner off screen");
}

void LogAdPresenter::ShowPanel(const DesktopAdView& view) {
    eng::Log::Info("DesktopPlugin: on screen: " + Describe(view));
}

void LogAdPresenter::HidePanel() {
    eng::Log::Info("DesktopPlugin: full-screen ad closed");
}

}  // namespace service
