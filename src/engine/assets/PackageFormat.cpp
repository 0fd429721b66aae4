#include "engine/assets/PackageFormat.h"

namespace engine::PackageFormat {

std::string EntryName(std::string_view kind, std::string_view name) {
    return std::string(kind) + "/" + std::string(name);
}

// A flat list of numbers, because every start of the game parses the shapes of all sprites.
Json ShapeToJson(const Sprite::Shape& shape) {
    Json numbers = Json::Array({shape.pixelsPerUnit});
    for (const Vec2 pair : {shape.size, shape.content.min, shape.content.max, shape.pivot, shape.borderLeftBottom,
                            shape.borderRightTop}) {
        numbers.Push(pair.x).Push(pair.y);
    }
    return numbers;
}

Sprite::Shape ShapeFromJson(const Json& json) {
    const auto pair = [&json](std::size_t at) { return Vec2{json[at].AsFloat(), json[at + 1].AsFloat()}; };
    return {.size = pair(1),
            .content = {pair(3), pair(5)},
            .pivot = pair(7),
            .pixelsPerUnit = json.Items().at(0).AsFloat(),
            .borderLeftBottom = pair(9),
            .borderRightTop = pair(11)};
}

}  // namespace engine::PackageFormat
