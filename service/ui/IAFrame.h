/*
 * Lets the registry show a frame without knowing its class.
 */
#pragma once

namespace service {

class IAFrame {
public:
    virtual ~IAFrame() = default;
    virtual void Show() = 0;
};

}  // namespace service
