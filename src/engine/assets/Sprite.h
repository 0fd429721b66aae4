#pragma once

#include <functional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace engine {

/// A picture and how it sits in the world. Its pixels are read from the package only when it is drawn.
class Sprite final : public Asset {
public:
    /// All lengths are pixels of the 1080-wide screen, whatever the resolution at which the picture is stored.
    struct Shape {
        Vec2 size;
        /// The part that the stored picture covers, from the bottom left; the margins around it are empty.
        Rect content;
        Vec2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100;
        /// The nine-slice borders; a sprite with borders is stored whole.
        Vec2 borderLeftBottom;
        Vec2 borderRightTop;
    };

    Sprite(std::string name, Shape shape, std::function<std::string()> readPng)
        : Asset(std::move(name)), shape_(shape), readPng_(std::move(readPng)) {}

    const Shape& GetShape() const { return shape_; }
    Vec2 Size() const { return shape_.size; }
    /// Its rectangle about the pivot, in world units.
    Rect Bounds() const {
        const Vec2 size = shape_.size / shape_.pixelsPerUnit;
        return {-shape_.pivot * size, (Vec2::All(1) - shape_.pivot) * size};
    }
    std::string ReadPng() const { return readPng_(); }

private:
    Shape shape_;
    std::function<std::string()> readPng_;
};

}  // namespace engine
