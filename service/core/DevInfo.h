#pragma once

#include "engine/platform/Platform.h"
#include "service/core/DevInfoBase.h"
#include "service/core/EStoreType.h"
#include "service/core/IDevInfo.h"
#include "service/core/IDevInfoW.h"

#include <string_view>

namespace service {

// The device data record. Made early in the start-up with the package name
// and store; completed once by OnCreate when the plugin has answered the
// client identity. Requests built before that carry the defaults.
class DevInfo final : public DevInfoBase, public IDevInfo, public IDevInfoW {
public:
    // Makes the single instance once (later calls change nothing). It ends
    // with the current engine.
    static void Create(const std::string& _packageName, EStoreType _eStoreType);
    static IDevInfo* _this() { return mi_this; }
    // The same instance, for the platform center that completes it.
    static IDevInfoW* _thisW() { return mi_this; }

    std::string _PACKAGE_NAME() const override { return m_packageName; }
    std::string _STORE_TYPE() const override { return m_storeType; }
    std::string _GENDER() const override { return m_gender; }
    int _YOB() const override { return m_yob; }
    int _CLIENT_TYPE() const override { return m_clientType; }
    std::string _CLIENT_ID() const override { return m_clientId; }
    std::string _OPERATING_SYSTEM_VERSION() const override { return m_operating_system_version; }
    std::string _MAKE() const override;
    std::string _MODEL() const override;
    std::string _BUNDLE_CODE() const override { return m_bundle_code; }
    std::string _DEVICE_LANGUAGE() const override;
    int _SCREEN_ORIENTATION() const override;
    int _SCREEN_HEIGHT() const override;
    int _SCREEN_WIDTH() const override;

    void OnCreate(int _clientType, const std::string& _clientId,
                  const std::string& _operating_system_version,
                  const std::string& _bundle_code) override;

    // The servers' language codes. Not ISO on purpose ("CZ", "DK", "GR",
    // "JP", "UA" ...); every language not in the table gives "EN".
    static std::string_view GetLang(eng::SystemLanguage language);

private:
    DevInfo() = default;
    static DevInfo* mi_this;
};

}  // namespace service
