// Values as text and back, the same in every locale. Patterns are read at run time because most come from the text
// table.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// "True" or "False".
std::string ToText(bool value);
/// At most 7 significant digits and no trailing zeros: 0.1, 250, 1.234568E+07.
std::string ToText(float value);
/// Likewise, with at most 15.
std::string ToText(double value);
inline std::string ToText(char value) {
    return std::string(1, value);
}
inline std::string ToText(std::string_view value) {
    return std::string(value);
}
inline std::string ToText(const char* value) {
    return value;
}

template <std::integral T>
std::string ToText(T value) {
    return std::to_string(value);
}

/// An enumerator is written as its number.
template <typename T>
requires std::is_enum_v<T> std::string ToText(T value) {
    return std::to_string(static_cast<std::int64_t>(value));
}

template <typename T>
requires requires(const T& value) {
    value.ToString();
}
std::string ToText(const T& value) {
    return value.ToString();
}

/// `Format` for arguments that are text already.
std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments);

/// Replaces {0}, {1}... by the arguments. {0:00} and {0:D2} pad a number with zeros to two digits; {{ and }} are
/// single braces. Whatever is not a placeholder with an argument stays as it is, so no pattern can fail.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatTexts(pattern, {ToText(args)...});
}

/// Each reads one whole decimal number, with an optional sign and surrounding spaces. Anything else gives nothing, as
/// does a number out of range or not finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Keeps empty pieces: there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace engine
