/*
 * Downloads a creative's pictures one after the other and reports the outcome to the owning ad
 * unit. Begin takes the creative and opens a new load, LoadIconThenScreen starts the chain, and
 * OnLoadedDone or Fail ends it. A generation counter and a liveness token keep late downloads from
 * reaching a newer load or a destroyed loader.
 */
#include "service/ads/LoaderAdUnit.h"

#include "engine/core/Log.h"
#include "service/ads/EAdUnitLoadFailed.h"
#include "service/ads/IOnClientAdUnit.h"
#include "service/core/dbLocal.h"
#include "service/net/NetRequest.h"

#include <utility>

namespace service {
namespace {

// Function-local statics are built on first use and shared by all loaders, so a changed base URL
// applies to every later download.
std::string& UrlImage() {
    static std::string url = LoaderAdUnit::kDefaultUrlImage;
    return url;
}
std::string& UrlVideo() {
    static std::string url = LoaderAdUnit::kDefaultUrlVideo;
    return url;
}

}  // namespace

void LoaderAdUnit::SetUrlDomins(const std::string& _domenUrlImage,
                                const std::string& _domenUrlVideo) {
    if (!_domenUrlImage.empty()) UrlImage() = _domenUrlImage;
    if (!_domenUrlVideo.empty()) UrlVideo() = _domenUrlVideo;
}
const std::string& LoaderAdUnit::_domenUrlImage() {
    return UrlImage();
}
const std::string& LoaderAdUnit::_domenUrlVideo() {
    return UrlVideo();
}

void LoaderAdUnit::Init(IOnClientAdUnit* owner) {
    mi_onLoaderAdUnit = this;
    mi_onClientAdUnit = owner;
}

void LoaderAdUnit::OnLoadedDone() {
    if (mi_onClientAdUnit) mi_onClientAdUnit->OnLoaded();
}

void LoaderAdUnit::Destroy() {
    // Downloads still under way belong to the creative that goes.
    ++m_loadGeneration;
    m_icon.reset();
    m_screen.reset();
}

bool LoaderAdUnit::Begin(const RuleCrossData* _ruleCrossData) {
    // Raised before anything else, so replies to the former creative are already stale even if
    // this load fails below.
    ++m_loadGeneration;
    m_icon.reset();
    m_screen.reset();
    // The init reply's base URLs (kept in the local store) win over the
    // defaults once they are there.
    if (IdbLocal* store = dbLocal::_this())
        SetUrlDomins(store->_domenUrlImage(), store->_domenUrlVideo());
    if (!_ruleCrossData) {
        // Exchange and own-advertising rules carry no creative.
        m_ruleCrossData = RuleCrossData();
        // The owner hears the failure before Begin returns false, so a caller just stops and does
        // not report it again.
        Fail(kNoPath, kNoPathMessage);
        return false;
    }
    // A copy, so the downloads and GetTitle do not depend on the caller's object.
    m_ruleCrossData = *_ruleCrossData;
    return true;
}

void LoaderAdUnit::LoadIconThenScreen() {
    Download(_domenUrlImage(), m_ruleCrossData._urlIcon(),
             [this](std::shared_ptr<eng::Texture> t) { OnLoadIcon(std::move(t)); });
}

void LoaderAdUnit::OnLoadIcon(std::shared_ptr<eng::Texture> texture) {
    if (!texture) return Fail(kIconFailed, kIconFailedMessage);
    m_icon = std::move(texture);
    // Requested only once the icon is there, so a failed icon costs no second download.
    Download(_domenUrlImage(), m_ruleCrossData._urlScreen(),
             [this](std::shared_ptr<eng::Texture> t) { OnLoadScreen(std::move(t)); });
}

void LoaderAdUnit::OnLoadScreen(std::shared_ptr<eng::Texture> texture) {
    if (!texture) return Fail(kScreenFailed, kScreenFailedMessage);
    m_screen = std::move(texture);
    OnLoadedDone();
}

void LoaderAdUnit::Download(const std::string& base, const std::string& path, OnTexture onLoad) {
    INetRequestLoadSprite* net = NetRequest::_thisLoadSprite();
    if (!net || path.empty()) {
        if (!net) eng::Log::Error("LoaderAdUnit: Download: no request pipeline for " + path);
        // Answers null within this call, so an empty icon path ends in OnLoadIcon as 101 before
        // LoadIconThenScreen returns.
        return onLoad(nullptr);
    }
    const int generation = m_loadGeneration;
    std::weak_ptr<int> alive = m_alive;
    net->LoadTexture(base + path, [this, generation, alive, onLoad = std::move(onLoad)](
                                      std::shared_ptr<eng::Texture> texture) {
        // The token is tested first because the counter is read through this, which may be gone.
        // Example: a download started at generation 1 is dropped if Destroy has since raised the
        // counter to 2.
        if (alive.expired() || generation != m_loadGeneration) return;
        onLoad(std::move(texture));
    });
}

void LoaderAdUnit::Fail(int code, const std::string& message) {
    if (mi_onClientAdUnit) mi_onClientAdUnit->OnFailedToLoad(code, message);
}

void LoaderAdUnit::FailShowLater(const std::string& why) {
    eng::Log::Error("LoaderAdUnit: Show: ERROR : " + why + "; the ad is not shown");
    std::weak_ptr<int> alive = m_alive;
    // Posted instead of called, so the owner is not told of the failure while it is still inside
    // Show.
    m_relay.Post([this, alive, why] {
        if (!alive.expired()) Fail(EAdUnitLoadFailed::_ERROR_SHOW_ERROR, why);
    });
}

}  // namespace service
