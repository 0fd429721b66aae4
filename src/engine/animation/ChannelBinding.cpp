/*
 * Ties one animated property to the getter and setter of a node or its graphic. The constructor
 * looks the target up once, and IsValid tells whether it has the property; Read and Write then
 * dereference and cast unchecked, so Remember, Restore and Write may be called only on a binding
 * that passed. Remember has to come before Restore, and before any Write of an offset.
 */
#include "engine/animation/ChannelBinding.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace engine {

// An empty path means the animated node itself. The graphic is found through node_, so node_ must
// stay declared before graphic_.
ChannelBinding::ChannelBinding(Node& animated, const AnimatedChannel& channel)
    : property_(channel.property),
      node_(channel.path.empty() ? &animated : animated.Search(channel.path)),
      graphic_(node_ ? node_->Get<Graphic>() : nullptr) {}

bool ChannelBinding::IsValid() const {
    using enum AnimatedProperty;
    switch (property_) {
        case color:
        case alpha: return graphic_ != nullptr;
        case sprite:
        case shine:
        case flash: return dynamic_cast<SpriteGraphic*>(graphic_) != nullptr;
        case fill: return dynamic_cast<Image*>(graphic_) != nullptr;
        default: return node_ != nullptr;
    }
}

void ChannelBinding::Remember() {
    rest_ = Read();
    // Kept apart from rest_ because offset adds to it.
    restPosition_ = node_->AnchoredPosition();
}

AnimatedValue ChannelBinding::Read() const {
    using enum AnimatedProperty;
    switch (property_) {
        case position: return AnimatedValue::Of(node_->AnchoredPosition());
        case x: return AnimatedValue::Of(node_->AnchoredPosition().x);
        case y: return AnimatedValue::Of(node_->AnchoredPosition().y);
        // An offset counts from the rest position. Returning the position here would make Restore
        // add it twice: at rest (10, 5) it would write (20, 10).
        case offset: return {};
        case scale: return AnimatedValue::Of(node_->LocalScale());
        case rotation: return AnimatedValue::Of(node_->LocalRotation());
        case yaw: return AnimatedValue::Of(node_->Yaw());
        case size: return AnimatedValue::Of(node_->SizeDelta());
        case opacity: return AnimatedValue::Of(node_->Opacity());
        case active: return AnimatedValue::Of(node_->IsActiveSelf() ? 1.f : 0.f);
        case color: return AnimatedValue::Of(graphic_->GetColor());
        case alpha: return AnimatedValue::Of(graphic_->Alpha());
        case sprite: return {.sprite = static_cast<SpriteGraphic*>(graphic_)->GetSprite()};
        case fill: return AnimatedValue::Of(static_cast<Image*>(graphic_)->FillAmount());
        case shine: return AnimatedValue::Of(static_cast<SpriteGraphic*>(graphic_)->Shine());
        case flash: return AnimatedValue::Of(static_cast<SpriteGraphic*>(graphic_)->Flash());
    }
    return {};
}

void ChannelBinding::Write(const AnimatedValue& value) const {
    const auto [first, second, third, fourth] = value.numbers;
    using enum AnimatedProperty;
    switch (property_) {
        case position: return node_->SetAnchoredPosition({first, second});
        // The other axis is read back at each write, so separate x and y channels can move the
        // same node.
        case x: return node_->SetAnchoredPosition({first, node_->AnchoredPosition().y});
        case y: return node_->SetAnchoredPosition({node_->AnchoredPosition().x, first});
        // Adds to the remembered position, not the present one, so repeated writes do not pile up:
        // rest (10, 5) and value (3, 0) give (13, 5) every time.
        case offset: return node_->SetAnchoredPosition(restPosition_ + Vec2{first, second});
        case scale: return node_->SetLocalScale(Vec2{first, second});
        case rotation: return node_->SetLocalRotation(first);
        case yaw: return node_->SetYaw(first);
        case size: return node_->SetSizeDelta({first, second});
        case opacity: return node_->SetOpacity(Clamp01(first));
        // Read gives 1 or 0; a value of exactly 0.5 counts as inactive.
        case active: return node_->SetActive(first > 0.5f);
        case color: return graphic_->SetColor({first, second, third, fourth});
        case alpha: return graphic_->SetAlpha(Clamp01(first));
        case sprite: return static_cast<SpriteGraphic*>(graphic_)->SetSprite(value.sprite);
        case fill: return static_cast<Image*>(graphic_)->SetFillAmount(first);
        case shine: return static_cast<SpriteGraphic*>(graphic_)->SetShine(first);
        case flash: return static_cast<SpriteGraphic*>(graphic_)->SetFlash(first);
    }
}

}  // namespace engine
