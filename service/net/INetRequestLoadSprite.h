#pragma once

#include "service/net/NetBase.h"

#include <string>

namespace service {

// Image downloads for the ad layouts.
class INetRequestLoadSprite {
public:
    virtual ~INetRequestLoadSprite() = default;
    // The image as a texture; null on any failure.
    virtual void LoadTexture(const std::string& _url, Dl_OnLoadTexture onLoad) = 0;
    // A sprite of the whole image, pivot in its middle; null on any failure.
    virtual void LoadSprite(const std::string& _url, float _pixelsPerUnit,
                            Dl_OnLoadSprite onLoad) = 0;
    virtual void LoadSprite(const std::string& _url, float _pixelsPerUnit, eng::Vec2 _pivot,
                            Dl_OnLoadSprite onLoad) = 0;
    // The image's bytes (PNG or JPEG as served), nullopt on any failure.
    virtual void LoadImageBytes(const std::string& _url, Dl_OnLoadImage onLoad) = 0;
};

}  // namespace service
