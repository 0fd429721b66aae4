#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The member names of an enumeration, read from the compiler so that no second list has to be kept in step.
/// It covers scoped enumerations with values from 0 to 127.
namespace engine {

namespace detail {

template <auto Value>
constexpr std::string_view SpelledName() {
    // Ends in "Value = ns::Enum::Member;" or, for a value without a member, in "Value = (ns::Enum)5;".
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.rfind(':') + 1);
    return name.find(')') == std::string_view::npos ? name : std::string_view{};
}

template <class Enum>
inline constexpr auto kEnumNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{SpelledName<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, 128>{});

}  // namespace detail

/// Empty for a value that no member has.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::kEnumNames<Enum>.size() ? detail::kEnumNames<Enum>[index] : std::string_view{};
}

template <class Enum>
requires std::is_enum_v<Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (std::size_t index = 0; !name.empty() && index < detail::kEnumNames<Enum>.size(); ++index) {
        if (detail::kEnumNames<Enum>[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

/// Every member, by rising value.
template <class Enum>
requires std::is_enum_v<Enum> std::vector<Enum> EnumMembers() {
    std::vector<Enum> members;
    for (std::size_t index = 0; index < detail::kEnumNames<Enum>.size(); ++index) {
        if (!detail::kEnumNames<Enum>[index].empty()) members.push_back(static_cast<Enum>(index));
    }
    return members;
}

}  // namespace engine
