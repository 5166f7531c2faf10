#pragma once

#include "service/core/EButtonResponse.h"
#include "service/core/ZeloDelegates.h"

namespace service {

// The rate dialog as the service screens open and end it.
class ILayoutRateApp {
public:
    virtual ~ILayoutRateApp() = default;
    // Opens a rating request: true when the dialog opened now, false when a
    // request was already open (the callback is then not kept).
    virtual bool Show(DL_OnButtonResponce callback) = 0;
    // Ends the open request with `response`: the dialog hides, the caller
    // hears it and the server is told. Nothing without an open request.
    virtual void Hide(EButtonResponse response) = 0;
};

}  // namespace service
