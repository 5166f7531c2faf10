#pragma once

#include "service/ads/EAdNetworkType.h"
#include "service/core/IPluginAdUnit.h"

#include <functional>
#include <memory>
#include <string>

namespace service {

class IOnClientAdUnit;
struct ScriptedPluginRecord;

// Where a scripted answer is given: on the test's own thread, or on a thread
// of its own (as a real plugin answers); the Fire call returns after it ran.
enum class FireOn { Caller, Worker };

// A scripted plugin's ad unit: records its calls in the plugin's record and
// answers only when told.
class ScriptedAdUnit final : public IPluginAdUnit {
public:
    enum class Kind { Banner, Interstitial, Reward };

    ScriptedAdUnit(std::shared_ptr<ScriptedPluginRecord> record, Kind kind,
                   EAdNetworkType::E network, IOnClientAdUnit* listener);
    ~ScriptedAdUnit() override;

    Kind kind() const { return m_kind; }
    EAdNetworkType::E network() const { return m_network; }
    int id() const { return m_id; }

    void SetGravity(int _gravity) override;
    void Load(const std::string& _adUnitId, int _adUnitPrice) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    void FireLoaded(FireOn on = FireOn::Caller);
    void FireFailedToLoad(int code, const std::string& message, FireOn on = FireOn::Caller);
    void FireShowing(FireOn on = FireOn::Caller);
    void FireClicked(FireOn on = FireOn::Caller);
    void FireClosed(FireOn on = FireOn::Caller);
    void FireDestroy(FireOn on = FireOn::Caller);
    void FireRewarded(FireOn on = FireOn::Caller);

private:
    void Record(const std::string& call);

    std::shared_ptr<ScriptedPluginRecord> m_record;
    Kind m_kind;
    EAdNetworkType::E m_network;
    IOnClientAdUnit* mi_listener;
    int m_id;
};

// Runs `call` where `on` says and returns once it has run.
void RunScripted(FireOn on, const std::function<void()>& call);

}  // namespace service
