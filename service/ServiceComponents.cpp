#include "service/ServiceComponents.h"

#include "engine/ComponentRegistry.h"

namespace service {

void RegisterServiceComponents(eng::ComponentRegistry& /*registry*/) {}

}  // namespace service
