/*
 * Draws a sprite into its node's box, optionally shrunk to the sprite's proportions and cut to a
 * fill amount. Draw settles the box first and then cuts it, so the fill is a share of what the
 * sprite really covers. The cut is a list of convex regions, each the overlap of its half planes.
 */
#include "engine/ui/Image.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// The regions that show of `box`. A sector of more than half a turn is not convex, and so comes in two.
std::vector<std::vector<HalfPlane>> FilledRegions(const Rect& box, FillMethod method, float amount) {
    const Vec2 filled = box.Size() * amount;
    switch (method) {
        // A half plane keeps the points whose dot product with the normal is at least the offset.
        // For a box from x = 10 to 110 and an amount of 0.25, the offset is -35, which keeps x up
        // to 35.
        case FillMethod::Left: return {{{{-1, 0}, -box.min.x - filled.x}}};
        case FillMethod::Right: return {{{{1, 0}, box.max.x - filled.x}}};
        case FillMethod::Bottom: return {{{{0, -1}, -box.min.y - filled.y}}};
        case FillMethod::Top: return {{{{0, 1}, box.max.y - filled.y}}};
        case FillMethod::Clockwise:
        case FillMethod::CounterClockwise: break;
    }
    const float turn = method == FillMethod::Clockwise ? -1 : 1;
    const auto throughCenter = [&](Vec2 normal) { return HalfPlane{normal, Dot(normal, box.Center())}; };
    const HalfPlane firstHalf = throughCenter({-turn, 0});
    // The normal turns with the hand: clockwise at 0.25 it points straight up, and with the right
    // half as firstHalf that leaves the upper right quarter.
    const HalfPlane behindHand = throughCenter(Vec2::FromAngle(90 + turn * (amount * 360 - 90)));
    if (amount <= 0.5f) return {{firstHalf, behindHand}};
    return {{firstHalf}, {throughCenter({turn, 0}), behindHand}};
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::SetNativeSize() {
    if (!GetSprite()) return;
    Node& node = GetNode();
    // Adds the difference instead of setting the size, because a stretched node's size also
    // includes what its anchors span.
    node.SetSizeDelta(node.SizeDelta() + GetSprite()->Size() - node.Size());
}

void Image::Draw(Painter& painter) const {
    if (fillAmount_ <= 0) return;
    Rect box = LocalBounds();
    if (preservesAspect_ && GetSprite()) {
        const Vec2 natural = GetSprite()->Size();
        const Vec2 size = natural * std::min(box.Size().x / natural.x, box.Size().y / natural.y);
        // The pivot shares out the spare room: 100 units left over at a pivot of 0.5 move the box
        // in by 50.
        box.min += (box.Size() - size) * GetNode().Pivot();
        box.max = box.min + size;
    }
    Paint(painter, box, borderScale_,
          fillAmount_ < 1 ? FilledRegions(box, fillMethod_, fillAmount_) : std::vector<Region>{});
}

void Image::Describe(Fields& fields) {
    SpriteGraphic::Describe(fields);
    fields.Read("fill", fillMethod_);
    fields.Read("fillAmount", fillAmount_);
    fields.Read("preserveAspect", preservesAspect_);
    fields.Read("borderScale", borderScale_);
    const Node& node = GetNode();
    // Has to follow the base class's reading, which supplies the sprite.
    if (node.SizeDelta() == Vec2{} && node.AnchorMin() == node.AnchorMax()) SetNativeSize();
}

}  // namespace engine
