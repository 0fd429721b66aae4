/*
 * Records where the node has been and draws it as a strip of quads. Each late frame ages the
 * points, drops the expired ones and adds the node's position once it has moved far enough. Draw
 * turns neighbouring points into quads, from the oldest point to the newest.
 */
#include "engine/particles/Trail.h"

#include "engine/draw/Painter.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// In world units: shorter steps would make the ribbon twist.
constexpr float kShortestTrailStep = 0.04f;

}  // namespace

REGISTER_COMPONENT(Trail);

void Trail::Draw(Painter& painter) const {
    if (points_.size() < 2) return;
    // The scale fits the sprite's height to the full width of the ribbon: a width of 0.3 and a
    // height of 0.6 give 0.5, times the pixels per unit.
    const Picture& picture =
        sprite_ ? painter.Pictures().OfSprite(*sprite_, width_ / sprite_->Size().y * painter.PixelsPerUnit())
                : painter.Pictures().White();
    const Affine toLocal = GetNode().ToWorld().Inverse();
    const std::size_t head = points_.size() - 1;

    // The direction comes from the neighbours on both sides, or from the point itself at either
    // end. Adjoining quads reuse the same pair of corners, so no gap opens in a bend.
    const auto edgesAt = [&](std::size_t index) {
        const Point& point = points_[index];
        const Vec2 way = points_[std::min(index + 1, head)].position - points_[index > 0 ? index - 1 : 0].position;
        const Vec2 ahead = toLocal.Direction(way).Normalized();
        // At least two points exist here, so head is never 0.
        const float along = static_cast<float>(index) / head;
        // The tail counts as old even while the ribbon is young, or it would start with a blunt end.
        const float age = std::max(point.age, 1 - along);
        const float width = width_ * (1 - age);
        const Vec2 side = Vec2{-ahead.y, ahead.x} * (width / 2);
        const Vec2 middle = toLocal.Point(point.position);
        return std::array{Polygon::Corner{middle - side, {along, 0}, GetColor()},
                          Polygon::Corner{middle + side, {along, 1}, GetColor()}};
    };

    auto behind = edgesAt(0);
    for (std::size_t index = 1; index <= head; ++index) {
        const auto front = edgesAt(index);
        painter.Fill(picture, {behind[0], front[0], front[1], behind[1]}, isAdditive_ ? Blend::Add : Blend::Cover);
        behind = front;
    }
}

void Trail::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Read("sprite", sprite_);
    fields.Read("additive", isAdditive_);
    fields.Read("lifetime", lifetime_);
    fields.Read("width", width_);
    // OnLateFrame divides by the lifetime.
    if (lifetime_ <= 0) fields.Fail("lifetime", "must be above 0");
}

void Trail::OnLateFrame() {
    for (Point& point : points_) point.age += DeltaTime() / lifetime_;
    std::erase_if(points_, [](const Point& point) { return point.age >= 1; });
    const Vec2 position = GetNode().Position();
    // The erasure above may have emptied the list, so that is tested before back() is used.
    if (points_.empty() || Distance(points_.back().position, position) >= kShortestTrailStep) {
        points_.push_back({position});
    }
}

}  // namespace engine
