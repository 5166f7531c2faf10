#pragma once

#include <string>

namespace service {

// The device data as the request builders read it. The device values (make,
// model, language, screen) are read from the platform at each use.
class IDevInfo {
public:
    virtual ~IDevInfo() = default;
    virtual std::string _PACKAGE_NAME() const = 0;
    // The store number as decimal text ("0" Google Play ... "3" Amazon).
    virtual std::string _STORE_TYPE() const = 0;
    virtual std::string _GENDER() const = 0;
    virtual int _YOB() const = 0;
    virtual int _CLIENT_TYPE() const = 0;
    // An advertising id: never log it.
    virtual std::string _CLIENT_ID() const = 0;
    virtual std::string _OPERATING_SYSTEM_VERSION() const = 0;
    virtual std::string _MAKE() const = 0;
    virtual std::string _MODEL() const = 0;
    virtual std::string _BUNDLE_CODE() const = 0;
    // Two-letter code of the system language (the servers' own table).
    virtual std::string _DEVICE_LANGUAGE() const = 0;
    // The platform's orientation code (3 and 4 are the landscapes).
    virtual int _SCREEN_ORIENTATION() const = 0;
    virtual int _SCREEN_HEIGHT() const = 0;
    virtual int _SCREEN_WIDTH() const = 0;
};

}  // namespace service
