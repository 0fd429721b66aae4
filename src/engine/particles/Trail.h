#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/draw/Graphic.h"

namespace engine {

/// A ribbon along the path that its node has lately taken through the world. It tapers to nothing at its tail.
class Trail final : public Graphic {
public:
    /// Forgets the path so far, so that a jump leaves no streak.
    void Clear() { points_.clear(); }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }

    void Draw(Painter& painter) const override;
    void Describe(Fields& fields) override;

private:
    struct Point {
        /// In the world.
        Vec2 position;
        /// From 0 to 1 over its lifetime.
        float age = 0;
    };

    void OnDisable() override { Clear(); }
    void OnLateFrame() override;

    const Sprite* sprite_ = nullptr;
    float lifetime_ = 0.3f;
    float width_ = 0.3f;
    bool isAdditive_ = false;
    /// From the tail to the head.
    std::vector<Point> points_;
};

}  // namespace engine
