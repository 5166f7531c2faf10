#include "service/core/desktop/DesktopPluginDriver.h"

#include "engine/core/Engine.h"
#include "service/core/desktop/DesktopAdNetwork.h"

namespace service {

void DesktopPluginDriver::Update() {
    auto network = m_network.lock();
    if (!network) return;
    network->Tick(eng::Time::deltaTime());
    // One press per frame: a backend may report the same click as a touch
    // and as the mouse.
    const eng::Input& input = engine().input();
    for (const eng::Touch& touch : input.touches()) {
        if (touch.phase == eng::TouchPhase::Began) {
            network->OnPointerDown(touch.position);
            return;
        }
    }
    if (input.GetMouseButtonDown()) network->OnPointerDown(input.mousePosition());
}

void DesktopPluginDriver::OnRemove() {
    if (auto network = m_network.lock()) network->OnDriverGone();
}

}  // namespace service
