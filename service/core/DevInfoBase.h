#pragma once

#include <string>

namespace service {

// What the service layer tells the maker's servers about the app and device.
// Gender and year of birth are never changed; they go out as "O" and 0.
struct DevInfoBase {
    std::string m_packageName = "";
    std::string m_storeType = "0";
    std::string m_gender = "O";
    int m_yob = 0;
    int m_clientType = 0;
    std::string m_clientId = "";
    std::string m_operating_system_version = "-987";
    std::string m_bundle_code = "";
};

}  // namespace service
