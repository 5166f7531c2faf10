#pragma once

#include "service/core/EButtonResponse.h"
#include "service/core/EStoreType.h"
#include "service/core/EZeloResult.h"

#include <functional>
#include <string>

namespace service {

// Callbacks of the service center; each holds one target and is invoked on the
// main thread.
using DL_OnZeloResult = std::function<void(EZeloResult _eZeloResult)>;
using DL_OnZeloDone = std::function<void()>;
using DL_OnZeloSettingClosed = std::function<void(bool _isStatus)>;
using DL_OnButtonResponce = std::function<void(EButtonResponse _eButtonResponse)>;
// The device data (`_clientId` is an advertising id: never log it).
using DL_OnGetData = std::function<void(
    const std::string& _clientId, int _clientType, const std::string& _storeType,
    const std::string& _operatingSystemVersion, const std::string& _packageName,
    const std::string& _bundleCode, const std::string& _deviceLanguage, EStoreType _eStoreType)>;

}  // namespace service
