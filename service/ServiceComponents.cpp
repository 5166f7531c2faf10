#include "service/ServiceComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace service {

void RegisterServiceComponents(eng::ComponentRegistry& /*registry*/) {}

}  // namespace service
