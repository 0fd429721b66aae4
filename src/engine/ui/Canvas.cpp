/*
 * Fits a canvas that has a positive reference resolution to the screen as the main camera sees it.
 * The fit runs on enabling and on a new reference, and after the first one also on each change of
 * the main view.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
    Sorted::Describe(fields);
    fields.Read("reference", reference_);
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    reference_ = resolution;
    FitToCamera();
}

void Canvas::FitToCamera() {
    if (reference_.x <= 0 || reference_.y <= 0) return;
    // Subscribes only once, however often the canvas is enabled; the handler may outlive the
    // canvas, hence the Ref.
    if (!std::exchange(followsCamera_, true)) {
        Camera::OnMainViewChanged().Add([self = Ref(this)] {
            if (self) self->FitToCamera();
        });
    }

    const Vec2 screen = World::Current().ScreenSize();
    // The smaller ratio wins: a 1000x500 reference on a 2000x1500 screen gives 2 pixels per unit
    // and a node of 1000x750.
    const float pixelsPerUnit = std::min(screen.x / reference_.x, screen.y / reference_.y);
    const Affine screenToWorld = Camera::MainWorldToScreen().Inverse();
    Node& node = GetNode();
    const float outerScale = node.Parent() ? node.Parent()->WorldScale().y : 1;
    node.SetSizeDelta(screen / pixelsPerUnit);
    node.SetLocalScale(screenToWorld.yAxis.y * pixelsPerUnit / outerScale);
    node.SetPosition(screenToWorld.Point(screen / 2));
}

}  // namespace engine
