/*
 * Keeps one main camera per world and maps world units to screen pixels through it. Enabling a
 * camera makes it the main one and fires the shared signal, as does resizing the main camera.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct MainCamera {
    Ref<Camera> camera;
    Signal<> onViewChanged;
};

Affine OrthographicView(Vec2 center, float halfHeight) {
    const Vec2 screen = World::Current().ScreenSize();
    // The full height spans the screen: with a half height of 9.6, a screen 1920 pixels high gets
    // 100 pixels per unit. Width follows from the aspect ratio.
    const float pixelsPerUnit = screen.y / (2 * halfHeight);
    return {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, screen / 2 - center * pixelsPerUnit};
}

}  // namespace

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
    return World::Current().Global<MainCamera>().camera.Get();
}

Affine Camera::MainWorldToScreen() {
    const Camera* camera = Main();
    return camera ? camera->View() : OrthographicView({}, kDefaultSize);
}

Signal<>& Camera::OnMainViewChanged() {
    return World::Current().Global<MainCamera>().onViewChanged;
}

void Camera::SetSize(float size) {
    size_ = size;
    // Other cameras do not affect the view, so their changes stay silent.
    if (Main() == this) OnMainViewChanged()();
}

void Camera::Describe(Fields& fields) {
    fields.Read("size", size_);
    fields.Read("background", background_);
    fields.Read("eventMask", eventMask_);
}

void Camera::OnEnable() {
    World::Current().Global<MainCamera>().camera = this;
    OnMainViewChanged()();
}

Affine Camera::View() const {
    return OrthographicView(GetNode().Position(), size_);
}

}  // namespace engine
