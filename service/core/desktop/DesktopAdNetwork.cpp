/*
 * Simulates an ad network as a small state machine per unit: Load starts a timer, Tick runs it
 * down and FinishLoad draws success or failure, Show puts the ad on the presenter, and Close or
 * Destroy returns the unit to Idle. The state changes at once on the calling thread, while the
 * listener hears of it through a job posted to the plugin thread. m_bannerOnScreen and
 * m_panelOnScreen hold the ids of the ads on display, with 0 for none, and have to agree with the
 * units' Showing states. Start must run before ads are shown, since it makes the presenter.
 */
#include "service/core/desktop/DesktopAdNetwork.h"

#include "service/core/desktop/DesktopPlugin.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "service/ads/EAdUnitLoadFailed.h"
#include "service/ads/IOnClientAdUnit.h"
#include "service/core/IOnCenter.h"
#include "service/core/desktop/DesktopAdLayout.h"
#include "service/core/desktop/DesktopPluginDriver.h"
#include "service/core/desktop/LogAdPresenter.h"

#include <algorithm>
#include <random>
#include <utility>

namespace service {

namespace {

// A non-zero seed in the definition repeats the same draws on every run; zero asks the system for
// 64 random bits, drawn as two 32-bit halves.
std::uint64_t SeedFor(const DesktopPluginDef& def) {
    if (def.seed != 0) return def.seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

const char* KindName(DesktopAdView::Kind kind) {
    switch (kind) {
        case DesktopAdView::Kind::Banner:
            return "banner";
        case DesktopAdView::Kind::Interstitial:
            return "interstitial";
        case DesktopAdView::Kind::Reward:
            return "reward";
    }
    return "?";
}

}  // namespace

// The seed is read from m_def, since def has already been moved from. This relies on m_def being
// declared before m_random.
DesktopAdNetwork::DesktopAdNetwork(DesktopPluginDef def, const ServicePluginArgs& args)
    : m_def(std::move(def)),
      m_args(args),
      m_center(std::make_shared<ListenerLink<IOnCenter>>(args.listener)),
      m_random(SeedFor(m_def)) {}

// The links are cut first, so answers still queued no longer reach listeners that may be gone. The
// plugin thread itself stops after this body, when the members are destroyed.
DesktopAdNetwork::~DesktopAdNetwork() {
    m_center->Cut();
    for (auto& [id, unit] : m_units)
        unit.link->Cut();
    if (m_driver) {
        eng::GameObject* host = &m_driver->gameObject();
        // Cleared before the host is destroyed, so that no pointer to a dying driver is left here.
        m_driver = nullptr;
        if (eng::Engine* engine = eng::Engine::TryGet()) engine->Destroy(host);
    }
}

// weak_from_this needs a shared_ptr that already owns the object, so this work cannot move into
// the constructor. Without an engine the host stays null and no driver exists to call Tick, so
// loads stay unanswered. A missing factory, or one that returns null, leaves the log presenter, so
// m_presenter is set from here on.
void DesktopAdNetwork::Start(const PresenterFactory& presenters) {
    eng::GameObject* host = nullptr;
    if (eng::Engine* engine = eng::Engine::TryGet()) {
        host = engine->CreateObject("DesktopPlugin");
        host->SetPersistent(true);
        m_driver = host->AddComponent<DesktopPluginDriver>(weak_from_this());
    } else {
        eng::Log::Error("DesktopPlugin: no engine; its ads never load");
    }
    if (presenters) m_presenter = presenters(host);
    if (!m_presenter) m_presenter = std::make_unique<LogAdPresenter>();
}

void DesktopAdNetwork::Settle() {
    // Without a player (headless, autoplay) every answer is on the main
    // thread's queue before the call returns: still from the plugin's thread
    // and still handled next frame, but on the same frame every run, however
    // fast the frames go.
    if (!DesktopPlugin::PlayerPresent()) m_thread.WaitIdle();
}

void DesktopAdNetwork::AnswerCenter(std::function<void(IOnCenter&)> answer) {
    // The job holds its own share of the link and does not touch this object's state from the
    // other thread.
    m_thread.Post([link = m_center, answer = std::move(answer)] { link->Call(answer); });
    Settle();
}

void DesktopAdNetwork::CutCenter() {
    m_center->Cut();
}

void DesktopAdNetwork::InitNetwork(EAdNetworkType::E network) {
    m_initialised.insert(network);
}

// The definition lists networks by index, not by enum value, hence the conversion before the
// search.
bool DesktopAdNetwork::HasNetwork(EAdNetworkType::E network) const {
    return EAdNetworkType::IsPluginNetwork(network) &&
           std::find(m_def.networks.begin(), m_def.networks.end(),
                     EAdNetworkType::GetIndex(network)) != m_def.networks.end();
}

// Ids start at 1 and are not reused, which leaves 0 free to mean "nothing on screen".
int DesktopAdNetwork::AddUnit(DesktopAdView::Kind kind, EAdNetworkType::E network,
                              IOnClientAdUnit* listener, EGravity gravity) {
    const int id = m_nextId++;
    Unit unit;
    unit.kind = kind;
    unit.network = network;
    unit.gravity = gravity;
    unit.link = std::make_shared<ListenerLink<IOnClientAdUnit>>(listener);
    m_units.emplace(id, std::move(unit));
    return id;
}

// Cutting the link comes first, so an answer already queued for this unit is dropped. An unknown
// id is ignored without a log line.
void DesktopAdNetwork::RemoveUnit(int id) {
    auto it = m_units.find(id);
    if (it == m_units.end()) return;
    it->second.link->Cut();
    TakeOffScreen(id);
    m_units.erase(it);
}

// Does nothing for a unit that is not on display, so callers need not check. It leaves the unit's
// state alone; setting that is the caller's part.
void DesktopAdNetwork::TakeOffScreen(int id) {
    if (m_bannerOnScreen == id) {
        m_bannerOnScreen = 0;
        m_presenter->HideBanner();
    }
    if (m_panelOnScreen == id) {
        m_panelOnScreen = 0;
        m_presenter->HidePanel();
    }
}

// The pointer stays good until that unit is erased, because adding other units does not move the
// entries of a std::map.
DesktopAdNetwork::Unit* DesktopAdNetwork::Find(int id, const char* operation) {
    auto it = m_units.find(id);
    if (it != m_units.end()) return &it->second;
    eng::Log::Error(std::string("DesktopPlugin: ") + operation + ": unknown ad unit " +
                    std::to_string(id));
    return nullptr;
}

void DesktopAdNetwork::Answer(const Unit& unit, std::function<void(IOnClientAdUnit&)> answer) {
    m_thread.Post([link = unit.link, answer = std::move(answer)] { link->Call(answer); });
    Settle();
}

void DesktopAdNetwork::Fail(const Unit& unit, int code, const std::string& message) {
    Answer(unit, [code, message](IOnClientAdUnit& l) { l.OnFailedToLoad(code, message); });
}

void DesktopAdNetwork::SetGravity(int id, int gravity) {
    Unit* unit = Find(id, "SetGravity");
    if (!unit) return;
    if (gravity < 0 || gravity > static_cast<int>(EGravity::BOTTOM_RIGHT)) {
        eng::Log::Error("DesktopPlugin: SetGravity: no gravity " + std::to_string(gravity));
        return;
    }
    unit->gravity = static_cast<EGravity>(gravity);
    // A banner on display moves at once; otherwise the new gravity waits for the next Show.
    if (m_bannerOnScreen == id) ShowBannerView(*unit);
}

// The checks run before anything is changed, so a refused request leaves the unit as it was: an ad
// loaded earlier can still be shown after a Load with an empty id.
void DesktopAdNetwork::Load(int id, const std::string& adUnitId, int price) {
    Unit* unit = Find(id, "Load");
    if (!unit) return;
    if (!m_initialised.count(unit->network)) {
        return Fail(*unit, EAdUnitLoadFailed::_ERROR_NOT_INITIALIZED,
                    "network not initialised: " +
                        std::string(EAdNetworkType::GetMemberName(unit->network)));
    }
    if (adUnitId.empty()) {
        return Fail(*unit, EAdUnitLoadFailed::_ERROR_CODE_INVALID_REQUEST, "empty ad unit id");
    }
    if (price < 0 || price > 2) {
        return Fail(*unit, EAdUnitLoadFailed::_ERROR_INVALID_ARGUMENT,
                    "no price level " + std::to_string(price));
    }
    // A banner may be reloaded while it shows and is taken off screen below; a full-screen ad has
    // to be closed first.
    if (unit->state == State::Showing && unit->kind != DesktopAdView::Kind::Banner) {
        return Fail(*unit, EAdUnitLoadFailed::_ERROR_AD_WAS_RELOADED_TOO_FREQUENTLY,
                    "the ad is on screen");
    }
    // There is no return here: the old load is answered with a failure and the new one starts, so
    // two Loads give two answers.
    if (unit->state == State::Loading) {
        // The load in flight gets its own answer: one per Load.
        Fail(*unit, EAdUnitLoadFailed::_ERROR_AD_WAS_RELOADED_TOO_FREQUENTLY,
             "reloaded before the last load answered");
    }
    TakeOffScreen(id);
    unit->state = State::Loading;
    unit->price = price;
    // Tick counts this down, so even a load time of 0 is answered by the next Tick and not inside
    // this call.
    unit->timer = m_def.LoadSecondsOf(EAdNetworkType::GetIndex(unit->network));
}

// The draw is compared with the chance for this network and price level. A failure puts the unit
// back to Idle, so it needs another Load; with an empty failCodes list the code is "no fill".
void DesktopAdNetwork::FinishLoad(Unit& unit) {
    if (m_random.Value() < m_def.FailChance(EAdNetworkType::GetIndex(unit.network), unit.price)) {
        unit.state = State::Idle;
        const auto& codes = m_def.failCodes;
        const int code =
            codes.empty()
                ? EAdUnitLoadFailed::_ERROR_CODE_NO_FILL
                : codes[static_cast<size_t>(m_random.Range(0, static_cast<int>(codes.size())))];
        return Fail(unit, code, "simulated failure");
    }
    unit.state = State::Loaded;
    Answer(unit, [](IOnClientAdUnit& l) { l.OnLoaded(); });
}

void DesktopAdNetwork::Show(int id) {
    Unit* unit = Find(id, "Show");
    if (!unit) return;
    // Showing passes as well, because a banner may be shown again; the full-screen branch refuses
    // it with its own message.
    if (unit->state != State::Loaded && unit->state != State::Showing) {
        return Fail(*unit, EAdUnitLoadFailed::_ERROR_SHOW_ERROR, "nothing loaded to show");
    }
    if (unit->kind == DesktopAdView::Kind::Banner) {
        unit->state = State::Showing;
        ShowBannerView(*unit);
    } else {
        if (unit->state == State::Showing) {
            return Fail(*unit, EAdUnitLoadFailed::_ERROR_SHOW_ERROR, "already on screen");
        }
        // One full-screen ad at a time. The refused unit stays Loaded and can be shown once the
        // other has closed.
        if (m_panelOnScreen != 0) {
            return Fail(*unit, EAdUnitLoadFailed::_ERROR_SHOW_ERROR, "another ad is on screen");
        }
        unit->state = State::Showing;
        // The timer changes its meaning here, from load seconds left to seconds on screen.
        unit->timer = 0;
        unit->rewardEarned = false;
        m_panelOnScreen = id;
        m_presenter->ShowPanel(ViewOf(*unit));
        // Sets the countdown to its full length at once instead of leaving it blank until the next
        // Tick.
        if (unit->kind == DesktopAdView::Kind::Reward)
            m_presenter->UpdatePanel(m_def.rewardSeconds);
    }
    eng::Log::Info(std::string("DesktopPlugin: showing ") + KindName(unit->kind) + " " +
                   std::string(EAdNetworkType::GetMemberName(unit->network)));
    Answer(*unit, [](IOnClientAdUnit& l) { l.OnShowing(); });
}

// The banner falls back to Loaded, so Show can bring it back without another Load. One that is
// still loading goes on loading, and full-screen ads are not affected.
void DesktopAdNetwork::Hide(int id) {
    Unit* unit = Find(id, "Hide");
    if (!unit || unit->kind != DesktopAdView::Kind::Banner) return;
    if (unit->state == State::Showing) unit->state = State::Loaded;
    TakeOffScreen(id);
}

// Idle also drops a load in flight, since Tick looks for Loading units: that load gets no answer.
// Unlike RemoveUnit, this keeps the entry and its listener.
void DesktopAdNetwork::Destroy(int id) {
    Unit* unit = Find(id, "Destroy");
    if (!unit) return;
    // Our own Destroy is silent; the unit may load again afterwards.
    unit->state = State::Idle;
    TakeOffScreen(id);
}

// The id is found by comparing addresses, so `unit` must be the entry inside m_units and not a
// copy. The caller has already put it in the Showing state.
void DesktopAdNetwork::ShowBannerView(const Unit& unit) {
    m_bannerOnScreen = 0;
    for (auto& [otherId, other] : m_units) {
        if (&other == &unit) m_bannerOnScreen = otherId;
        // One strip on screen: a banner shown over another hides it.
        else if (other.kind == DesktopAdView::Kind::Banner && other.state == State::Showing)
            other.state = State::Loaded;
    }
    m_presenter->ShowBanner(ViewOf(unit));
}

// The close button's rectangle is filled in for full-screen ads and left at its default for
// banners.
DesktopAdView DesktopAdNetwork::ViewOf(const Unit& unit) const {
    DesktopAdView view;
    view.kind = unit.kind;
    view.network = unit.network;
    view.price = unit.price;
    view.isTesting = m_args.isTesting;
    if (unit.kind == DesktopAdView::Kind::Banner) {
        view.rect = BannerRect(unit.gravity);
    } else {
        view.rect = DesktopAdLayout::Panel(ScreenWidth(), ScreenHeight());
        view.closeButton = DesktopAdLayout::CloseButton(ScreenWidth(), ScreenHeight());
    }
    return view;
}

eng::Rect DesktopAdNetwork::BannerRect(EGravity gravity) const {
    return DesktopAdLayout::Banner(ScreenWidth(), ScreenHeight(), gravity, m_def.bannerHeight,
                                   m_def.bannerAspect);
}

// The gravity passed here is arbitrary, as it moves the strip without changing its height.
float DesktopAdNetwork::BannerHeightPixels() const {
    return BannerRect(EGravity::BOTTOM).h;
}

int DesktopAdNetwork::ScreenWidth() const {
    eng::Engine* engine = eng::Engine::TryGet();
    return engine ? engine->screen().width : 0;
}

int DesktopAdNetwork::ScreenHeight() const {
    eng::Engine* engine = eng::Engine::TryGet();
    return engine ? engine->screen().height : 0;
}

void DesktopAdNetwork::Tick(float seconds) {
    // A resized window moves what is on screen with it.
    const std::pair<int, int> size{ScreenWidth(), ScreenHeight()};
    // The remembered size starts at 0 by 0, so the first Tick on a real screen counts as a resize.
    // That is harmless: with nothing on display the lookup of id 0 finds no unit.
    if (size != m_screenSize) {
        m_screenSize = size;
        if (auto it = m_units.find(m_bannerOnScreen); it != m_units.end())
            ShowBannerView(it->second);
        if (auto it = m_units.find(m_panelOnScreen); it != m_units.end())
            m_presenter->ShowPanel(ViewOf(it->second));
    }
    // Nothing called from this loop may erase a unit, as that could invalidate the iterator.
    for (auto& [id, unit] : m_units) {
        if (unit.state == State::Loading) {
            unit.timer -= seconds;
            if (unit.timer <= 0) FinishLoad(unit);
        } else if (unit.state == State::Showing && id == m_panelOnScreen) {
            TickShowing(id, unit, seconds);
        }
    }
}

// The reward is posted before a possible Close in the same Tick, so it goes ahead of the closing
// answer. With rewardSeconds 5 and a Tick of 0.5, OnRewarded is posted on the tenth Tick, and
// rewardEarned keeps it from being posted again.
void DesktopAdNetwork::TickShowing(int id, Unit& unit, float seconds) {
    unit.timer += seconds;
    if (unit.kind == DesktopAdView::Kind::Reward) {
        if (!unit.rewardEarned && unit.timer >= m_def.rewardSeconds) {
            unit.rewardEarned = true;
            Answer(unit, [](IOnClientAdUnit& l) { l.OnRewarded(); });
        }
        m_presenter->UpdatePanel(std::max(0.0f, m_def.rewardSeconds - unit.timer));
    }
    // With nobody to press the close button the ad closes itself. A reward ad waits for the longer
    // time: autoCloseSeconds 3 and rewardSeconds 5 close it at 5, after the reward.
    if (!m_presenter->interactive()) {
        float closeAfter = m_def.autoCloseSeconds;
        if (unit.kind == DesktopAdView::Kind::Reward)
            closeAfter = std::max(closeAfter, m_def.rewardSeconds);
        if (unit.timer >= closeAfter) Close(id, unit);
    }
}

void DesktopAdNetwork::Close(int id, Unit& unit) {
    TakeOffScreen(id);
    unit.state = State::Idle;
    eng::Log::Info(std::string("DesktopPlugin: closed ") + KindName(unit.kind) +
                   (unit.rewardEarned ? " (reward earned)" : ""));
    // Both calls travel in one job, which fixes their order. The unit is Idle by now and needs a
    // new Load.
    Answer(unit, [](IOnClientAdUnit& l) {
        l.OnClosed();
        l.OnDestroy();
    });
}

// The full-screen ad is asked first and takes the press wherever it lands, so a banner beneath it
// is not clicked. Closing a reward ad early posts no OnRewarded. False means that no ad wanted the
// press.
bool DesktopAdNetwork::OnPointerDown(eng::Vec2 position) {
    if (m_panelOnScreen != 0) {
        auto it = m_units.find(m_panelOnScreen);
        if (it == m_units.end()) return false;
        Unit& unit = it->second;
        if (DesktopAdLayout::CloseButton(ScreenWidth(), ScreenHeight()).Contains(position)) {
            Close(it->first, unit);
        } else {
            Answer(unit, [](IOnClientAdUnit& l) { l.OnClicked(); });
        }
        return true;  // the panel covers the whole screen
    }
    if (m_bannerOnScreen != 0) {
        auto it = m_units.find(m_bannerOnScreen);
        if (it != m_units.end() && BannerRect(it->second.gravity).Contains(position)) {
            Answer(it->second, [](IOnClientAdUnit& l) { l.OnClicked(); });
            return true;
        }
    }
    return false;
}

}  // namespace service
