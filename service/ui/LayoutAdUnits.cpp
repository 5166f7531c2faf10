#include "service/ui/LayoutAdUnits.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "service/ads/DizoRiz.h"
#include "service/ads/IOnClientAdUnit.h"
#include "service/core/ServiceLifetime.h"
#include "service/core/UrlCheck.h"
#include "service/core/dbLocal.h"
#include "service/ui/ButtonAdUnits.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/FrameParentControl.h"
#include "service/ui/Layouts.h"

namespace service {

namespace {
// Server text in a log line: control characters shown as "?", one line.
std::string Printable(std::string text) {
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = '?';
    }
    return text;
}
}  // namespace

std::string LayoutAdUnits::m_domenUrlClick = LayoutAdUnits::kDefaultDomenUrlClick;
bool LayoutAdUnits::m_resetPending = false;
FrameParentControl* LayoutAdUnits::m_adsGate = nullptr;

void LayoutAdUnits::SetUrlDomins(const std::string& url) {
    if (url.empty()) return;
    if (!m_resetPending) {
        m_resetPending = true;
        ServiceLifetime::AtShutdown([] {
            m_domenUrlClick = kDefaultDomenUrlClick;
            m_resetPending = false;
        });
    }
    m_domenUrlClick = url;
}

void LayoutAdUnits::Set(float _banner_IO_Screen_H, float _banner_IO_Screen_W, float _banner_Icon_H,
                        float _banner_Screen_H, float _banner_Screen_W) {
    AdLayoutSizes::Set(_banner_IO_Screen_H, _banner_IO_Screen_W, _banner_Icon_H, _banner_Screen_H,
                       _banner_Screen_W);
}

void LayoutAdUnits::Set(float _inter_Icon_H, float _inter_Screen_H, float _inter_Screen_W) {
    AdLayoutSizes::Set(_inter_Icon_H, _inter_Screen_H, _inter_Screen_W);
}

bool LayoutAdUnits::ClickAsksGate() {
    const DizoRiz* settings = DizoRiz::Instance();
    return !settings || settings->_adClickAsksGate();
}

void LayoutAdUnits::Register(LayoutAdUnits& layout) {
    if (auto* layouts = dynamic_cast<Layouts*>(Layouts::_this()))
        layouts->AddFrameSetOrientation(&layout);
}

void LayoutAdUnits::Destroy() {
    NewTicket();
    mi_onLoaderAdUnit = nullptr;
}

void LayoutAdUnits::Store(IOnLoaderAdUnit* loader, IOnClientAdUnit* adUnit,
                          const std::string& urlClick) {
    mi_onLoaderAdUnit = loader;
    mi_onClientAdUnit = adUnit;
    m_urlClick = urlClick;
}

void LayoutAdUnits::Post(std::function<void()> work) {
    m_relay.Post(std::move(work));
}

void LayoutAdUnits::OnClick(AButton& button) {
    auto* b = dynamic_cast<ButtonAdUnits*>(&button);
    if (!b) return;
    switch (b->_ebutton()) {
        case EButton::_REDIRECT:
            Redirect();
            break;
        case EButton::_CLOSED:
            OnClosed();
            break;
        default:
            break;
    }
}

void LayoutAdUnits::Redirect() {
    if (m_urlClick.empty()) return;
    // One page at a time: taps on the ad while the gate asks go nowhere.
    if (m_gateAsking) return;
    if (mi_onClientAdUnit) mi_onClientAdUnit->OnClicked();
    // The click domain the last init reply stored (an empty one keeps ours).
    if (const IdbLocal* store = dbLocal::_this()) SetUrlDomins(store->_domenUrlClick());
    const std::string url = m_domenUrlClick + m_urlClick;
    // The path comes from the server: only a plain web or store address is
    // opened.
    if (!UrlCheck::IsStoreOrWebUrl(url)) {
        eng::Log::Error("LayoutAdUnits: Redirect: ERROR : not a web or store URL, not opened: " +
                        Printable(url));
        return;
    }
    if (!ClickAsksGate()) {
        OpenPage(url);
        return;
    }
    FrameParentControl* gate = StandingGate();
    if (!gate) {
        // Never out of a children's game unasked.
        eng::Log::Error("LayoutAdUnits: Redirect: ERROR : no parental gate; the page stays shut");
        return;
    }
    m_gateAsking = true;
    // The gate covers the screen; the game under it must not take its taps.
    if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
        blockers->SetFullScreen(true);
    gate->Ask([this, url](bool ok) {
        EndGate();
        if (ok) OpenPage(url);
    });
    // A gate that could not come up never answers: the ad must not wait for
    // it with the game blocked.
    if (!gate->gameObject().activeInHierarchy()) {
        eng::Log::Error("LayoutAdUnits: Redirect: ERROR : the parental gate did not show");
        EndGate();
    }
}

void LayoutAdUnits::EndGate() {
    if (!m_gateAsking) return;
    m_gateAsking = false;
    if (IColliderForMainCameraGames* blockers = ColliderForMainCameraGames::_this())
        blockers->SetFullScreen(false);
}

FrameParentControl* LayoutAdUnits::StandingGate() {
    auto* gate = dynamic_cast<FrameParentControl*>(FrameParentControl::Create());
    // The settings screen's own gate lives in that screen, hidden while the
    // ad shows: the ads then keep a gate of their own under the camera.
    const eng::Transform* parent = gate ? gate->transform().parent() : nullptr;
    if (gate && parent && parent->gameObject().activeInHierarchy()) return gate;
    if (m_adsGate) return m_adsGate;
    auto* layouts = dynamic_cast<Layouts*>(Layouts::_this());
    if (!layouts) return nullptr;
    FrameParentControl* own =
        CreateLayout<FrameParentControl>("FrameParentControl", FrameParentControl::kPositionZ);
    if (!own) return nullptr;
    own->Init();
    layouts->AddFrameSetOrientation(own);
    m_adsGate = own;
    ServiceLifetime::AtShutdown([] { m_adsGate = nullptr; });
    return own;
}

void LayoutAdUnits::OpenPage(const std::string& url) {
    if (!engine().platform().OpenUrl(url))
        eng::Log::Error("LayoutAdUnits: Redirect: the system did not open " + url);
}

std::shared_ptr<eng::Sprite> LayoutAdUnits::WholeSprite(
    const std::shared_ptr<eng::Texture>& texture, eng::Vec2 pivot, float pixelsPerUnit) {
    eng::SpriteDef def;
    def.texture = texture;
    def.pivot = pivot;
    def.pixelsPerUnit = pixelsPerUnit;
    def.name = texture ? texture->name() : "LayoutAdUnits";
    return eng::Sprite::Create(std::move(def));
}

std::shared_ptr<eng::Sprite> LayoutAdUnits::ArtSprite(const std::shared_ptr<eng::Texture>& texture,
                                                      eng::Vec2 size, eng::Vec2 pivot,
                                                      float pixelsPerUnit) {
    eng::SpriteDef def;
    def.texture = texture;
    def.rect = {0, 0, size.x, size.y};
    def.pivot = pivot;
    def.pixelsPerUnit = pixelsPerUnit;
    def.name = texture ? texture->name() : "LayoutAdUnits";
    return eng::Sprite::Create(std::move(def));
}

}  // namespace service
