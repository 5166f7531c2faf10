/*
 * Loads an interstitial's icon and then its screen picture, and shows them through the shared
 * interstitial layout with kTimeShow as the closing delay.
 */
#include "service/ads/LoaderInterstitial.h"

#include "service/ads/AdLayouts.h"

namespace service {

void LoaderInterstitial::Load(EAdNetworkType::E, const RuleCrossData* _ruleCrossData, int) {
    if (!Begin(_ruleCrossData)) return;
    // The icon path is required here: unlike the banner, a creative with only a screen picture
    // fails with kNoPath.
    if (m_ruleCrossData._urlIcon().empty()) return Fail(kNoPath, kNoPathMessage);
    LoadIconThenScreen();
}

void LoaderInterstitial::Show() {
    ILayoutInterstitial* layout = AdLayouts::Interstitial();
    if (!layout) return FailShowLater("no interstitial layout");
    layout->Show(mi_onLoaderAdUnit, mi_onClientAdUnit, m_ruleCrossData._urlClick(), kTimeShow);
}

void LoaderInterstitial::Hide() {
    if (ILayoutInterstitial* layout = AdLayouts::Interstitial()) layout->Hide();
}

void LoaderInterstitial::Destroy() {
    LoaderAdUnit::Destroy();
    if (ILayoutInterstitial* layout = AdLayouts::Interstitial()) layout->Destroy();
}

}  // namespace service
