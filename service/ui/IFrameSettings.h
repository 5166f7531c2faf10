#pragma once

namespace service {

// The settings page as its language pop-up sees it.
class IFrameSettings {
public:
    virtual ~IFrameSettings() = default;
    // The pop-up has slid out: hide it and take clicks again.
    virtual void OnHideFrameLanguage() = 0;
};

}  // namespace service
