/*
 * Delivers the click inside Click itself; a press while another is pending is dropped.
 */
#include "service/ui/ButtonAdUnits.h"

namespace service {

void ButtonAdUnits::Click(service::OnClick callback) {
    if (mDL_onClick) return;
    mDL_onClick = std::move(callback);
    OnClick();
}

eng::Sequence ButtonAdUnits::IEClick() {
    OnClick();
    co_return;
}

}  // namespace service
