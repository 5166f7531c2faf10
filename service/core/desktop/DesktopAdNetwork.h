#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "service/ads/EAdNetworkType.h"
#include "service/ads/EGravity.h"
#include "service/core/IServicePlugin.h"
#include "service/core/ListenerLink.h"
#include "service/core/PluginThread.h"
#include "service/core/desktop/DesktopPluginDef.h"
#include "service/core/desktop/IDesktopAdPresenter.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace eng {
class GameObject;
}

namespace service {

class DesktopPluginDriver;
class IOnCenter;
class IOnClientAdUnit;

// The desktop plugin's simulated ad network. Its state lives on the main
// thread and moves with the frames (Tick, from DesktopPluginDriver): loads
// answer after a while, sometimes with a failure; shown ads go to the
// presenter; clicks and the close button come back through OnPointerDown.
// Every answer is handed to the plugin thread, which calls the listeners.
// Shared by the plugin object and its ad units, so either may go first.
class DesktopAdNetwork : public std::enable_shared_from_this<DesktopAdNetwork> {
public:
    using PresenterFactory =
        std::function<std::unique_ptr<IDesktopAdPresenter>(eng::GameObject* host)>;

    DesktopAdNetwork(DesktopPluginDef def, const ServicePluginArgs& args);
    ~DesktopAdNetwork();
    DesktopAdNetwork(const DesktopAdNetwork&) = delete;
    DesktopAdNetwork& operator=(const DesktopAdNetwork&) = delete;

    // Makes the driver object (persistent, hidden from nobody) and the
    // presenter on it. Called once, right after construction.
    void Start(const PresenterFactory& presenters);

    const DesktopPluginDef& def() const { return m_def; }
    const ServicePluginArgs& args() const { return m_args; }

    // --- answers to the plugin's listener -------------------------------
    void AnswerCenter(std::function<void(IOnCenter&)> answer);
    // The plugin object has gone: its listener hears nothing more.
    void CutCenter();

    // --- networks and units (main thread) -------------------------------
    void InitNetwork(EAdNetworkType::E network);
    bool HasNetwork(EAdNetworkType::E network) const;
    int AddUnit(DesktopAdView::Kind kind, EAdNetworkType::E network, IOnClientAdUnit* listener,
                EGravity gravity);
    void RemoveUnit(int id);
    void SetGravity(int id, int gravity);
    void Load(int id, const std::string& adUnitId, int price);
    void Show(int id);
    void Hide(int id);
    void Destroy(int id);
    // Pixels, for the current screen.
    float BannerHeightPixels() const;

    // --- time and input (main thread) -----------------------------------
    void Tick(float seconds);
    // A finger or mouse press at screen pixels; true when an ad took it.
    bool OnPointerDown(eng::Vec2 position);
    void OnDriverGone() { m_driver = nullptr; }

    // Blocks until every answer given so far has been handed on (tests).
    void WaitIdle() { m_thread.WaitIdle(); }
    // Waits for the answers just posted when nobody plays (see the .cpp).
    void Settle();
    // What is on screen (tests).
    int bannerOnScreen() const { return m_bannerOnScreen; }
    int panelOnScreen() const { return m_panelOnScreen; }

private:
    enum class State { Idle, Loading, Loaded, Showing };
    struct Unit {
        DesktopAdView::Kind kind = DesktopAdView::Kind::Banner;
        EAdNetworkType::E network = EAdNetworkType::_ERROR;
        EGravity gravity = EGravity::BOTTOM;
        int price = 2;  // of the last load
        std::shared_ptr<ListenerLink<IOnClientAdUnit>> link;
        State state = State::Idle;
        float timer = 0;  // loading: seconds left; showing: seconds on screen
        bool rewardEarned = false;
    };

    Unit* Find(int id, const char* operation);
    void Answer(const Unit& unit, std::function<void(IOnClientAdUnit&)> answer);
    void Fail(const Unit& unit, int code, const std::string& message);
    void FinishLoad(Unit& unit);
    void TickShowing(int id, Unit& unit, float seconds);
    void Close(int id, Unit& unit);
    void TakeOffScreen(int id);
    void ShowBannerView(const Unit& unit);
    DesktopAdView ViewOf(const Unit& unit) const;
    eng::Rect BannerRect(EGravity gravity) const;
    int ScreenWidth() const;
    int ScreenHeight() const;

    DesktopPluginDef m_def;
    ServicePluginArgs m_args;
    std::shared_ptr<ListenerLink<IOnCenter>> m_center;
    std::unique_ptr<IDesktopAdPresenter> m_presenter;
    DesktopPluginDriver* m_driver = nullptr;
    eng::Random m_random;
    std::set<EAdNetworkType::E> m_initialised;
    std::map<int, Unit> m_units;
    int m_nextId = 1;
    int m_bannerOnScreen = 0;
    int m_panelOnScreen = 0;
    std::pair<int, int> m_screenSize{0, 0};
    PluginThread m_thread;  // last: it stops first, before the state it reads goes
};

}  // namespace service
