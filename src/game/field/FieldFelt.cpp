/*
 * Recomputes the field's rectangle on every late frame from the bounds' remembered place, trims
 * its top and bottom, and fits both the bounds and the felt to the result.
 */
#include "game/field/FieldFelt.h"

#include <algorithm>

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "game/foundation/DpiSystem.h"

namespace game {
namespace {

/// World units per pixel of the interface canvases, which fit the screen shape's reference resolution into the screen.
float InterfacePixel(const Camera& camera) {
    const Vec2 screen = World::Current().ScreenSize();
    const Vec2 reference = DpiSystem::GetDpiValue().Resolutions;
    // With a camera size of 5, a 1000 by 2000 screen and a 500 by 1000 reference, this is 10 /
    // 2000 * 2 = 0.01.
    return 2 * camera.Size() / screen.y * std::min(screen.x / reference.x, screen.y / reference.y);
}

}  // namespace

REGISTER_COMPONENT(FieldFelt);

void FieldFelt::Describe(Fields& fields) {
    fields.Link("felt", felt_);
    fields.Link("bounds", bounds_);
    fields.Require("margin", margin_);
    fields.Require("ceiling", ceiling_);
    fields.Require("clearance", clearance_);
    fields.Require("barButtonsTop", barButtonsTop_);
}

void FieldFelt::OnCreated() {
    // Remembered because OnLateFrame moves the bounds; starting from the moved place would add
    // each trim to the last.
    boundsCenter_ = bounds_->GetNode().LocalPosition();
}

void FieldFelt::OnLateFrame() {
    Node& boundsNode = bounds_->GetNode();
    Rect field = Rect::Around(boundsNode.Parent()->LocalToWorld(boundsCenter_), bounds_->Size());
    field.max.y = std::min(field.max.y, ceiling_);
    if (const Camera* camera = Camera::Main()) {
        // Heights on the canvas count from the screen's bottom edge, which lies at minus the
        // camera size when the camera is centred on height 0.
        const float buttonsTop = barButtonsTop_ * InterfacePixel(*camera) - camera->Size();
        field.min.y = std::max(field.min.y, buttonsTop + clearance_);
    }
    boundsNode.SetPosition(field.Center());
    boundsNode.SetLocalScale({1, field.Size().y / bounds_->Size().y});

    GetNode().SetPosition(field.Center());
    felt_->SetSize(field.Size() + margin_ * 2);
}

}  // namespace game
