#pragma once

#include "service/core/ZeloDelegates.h"

namespace service {

// The service center's second face; callers cast ZeloCenter::_this() to it.
class IZeloCenterExtra {
public:
    virtual ~IZeloCenterExtra() = default;

    // Shows the quit dialog; the callback comes once with the answer. Quitting
    // on _YES is the caller's business.
    virtual void AppQuitTry(DL_OnButtonResponce _onButtonResponce) = 0;
};

}  // namespace service
