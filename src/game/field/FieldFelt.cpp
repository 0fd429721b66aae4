#include "game/field/FieldFelt.h"

#include <algorithm>

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Camera.h"

namespace game {

REGISTER_COMPONENT(FieldFelt);

void FieldFelt::Describe(Fields& fields) {
    fields.Link("felt", felt_);
    fields.Link("bounds", bounds_);
    fields.Require("margin", margin_);
    fields.Require("ceiling", ceiling_);
    fields.Require("clearance", clearance_);
}

void FieldFelt::OnCreated() {
    boundsCenter_ = bounds_->GetNode().LocalPosition();
}

void FieldFelt::OnLateFrame() {
    Node& boundsNode = bounds_->GetNode();
    Rect field = Rect::Around(boundsNode.Parent()->LocalToWorld(boundsCenter_), bounds_->Size());
    field.max.y = std::min(field.max.y, ceiling_);
    if (const Camera* camera = Camera::Main()) field.min.y = std::max(field.min.y, clearance_ - camera->Size());
    boundsNode.SetPosition(field.Center());
    boundsNode.SetLocalScale({1, field.Size().y / bounds_->Size().y});

    GetNode().SetPosition(field.Center());
    felt_->SetSize(field.Size() + margin_ * 2);
}

}  // namespace game
