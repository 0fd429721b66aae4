#pragma once

#include <span>
#include <vector>

#include "engine/text/RichText.h"

namespace engine {

/// Letters broken into lines at the largest font size that fits a room. Lines break after spaces and hyphens and
/// between Chinese and Japanese characters; within a word only when even the smallest size cannot hold it.
struct TextLayout {
    struct Rules {
        /// A side of length 0 sets no limit.
        Vec2 room;
        float size = 0;
        float minSize = 0;
        bool wraps = false;
        float lineSpacing = 1;
    };

    /// Lengths are in ems.
    struct Line {
        /// The letters from `begin` up to `end`, without the spaces at its end.
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// How far below the top of the text it lies.
        float baseline = 0;
    };

    static TextLayout Fit(std::span<const Letter> letters, const Rules& rules);

    std::vector<Line> lines;
    float fontSize = 0;
    /// In the units of the room.
    Vec2 size;
    bool overflows = false;
};

}  // namespace engine
