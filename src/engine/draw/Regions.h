// What a bitmap's alpha says about the work of drawing it. All results are fractions of it, from its bottom left, and
// allow for the pixel beyond that filtering reaches.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/draw/Bitmap.h"

namespace engine {

bool IsAllOpaque(const Bitmap& bitmap);
/// Rectangles that hold all that is not clear, or nothing when they would leave out too little.
std::vector<Rect> FindPatches(const Bitmap& bitmap);
/// The few largest rectangles that nothing shows through.
std::vector<Rect> FindSolids(const Bitmap& bitmap);

}  // namespace engine
