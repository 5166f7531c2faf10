#pragma once

#include "engine/core/Behaviour.h"

#include <memory>

namespace service {

class DesktopAdNetwork;

// Moves the desktop plugin's simulated network with the frames and hands it
// the presses of fingers and the mouse. Lives on the plugin's own persistent
// object; made in code by the network, never from scene data.
class DesktopPluginDriver final : public eng::Behaviour {
public:
    explicit DesktopPluginDriver(std::weak_ptr<DesktopAdNetwork> network)
        : m_network(std::move(network)) {}

protected:
    void Update() override;
    void OnRemove() override;

private:
    std::weak_ptr<DesktopAdNetwork> m_network;
};

}  // namespace service
