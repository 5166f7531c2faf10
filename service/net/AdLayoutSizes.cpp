/*
 * Holds three sets of layout sizes in static storage, filled by two Set overloads that differ in
 * their number of arguments. Each Set first makes sure a shutdown reset is registered, so that no
 * sizes outlive the engine.
 */
#include "service/net/AdLayoutSizes.h"

#include "service/core/ServiceLifetime.h"

namespace service {

AdLayoutSizes::AdUnitSize AdLayoutSizes::m_bannerSizeIO;
AdLayoutSizes::AdUnitSize AdLayoutSizes::m_bannerSize;
AdLayoutSizes::AdUnitSize AdLayoutSizes::m_interSize;
bool AdLayoutSizes::m_resetPending = false;

void AdLayoutSizes::Set(float _banner_IO_Screen_H, float _banner_IO_Screen_W, float _banner_Icon_H,
                        float _banner_Screen_H, float _banner_Screen_W) {
    ResetAtShutdown();
    m_bannerSizeIO = {0, _banner_IO_Screen_H, _banner_IO_Screen_W};
    m_bannerSize = {_banner_Icon_H, _banner_Screen_H, _banner_Screen_W};
}

void AdLayoutSizes::Set(float _inter_Icon_H, float _inter_Screen_H, float _inter_Screen_W) {
    ResetAtShutdown();
    m_interSize = {_inter_Icon_H, _inter_Screen_H, _inter_Screen_W};
}

// The flag keeps repeated Sets from registering more than one reset. The callback clears it too,
// so a Set after a shutdown registers again.
void AdLayoutSizes::ResetAtShutdown() {
    if (m_resetPending) return;
    m_resetPending = true;
    ServiceLifetime::AtShutdown([] {
        m_bannerSizeIO = m_bannerSize = m_interSize = AdUnitSize{};
        m_resetPending = false;
    });
}

}  // namespace service
