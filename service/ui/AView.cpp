/*
 * Hides a view by deactivating its object, which also stops TakesClicks.
 */
#include "service/ui/AView.h"

#include "engine/core/GameObject.h"

namespace service {

void AView::Hide() {
    gameObject().SetActive(false);
}

}  // namespace service
