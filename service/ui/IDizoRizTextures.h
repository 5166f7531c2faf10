/*
 * Gives ad layouts their textures through read-only getters, so they need not know how the art is
 * loaded or stored.
 */
#pragma once

#include "engine/render/Texture.h"

#include <memory>

namespace service {

// The art of the maker's own ad layouts.
class IDizoRizTextures {
public:
    virtual ~IDizoRizTextures() = default;
    // The shared pointer keeps a texture alive while a caller holds it.
    virtual std::shared_ptr<eng::Texture> _bannerInstall() const = 0;
    virtual std::shared_ptr<eng::Texture> _dizoRiz() const = 0;
    virtual std::shared_ptr<eng::Texture> _interClosed() const = 0;
    virtual std::shared_ptr<eng::Texture> _interClosedIcon() const = 0;
    virtual std::shared_ptr<eng::Texture> _interStar() const = 0;
    virtual std::shared_ptr<eng::Texture> _interInstallPortrait() const = 0;
};

}  // namespace service
