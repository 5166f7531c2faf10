/*
 * Forwards the calls of one ad unit object to the shared network, adding the unit's id.
 */
#include "service/core/desktop/DesktopAdUnit.h"

#include "service/core/desktop/DesktopAdNetwork.h"

namespace service {

// The network is still alive here, because m_network is released after this body.
DesktopAdUnit::~DesktopAdUnit() {
    m_network->RemoveUnit(m_id);
}

void DesktopAdUnit::SetGravity(int _gravity) {
    m_network->SetGravity(m_id, _gravity);
}
void DesktopAdUnit::Load(const std::string& _adUnitId, int _adUnitPrice) {
    m_network->Load(m_id, _adUnitId, _adUnitPrice);
}
void DesktopAdUnit::Show() {
    m_network->Show(m_id);
}
void DesktopAdUnit::Hide() {
    m_network->Hide(m_id);
}
void DesktopAdUnit::Destroy() {
    m_network->Destroy(m_id);
}

}  // namespace service
