/*
 * Implements the ads interface with fixed answers and keeps no state. Getters return empty or zero
 * values, the banner never shows, and interstitials and rewards report that they are not used. The
 * show methods call their completion callback before they return, so code waiting for an ad to end
 * carries on without a real one.
 */
#pragma once

#include "service/ads/IDizoRiz.h"

namespace testing_support {

// An ads facade with no ads: every request is answered at once as "not
// used". Test doubles derive from it and override what they watch.
class NullDizoRiz : public service::IDizoRiz {
public:
    std::string _dizoRizAccountId() const override { return {}; }
    std::string _dizoRizToken() const override { return {}; }
    // Empty braces give the enum value zero, whichever enumerator that is.
    service::EStoreType _eStoreType() const override { return {}; }
    service::EContentRating _eContentRating() const override { return {}; }
    std::string GetPackageName() const override { return {}; }
    void BannerSetFon(bool) override {}
    void BannerFonColor(eng::Color) override {}
    bool BannerShow() override { return false; }
    void BannerHide() override {}
    void BannerSetGravity(service::EGravity) override {}
    float BannerGetHeight() override { return 0; }
    void InterstitialSetPeriodShow(int) override {}
    service::EAdUnitStatus IsInterstitialReady() override {
        return service::EAdUnitStatus::_NOT_USED;
    }
    // The before-show callback is ignored, as nothing is shown. The closed callback runs inside
    // this call, so the caller's state must be ready for it beforehand.
    void InterstitialShow(service::DL_OnInterstitialBeforeShow,
                          service::DL_OnInterstitialClosed closed) override {
        if (closed) closed(service::EAdUnitStatus::_NOT_USED);
    }
    int RewardGetTimeToShowing() override { return 99; }
    service::EAdUnitStatus RewardIsReady() override { return service::EAdUnitStatus::_NOT_USED; }
    // Reports no reward (false) and hands the caller's key and value back unchanged; an empty
    // callback is skipped.
    void RewardShow(service::DL_OnRewardFinished done, const std::string& key,
                    const std::string& value) override {
        if (done) done(false, key, value);
    }
    void RewardShowIgnore(service::DL_OnRewardFinished done, const std::string& key,
                          const std::string& value) override {
        if (done) done(false, key, value);
    }
};

}  // namespace testing_support
