#include "service/ui/AButton.h"

namespace service {

void AButton::OnClick() {
    // Taken out first: the callback may press this button again.
    service::OnClick callback = std::move(mDL_onClick);
    mDL_onClick = nullptr;
    m_sequence = {};
    if (callback) callback(*this);
}

}  // namespace service
