#include "service/core/ZeloCenter.h"

#include "engine/core/Log.h"

namespace service {

namespace {
ZeloCenter::Creator& CreatorSlot() {
    static ZeloCenter::Creator creator;
    return creator;
}
}  // namespace

void ZeloCenter::SetCreator(Creator creator) {
    CreatorSlot() = std::move(creator);
}

bool ZeloCenter::HasCreator() {
    return static_cast<bool>(CreatorSlot());
}

void ZeloCenter::Create(DL_OnZeloResult _onZeloResult) {
    if (mi_this) {
        if (_onZeloResult) _onZeloResult(EZeloResult::_ALREADY_INSTALLED);
        return;
    }
    if (!CreatorSlot()) {
        eng::Log::Error("ERROR.. 001");
        return;
    }
    // A copy: the creator may replace itself while it runs.
    Creator creator = CreatorSlot();
    creator(std::move(_onZeloResult));
}

}  // namespace service
