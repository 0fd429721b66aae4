/*
 * Registers the mask component, which acts through its draw role alone.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(Mask);

}  // namespace engine
