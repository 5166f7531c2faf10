/*
 * Loads a banner as an icon followed by a screen picture, or as a screen picture alone when the
 * creative has no icon path, and passes showing and hiding on to the shared banner layout. Both
 * ways of loading meet in OnLoadedDone, which arms the one OnShowing report that the next Show
 * makes.
 */
#include "service/ads/LoaderBanner.h"

#include "service/ads/AdLayouts.h"
#include "service/ads/IOnClientAdUnit.h"

#include <utility>

namespace service {

void LoaderBanner::Load(EAdNetworkType::E, const RuleCrossData* _ruleCrossData, int) {
    // Dropped before Begin can refuse, so neither a failed load nor an icon creative leaves the
    // previous picture in GetScreenOnly.
    m_screenOnly.reset();
    if (!Begin(_ruleCrossData)) return;
    if (!m_ruleCrossData._urlIcon().empty()) return LoadIconThenScreen();
    if (!m_ruleCrossData._urlScreen().empty()) {
        Download(_domenUrlImage(), m_ruleCrossData._urlScreen(),
                 [this](std::shared_ptr<eng::Texture> t) { OnLoadScreenOnly(std::move(t)); });
        return;
    }
    Fail(kNoPath, kNoPathMessage);
}

void LoaderBanner::OnLoadScreenOnly(std::shared_ptr<eng::Texture> texture) {
    if (!texture) return Fail(kScreenOnlyFailed, kScreenOnlyFailedMessage);
    m_screenOnly = std::move(texture);
    OnLoadedDone();
}

void LoaderBanner::OnLoadedDone() {
    // Set before the base call, so a Show made from within it would already count as the first.
    m_isFirstShowAfterLoading = true;
    LoaderAdUnit::OnLoadedDone();
}

void LoaderBanner::SetGravity(EGravity gravity) {
    if (ILayoutBanner* layout = AdLayouts::Banner()) layout->SetGravity(gravity);
}

void LoaderBanner::Show() {
    ILayoutBanner* layout = AdLayouts::Banner();
    if (!layout) return FailShowLater("no banner layout");
    layout->Show(mi_onLoaderAdUnit, mi_onClientAdUnit, m_ruleCrossData._urlClick());
    // Showing the banner again after a Hide reports nothing until another load is done.
    if (m_isFirstShowAfterLoading) {
        m_isFirstShowAfterLoading = false;
        if (mi_onClientAdUnit) mi_onClientAdUnit->OnShowing();
    }
}

void LoaderBanner::Hide() {
    if (ILayoutBanner* layout = AdLayouts::Banner()) layout->Hide();
}

void LoaderBanner::Destroy() {
    LoaderAdUnit::Destroy();
    m_screenOnly.reset();
    if (ILayoutBanner* layout = AdLayouts::Banner()) layout->Destroy();
}

}  // namespace service
