// Conversion between UTF-8 and code points. Malformed input never fails: each bad byte reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace engine::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

/// Reads the code point at `position`, which must be inside the text, and moves `position` past it.
char32_t Next(std::string_view text, std::size_t& position);
std::u32string Decode(std::string_view text);

void Append(std::string& text, char32_t codePoint);
std::string Encode(std::u32string_view codePoints);

/// Removes the last code point, if there is one.
void PopBack(std::string& text);

}  // namespace engine::Utf8
