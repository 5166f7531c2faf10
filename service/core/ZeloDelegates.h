#pragma once

#include "service/core/EButtonResponse.h"
#include "service/core/EZeloResult.h"

#include <functional>

namespace service {

// Callbacks of the service center; each holds one target and is invoked on the
// main thread.
using DL_OnZeloResult = std::function<void(EZeloResult _eZeloResult)>;
using DL_OnZeloDone = std::function<void()>;
using DL_OnZeloSettingClosed = std::function<void(bool _isStatus)>;
using DL_OnButtonResponce = std::function<void(EButtonResponse _eButtonResponse)>;

}  // namespace service
