#pragma once

#include <memory>
#include <string>

namespace eng {
class Texture;
}

namespace service {

// What an own-network loader downloaded for its creative; the ad layouts
// read it while they show the ad. A texture is null when it was not loaded.
class IOnLoaderAdUnit {
public:
    virtual ~IOnLoaderAdUnit() = default;
    virtual std::string GetTitle() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual std::shared_ptr<eng::Texture> GetIcon() const = 0;
    virtual std::shared_ptr<eng::Texture> GetScreen() const = 0;
    // The picture of an image-only banner; null for other forms.
    virtual std::shared_ptr<eng::Texture> GetScreenOnly() const { return nullptr; }
};

}  // namespace service
