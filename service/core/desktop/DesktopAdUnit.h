#pragma once

#include "service/core/IPluginAdUnit.h"

#include <memory>

namespace service {

class DesktopAdNetwork;

// One ad unit object of the desktop plugin: a handle on a unit of the
// simulated network. Destroying it cuts its listener at once.
class DesktopAdUnit final : public IPluginAdUnit {
public:
    DesktopAdUnit(std::shared_ptr<DesktopAdNetwork> network, int id)
        : m_network(std::move(network)), m_id(id) {}
    ~DesktopAdUnit() override;

    int id() const { return m_id; }

    void SetGravity(int _gravity) override;
    void Load(const std::string& _adUnitId, int _adUnitPrice) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

private:
    std::shared_ptr<DesktopAdNetwork> m_network;
    int m_id;
};

}  // namespace service
