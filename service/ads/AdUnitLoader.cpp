/*
 * Steps a load down the price levels: RunLoader starts at high, each reported failure tries one
 * level lower, and success puts the step back to high. The remaining calls pass straight to the
 * current ad unit and do nothing without one.
 */
#include "service/ads/AdUnitLoader.h"

#include "service/ads/ExampleAdUnit.h"

#include <algorithm>

namespace service {

void AdUnitLoader::RunLoaderNext() {
    if (mi_exampleAdUnit)
        mi_exampleAdUnit->Load(static_cast<int>(m_eAdUnitPriceStep), m_ruleId, m_ruleCrossData);
}

void AdUnitLoader::RunLoader(EAdUnitPrice _eAdUnitPriceMin, int _ruleId, int _showTime,
                             const RuleCrossData* _ruleCrossData) {
    m_eAdUnitPriceMin = _eAdUnitPriceMin;
    m_ruleId = _ruleId;
    m_showTime = _showTime;
    // Only the pointer is kept and each retry passes it on, so the creative must outlive the whole
    // run.
    m_ruleCrossData = _ruleCrossData;
    m_eAdUnitPriceStep = EAdUnitPrice::_HIGH;
    RunLoaderNext();
}

void AdUnitLoader::SetLoadReady() {
    m_eAdUnitPriceStep = EAdUnitPrice::_HIGH;
}

// Answers false once no level is left. A rule whose lowest level is high gets one load: its first
// failure already puts the step below the limit.
bool AdUnitLoader::SetLoadFailed() {
    m_eAdUnitPriceStep = static_cast<EAdUnitPrice>(static_cast<int>(m_eAdUnitPriceStep) - 1);
    if (!IsRunLoaderNext()) return false;
    // The ad unit gets its next Load before this call returns.
    RunLoaderNext();
    return true;
}

bool AdUnitLoader::IsRunLoaderNext() const {
    // Never below the low level, whatever lowest level a rule names.
    const int lowest =
        std::max(static_cast<int>(m_eAdUnitPriceMin), static_cast<int>(EAdUnitPrice::_LOW));
    return static_cast<int>(m_eAdUnitPriceStep) >= lowest;
}

EAdUnitStatus AdUnitLoader::_eAdUnitStatus() const {
    return mi_exampleAdUnit ? mi_exampleAdUnit->_eAdUnitStatus() : EAdUnitStatus::_NULL;
}

EAdUnitStatus AdUnitLoader::ShowAdUnitReady() {
    return mi_exampleAdUnit ? mi_exampleAdUnit->Show() : EAdUnitStatus::_NULL;
}

void AdUnitLoader::Hide() {
    if (mi_exampleAdUnit) mi_exampleAdUnit->Hide();
}

void AdUnitLoader::OnTimerFinish() {
    if (mi_exampleAdUnit) mi_exampleAdUnit->Destroy();
}

}  // namespace service
