/*
 * Holds one global slot per ad layout; setters replace a slot's factory, getters create the layout
 * on first use.
 */
#include "service/ads/AdLayouts.h"

#include <utility>

namespace service {
namespace {

// A factory and the layout it made. The slot never deletes the layout.
template <typename T>
struct Slot {
    std::function<T*()> factory;
    T* layout = nullptr;

    T* Get() {
        // Only a non-null result is kept, so a factory that answered null is asked again next
        // time.
        if (!layout && factory) layout = factory();
        return layout;
    }
    void Set(std::function<T*()> f) {
        factory = std::move(f);
        // Forgets the old layout, so the next Get asks the new factory.
        layout = nullptr;
    }
};

Slot<ILayoutBanner> g_banner;
Slot<ILayoutInterstitial> g_interstitial;
Slot<ILayoutInterstitial> g_reward;
Slot<ILayoutBannerFon> g_bannerFon;

}  // namespace

void AdLayouts::SetBannerFactory(BannerFactory factory) {
    g_banner.Set(std::move(factory));
}
void AdLayouts::SetInterstitialFactory(InterstitialFactory factory) {
    g_interstitial.Set(std::move(factory));
}
void AdLayouts::SetRewardFactory(InterstitialFactory factory) {
    g_reward.Set(std::move(factory));
}
void AdLayouts::SetBannerFonFactory(BannerFonFactory factory) {
    g_bannerFon.Set(std::move(factory));
}

ILayoutBanner* AdLayouts::Banner() {
    return g_banner.Get();
}
ILayoutInterstitial* AdLayouts::Interstitial() {
    return g_interstitial.Get();
}
ILayoutInterstitial* AdLayouts::Reward() {
    return g_reward.Get();
}
ILayoutBannerFon* AdLayouts::BannerFon() {
    return g_bannerFon.Get();
}

void AdLayouts::Reset() {
    // A null factory tests false in Get, which then answers null.
    g_banner.Set(nullptr);
    g_interstitial.Set(nullptr);
    g_reward.Set(nullptr);
    g_bannerFon.Set(nullptr);
}

}  // namespace service
