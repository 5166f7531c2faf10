/*
 * Loads a rewarded ad in two stages, pictures first and then the clip, and reports it ready when
 * both are in. The OnLoadedDone override marks the end of the first stage and starts the clip
 * download; OnLoadVideoClip ends the second.
 */
#include "service/ads/LoaderReward.h"

#include "service/ads/AdLayouts.h"

#include <utility>

namespace service {

void LoaderReward::Load(EAdNetworkType::E, const RuleCrossData* _ruleCrossData, int) {
    m_videoClip.reset();
    if (!Begin(_ruleCrossData)) return;
    if (m_ruleCrossData._urlIcon().empty()) return Fail(kNoPath, kNoPathMessage);
    LoadIconThenScreen();
}

void LoaderReward::OnLoadedDone() {
    Download(_domenUrlVideo(), m_ruleCrossData._urlVideo(),
             [this](std::shared_ptr<eng::Texture> clip) { OnLoadVideoClip(std::move(clip)); });
}

void LoaderReward::OnLoadVideoClip(std::shared_ptr<eng::Texture> clip) {
    // Without the clip the whole load fails, although the pictures have arrived.
    if (!clip) return Fail(kScreenOnlyFailed, kScreenOnlyFailedMessage);
    m_videoClip = std::move(clip);
    // The base version is named on purpose: the override would start the clip download again.
    LoaderAdUnit::OnLoadedDone();
}

void LoaderReward::Show() {
    ILayoutInterstitial* layout = AdLayouts::Reward();
    if (!layout) return FailShowLater("no reward layout");
    layout->Show(mi_onLoaderAdUnit, mi_onClientAdUnit, m_ruleCrossData._urlClick(), kTimeShow);
}

void LoaderReward::Hide() {
    if (ILayoutInterstitial* layout = AdLayouts::Reward()) layout->Hide();
}

void LoaderReward::Destroy() {
    LoaderAdUnit::Destroy();
    m_videoClip.reset();
    if (ILayoutInterstitial* layout = AdLayouts::Reward()) layout->Destroy();
}

}  // namespace service
