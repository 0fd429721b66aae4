/*
 * Takes the pointer's screen position back through the main camera's transform.
 */
#include "engine/input/PointerEvent.h"

#include "engine/scene/Camera.h"

namespace engine {

Vec2 PointerEvent::WorldPosition() const {
    return Camera::MainWorldToScreen().Inverse().Point(position);
}

}  // namespace engine
