#pragma once

#include "service/ads/IClientAdUnit.h"
#include "service/ads/IOnLoaderAdUnit.h"
#include "service/ads/RuleCrossData.h"
#include "service/core/MainThreadRelay.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {
class Texture;
}

namespace service {

class IOnClientAdUnit;

// The loader of the maker's own networks (cross promotion, exchange, own
// advertising): it downloads a creative's pictures through the request
// pipeline and shows them with the service UI's ad layouts (AdLayouts). It
// answers its ad unit (IOnClientAdUnit) on the main thread: a failure found
// at once (no creative, no path) during Load itself, a download's end in the
// frame it arrives.
//
// Failure codes: 100 "eeeeee" no creative or no picture path, 101 "rrrrrr"
// icon, 102 "tttttt" screen picture, 103 "yyyy" screen-only picture or clip.
// No layout registered (no service UI): a Show fails on the next frame with
// _ERROR_SHOW_ERROR, as a network that cannot show does.
class LoaderAdUnit : public IOnLoaderAdUnit, public IClientAdUnit {
public:
    static constexpr const char* kDefaultUrlImage = "https://img.toygarage.example/";
    static constexpr const char* kDefaultUrlVideo = "https://video.toygarage.example/";

    static constexpr int kNoPath = 100;
    static constexpr int kIconFailed = 101;
    static constexpr int kScreenFailed = 102;
    static constexpr int kScreenOnlyFailed = 103;
    static constexpr const char* kNoPathMessage = "eeeeee";
    static constexpr const char* kIconFailedMessage = "rrrrrr";
    static constexpr const char* kScreenFailedMessage = "tttttt";
    static constexpr const char* kScreenOnlyFailedMessage = "yyyy";

    // The sizes the ad layouts give the pictures.
    class AdUnitSize {
    public:
        AdUnitSize(float iconHeight, float screenHeight, float screenWidth)
            : m_iconHeight(iconHeight), m_screenHeight(screenHeight), m_screenWidth(screenWidth) {}
        float _iconHeight() const { return m_iconHeight; }
        float _screenHeight() const { return m_screenHeight; }
        float _screenWidth() const { return m_screenWidth; }

    private:
        float m_iconHeight;
        float m_screenHeight;
        float m_screenWidth;
    };

    // Each non-empty argument replaces its base URL (creatives' paths are
    // appended to them).
    static void SetUrlDomins(const std::string& _domenUrlImage, const std::string& _domenUrlVideo);
    static const std::string& _domenUrlImage();
    static const std::string& _domenUrlVideo();

    explicit LoaderAdUnit(IOnClientAdUnit* owner) { Init(owner); }
    ~LoaderAdUnit() override = default;
    LoaderAdUnit(const LoaderAdUnit&) = delete;
    LoaderAdUnit& operator=(const LoaderAdUnit&) = delete;

    void Init(IOnClientAdUnit* owner);

    std::string GetTitle() const override { return m_ruleCrossData._title(); }
    std::string GetDescription() const override { return m_ruleCrossData._description(); }
    std::shared_ptr<eng::Texture> GetIcon() const override { return m_icon; }
    std::shared_ptr<eng::Texture> GetScreen() const override { return m_screen; }
    // The rewarded ad's clip: a strip of square frames side by side.
    virtual std::shared_ptr<eng::Texture> GetVideoClip() const { return nullptr; }

    virtual void OnLoadedDone();
    void SetGravity(EGravity) override {}
    // Own networks load by creative; the plugin form does nothing here.
    void Load(const std::string&, int) override {}
    void Load(EAdNetworkType::E, const RuleCrossData*, int) override {}
    // Forgets the pictures; the subclasses also let their layout go.
    void Destroy() override;

    const RuleCrossData& _ruleCrossData() const { return m_ruleCrossData; }

protected:
    using OnTexture = std::function<void(std::shared_ptr<eng::Texture>)>;

    // Keeps the creative and drops the downloads of an earlier one. False
    // (after failing with 100) when there is no creative.
    bool Begin(const RuleCrossData* _ruleCrossData);
    // The icon, then the screen picture, then OnLoadedDone.
    void LoadIconThenScreen();
    void OnLoadIcon(std::shared_ptr<eng::Texture> texture);
    void OnLoadScreen(std::shared_ptr<eng::Texture> texture);
    // Base URL + path through the pipeline; answered only while this load is
    // the current one and the loader lives.
    void Download(const std::string& base, const std::string& path, OnTexture onLoad);
    void Fail(int code, const std::string& message);
    // A show without a layout: the failure comes on the next frame.
    void FailShowLater(const std::string& why);

    IOnLoaderAdUnit* mi_onLoaderAdUnit = this;
    IOnClientAdUnit* mi_onClientAdUnit = nullptr;
    RuleCrossData m_ruleCrossData;
    std::shared_ptr<eng::Texture> m_icon;
    std::shared_ptr<eng::Texture> m_screen;

private:
    int m_loadGeneration = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    MainThreadRelay m_relay;
};

}  // namespace service
