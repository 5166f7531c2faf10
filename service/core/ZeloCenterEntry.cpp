// The center's entry point, the part of ZeloCenter the game links (see
// service/CMakeLists.txt): the single instance and Create, which builds the
// center through the creator the service layer installed.
#include "service/core/ZeloCenter.h"

#include "engine/core/Log.h"

namespace service {

namespace {

ZeloCenter::Creator& CreatorSlot() {
    static ZeloCenter::Creator creator;
    return creator;
}

ZeloCenter::Creator& DefaultSlot() {
    static ZeloCenter::Creator creator;
    return creator;
}

}  // namespace

void ZeloCenter::SetCreator(Creator creator) {
    CreatorSlot() = std::move(creator);
}

void ZeloCenter::SetDefaultCreator(Creator creator) {
    DefaultSlot() = std::move(creator);
}

void ZeloCenter::Create(DL_OnZeloResult _onZeloResult) {
    if (mi_this) {
        if (_onZeloResult) _onZeloResult(EZeloResult::_ALREADY_INSTALLED);
        return;
    }
    // A copy: the creator may replace itself while it runs.
    Creator creator = CreatorSlot() ? CreatorSlot() : DefaultSlot();
    if (!creator) {
        eng::Log::Error("ERROR.. 001");
        return;
    }
    creator(std::move(_onZeloResult));
}

}  // namespace service
