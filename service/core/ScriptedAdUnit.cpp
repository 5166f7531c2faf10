/*
 * Logs the calls made on a test ad unit into the record it shares with its plugin, and lets the
 * test trigger each listener answer by hand. Construction enters the unit into the record and
 * gives it the next number, destruction takes it out, both under the record's mutex. The unit
 * shares ownership of the record, so it may outlive the plugin.
 */
#include "service/core/ScriptedAdUnit.h"

#include "service/ads/IOnClientAdUnit.h"
#include "service/core/ScriptedPlugin.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace service {

// The worker is joined before returning, so `call` may capture the caller's arguments by
// reference.
void RunScripted(FireOn on, const std::function<void()>& call) {
    if (on == FireOn::Caller) return call();
    std::thread worker(call);
    worker.join();
}

ScriptedAdUnit::ScriptedAdUnit(std::shared_ptr<ScriptedPluginRecord> record, Kind kind,
                               EAdNetworkType::E network, IOnClientAdUnit* listener)
    : m_record(std::move(record)), m_kind(kind), m_network(network), mi_listener(listener) {
    std::lock_guard lock(m_record->mutex);
    // The number only grows, so after unit 1 is gone the next one is unit 2 and their log lines
    // stay apart.
    m_id = m_record->nextUnitId++;
    m_record->units.push_back(this);
}

ScriptedAdUnit::~ScriptedAdUnit() {
    std::lock_guard lock(m_record->mutex);
    std::erase(m_record->units, this);
}

void ScriptedAdUnit::Record(const std::string& call) {
    std::lock_guard lock(m_record->mutex);
    m_record->calls.push_back("unit " + std::to_string(m_id) + ": " + call);
}

void ScriptedAdUnit::SetGravity(int _gravity) {
    Record("SetGravity(" + std::to_string(_gravity) + ")");
}
void ScriptedAdUnit::Load(const std::string& _adUnitId, int _adUnitPrice) {
    Record("Load(" + _adUnitId + "," + std::to_string(_adUnitPrice) + ")");
}
void ScriptedAdUnit::Show() {
    Record("Show()");
}
void ScriptedAdUnit::Hide() {
    Record("Hide()");
}
void ScriptedAdUnit::Destroy() {
    Record("Destroy()");
}

void ScriptedAdUnit::FireLoaded(FireOn on) {
    // The record's mutex is not held here, so the listener may call back into the unit and have
    // that call recorded.
    RunScripted(on, [this] { mi_listener->OnLoaded(); });
}
void ScriptedAdUnit::FireFailedToLoad(int code, const std::string& message, FireOn on) {
    RunScripted(on, [this, code, &message] { mi_listener->OnFailedToLoad(code, message); });
}
void ScriptedAdUnit::FireShowing(FireOn on) {
    RunScripted(on, [this] { mi_listener->OnShowing(); });
}
void ScriptedAdUnit::FireClicked(FireOn on) {
    RunScripted(on, [this] { mi_listener->OnClicked(); });
}
void ScriptedAdUnit::FireClosed(FireOn on) {
    RunScripted(on, [this] { mi_listener->OnClosed(); });
}
void ScriptedAdUnit::FireDestroy(FireOn on) {
    RunScripted(on, [this] { mi_listener->OnDestroy(); });
}
void ScriptedAdUnit::FireRewarded(FireOn on) {
    RunScripted(on, [this] { mi_listener->OnRewarded(); });
}

}  // namespace service
