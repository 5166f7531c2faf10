#pragma once

#include "service/net/NetBase.h"

#include <string>

namespace service {

// Image downloads for the ad layouts.
class INetRequestLoadSprite {
public:
    virtual ~INetRequestLoadSprite() = default;
    // The image's bytes (PNG or JPEG as served), nullopt on any failure.
    virtual void LoadImageBytes(const std::string& _url, Dl_OnLoadImage onLoad) = 0;
};

}  // namespace service
