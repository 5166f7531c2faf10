#pragma once

namespace service {

// The creative sizes the ad layouts use, from the server's global settings.
// Kept here because the layouts are made on first use, usually long after the
// init reply came; they read the last sizes when they show. Until a reply
// sets them every size is 0. They end with the engine.
class AdLayoutSizes {
public:
    // One layout's sizes, in the layouts' own units.
    struct AdUnitSize {
        float m_iconHeight = 0;
        float m_screenHeight = 0;
        float m_screenWidth = 0;
    };

    static void Set(float _banner_IO_Screen_H, float _banner_IO_Screen_W, float _banner_Icon_H,
                    float _banner_Screen_H, float _banner_Screen_W);
    static void Set(float _inter_Icon_H, float _inter_Screen_H, float _inter_Screen_W);

    // The banner with icon and screen (no icon height), the screen-only
    // banner, and the interstitial.
    static const AdUnitSize& _bannerSizeIO() { return m_bannerSizeIO; }
    static const AdUnitSize& _bannerSize() { return m_bannerSize; }
    static const AdUnitSize& _interSize() { return m_interSize; }

private:
    static void ResetAtShutdown();

    static AdUnitSize m_bannerSizeIO, m_bannerSize, m_interSize;
    static bool m_resetPending;
};

}  // namespace service
