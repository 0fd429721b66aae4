#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"

namespace pack {

/// What an SVG file tells the packer, mostly through the attributes of its root element.
struct SvgHeader {
    struct Variant {
        std::string name;
        std::vector<std::string> stylesheets;
    };

    /// Throws std::runtime_error, naming the attribute and its value.
    static SvgHeader Parse(const std::string& name, std::string_view svg);

    /// Complete but for its content, which only drawing reveals.
    engine::Sprite::Shape shape;
    float raster = 1;
    /// A plain picture has one, named like the file and with no stylesheet.
    std::vector<Variant> variants;
    std::string trimmedName;
    /// The other files whose shapes it uses.
    std::vector<std::string> linkedFiles;
};

}  // namespace pack
