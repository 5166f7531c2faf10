#pragma once

namespace service {

// The legal frame as its text pop-up sees it.
class IFrameLegal {
public:
    virtual ~IFrameLegal() = default;
    // The legal text has closed: hide it and take clicks again.
    virtual void OnHideFrameDetails() = 0;
};

}  // namespace service
