#pragma once

#include "service/core/MainThreadRelay.h"
#include "service/net/AdLayoutSizes.h"
#include "service/ui/ALayout.h"

#include <atomic>
#include <memory>
#include <string>

namespace eng {
class Sprite;
class Texture;
}  // namespace eng

namespace service {

class FrameParentControl;
class IOnClientAdUnit;
class IOnLoaderAdUnit;

// What the own-network ad layouts share: the ad they show (its loader with
// the downloaded pictures and texts, the ad unit to report to, the click
// path), the click domain, the creative sizes from the server's settings, and
// the click handling: `_REDIRECT` reports the click and opens the ad's page
// (a checked URL, behind the parental gate when the ads settings say so),
// `_CLOSED` closes the ad.
class LayoutAdUnits : public ALayout {
public:
    using AdUnitSize = AdLayoutSizes::AdUnitSize;

    // The click domain until the server names one.
    static constexpr const char* kDefaultDomenUrlClick = "https://click.toygarage.example/";

    // An empty text keeps the current click domain; any other replaces it.
    static void SetUrlDomins(const std::string& url);
    static const std::string& _domenUrlClick() { return m_domenUrlClick; }
    // The creative sizes of the server's global settings (see AdLayoutSizes).
    static void Set(float _banner_IO_Screen_H, float _banner_IO_Screen_W, float _banner_Icon_H,
                    float _banner_Screen_H, float _banner_Screen_W);
    static void Set(float _inter_Icon_H, float _inter_Screen_H, float _inter_Screen_W);
    static const AdUnitSize& _bannerSizeIO() { return AdLayoutSizes::_bannerSizeIO(); }
    static const AdUnitSize& _bannerSize() { return AdLayoutSizes::_bannerSize(); }
    static const AdUnitSize& _interSize() { return AdLayoutSizes::_interSize(); }

    // Whether an ad's click asks the parental gate first: the ads settings'
    // choice; asked also when there are no ads settings.
    static bool ClickAsksGate();

    // Draws the loader's creative; false when there is nothing to show.
    virtual bool SetSprites() = 0;
    // The close button (see the subclasses).
    virtual void OnClosed() = 0;
    // Forgets the loader; the layout stays for the next ad.
    virtual void Destroy();

    void OnClick(AButton& button) override;
    // The layout's own setup once it is built (CreateOnce).
    virtual void Init() {}

    IOnClientAdUnit* _adUnit() const { return mi_onClientAdUnit; }
    IOnLoaderAdUnit* _loader() const { return mi_onLoaderAdUnit; }
    const std::string& _urlClick() const { return m_urlClick; }
    // A click's page is waiting for the gate's answer.
    bool gateAsking() const { return m_gateAsking; }

protected:
    // Creates the layout T once from its template and registers it, keeping
    // it in `instance`; then `T::Init` and Hide. Null when it cannot be made
    // (logged by CreateLayout) or there is no service UI.
    template <class T>
    static T* CreateOnce(T*& instance, const char* pathFull, float positionZ) {
        if (instance) return instance;
        T* layout = CreateLayout<T>(pathFull, positionZ);
        if (!layout) return nullptr;
        instance = layout;
        layout->Init();
        Register(*layout);
        layout->Hide();
        return layout;
    }
    static void Register(LayoutAdUnits& layout);

    // The ad the layout shows from now on.
    void Store(IOnLoaderAdUnit* loader, IOnClientAdUnit* adUnit, const std::string& urlClick);
    // Work that may be asked from the plugin's or the loaders' threads runs
    // on the main thread; a later Show, Hide or Destroy makes work posted
    // before it stale (`ticket` no longer current), and stale work is dropped.
    void Post(std::function<void()> work);
    unsigned NewTicket() { return ++m_ticket; }
    unsigned _ticket() const { return m_ticket; }

    // The click on the ad: report it, then open its page (see OnClick).
    void Redirect();

    // A sprite of the whole texture.
    static std::shared_ptr<eng::Sprite> WholeSprite(const std::shared_ptr<eng::Texture>& texture,
                                                    eng::Vec2 pivot, float pixelsPerUnit);
    // A sprite of the rectangle (0, 0, w, h) of a layout art texture.
    static std::shared_ptr<eng::Sprite> ArtSprite(const std::shared_ptr<eng::Texture>& texture,
                                                  eng::Vec2 size, eng::Vec2 pivot,
                                                  float pixelsPerUnit);

    IOnClientAdUnit* mi_onClientAdUnit = nullptr;
    IOnLoaderAdUnit* mi_onLoaderAdUnit = nullptr;
    std::string m_urlClick;

private:
    void OpenPage(const std::string& url);
    void EndGate();
    // A parental gate that can come up over the ad.
    static FrameParentControl* StandingGate();

    MainThreadRelay m_relay;
    std::atomic<unsigned> m_ticket = 0;
    bool m_gateAsking = false;
    static std::string m_domenUrlClick;
    static bool m_resetPending;
    static FrameParentControl* m_adsGate;
};

}  // namespace service
