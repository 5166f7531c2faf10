#include "service/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "service/ui/ColliderForMainCameraGames.h"
#include "service/ui/Fader.h"
#include "service/ui/Frames.h"
#include "service/ui/LayoutAppQuit.h"
#include "service/ui/LayoutSample.h"
#include "service/ui/Layouts.h"

namespace service {

void RegisterServiceComponents(eng::ComponentRegistry& registry) {
    registry.Register<Layouts>("Layouts");
    registry.Register<Fader>("Fader");
    registry.Register<ColliderForMainCameraGames>("ColliderForMainCameraGames");
    registry.Register<Frames>("Frames");
    registry.Register<LayoutSample>("LayoutSample");
    registry.Register<LayoutAppQuit>("LayoutAppQuit");
    registry.Register<ButtonAdUnits>("ButtonAdUnits");
}

}  // namespace service
