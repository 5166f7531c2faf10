#pragma once

namespace service {

// The platform center as the service center reaches it.
class ICenter {
public:
    virtual ~ICenter() = default;
    virtual void ChangeOrientation(int _screenOrientation) = 0;
    // The plugin's banner height as a share of the screen height.
    virtual float BannerGetHeight() = 0;
    virtual void AppQuit() = 0;
};

}  // namespace service
