// What the packer and the reader agree on. A package is a zip file. Its index is a JSON object with one member for
// each kind of asset, which maps the assets' names to their descriptions; an asset's bytes are the entry "kind/name".
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Sprite.h"
#include "engine/core/Json.h"

namespace engine::PackageFormat {

inline constexpr char kIndex[] = "index.json";

/// A PNG picture, described by its "shape" and the name of the "picture" that it shows, which two sprites may share.
inline constexpr std::string_view kSprite = "sprite";
/// JSON text.
inline constexpr std::string_view kTemplate = "template";
inline constexpr std::string_view kAnimator = "animator";
inline constexpr std::string_view kData = "data";
/// Ogg Vorbis.
inline constexpr std::string_view kAudio = "audio";
/// These two have no bytes: each is described by a list of names, of font files and of sprites.
inline constexpr std::string_view kFont = "font";
inline constexpr std::string_view kSpriteSet = "spriteSet";
/// No asset itself, but what fonts are made of.
inline constexpr std::string_view kFontFile = "fontFile";

std::string EntryName(std::string_view kind, std::string_view name);

Json ShapeToJson(const Sprite::Shape& shape);
Sprite::Shape ShapeFromJson(const Json& json);

}  // namespace engine::PackageFormat
