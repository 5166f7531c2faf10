#pragma once

#include "service/core/IZeloCenter.h"
#include "service/core/IZeloCenterExtra.h"
#include "service/core/ZeloDelegates.h"

#include <functional>

namespace service {

// Entry point of the service layer: creates the center once per run and holds
// its single instance.
//
// The live center is plugged in through SetCreator: the app installs the one
// it runs with, tests install fakes. The creator builds the center, which
// registers itself with SetThis, and later answers the callback on the main
// thread.
class ZeloCenter {
public:
    using Creator = std::function<void(DL_OnZeloResult)>;

    // Answers _ALREADY_INSTALLED at once when the center exists; otherwise
    // asks the creator. With no creator the center cannot be made: logged, and
    // the callback never comes.
    static void Create(DL_OnZeloResult _onZeloResult);

    static IZeloCenter* _this() { return mi_this; }
    static IZeloCenterExtra* _thisExtra() { return dynamic_cast<IZeloCenterExtra*>(mi_this); }

    // Called by the live center when it starts and (with null) when it goes.
    static void SetThis(IZeloCenter* center) { mi_this = center; }
    static void SetCreator(Creator creator);
    static bool HasCreator();

private:
    inline static IZeloCenter* mi_this = nullptr;
};

}  // namespace service
