/*
 * Converts between values and text with fmt and std::from_chars, neither of which looks at the
 * locale here, and fills patterns. FormatTexts walks a pattern from left to right and offers each
 * pair of braces to FillPlaceholder, which either returns the text to insert or declines, and then
 * the brace is copied as it stands. ParseNumber does the work for all the public number parsers.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus. In "+-5" the plus stays, so that the text is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Comparing stop with end refuses trailing text such as "12px". The last test is for "inf" and
    // "nan", which std::from_chars reads as numbers.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// The number of digits that a style such as "000" or "D3" asks for.
std::optional<int> PaddedWidth(std::string_view style) {
    constexpr int Widest = 99;
    if (style.find_first_not_of('0') == std::string_view::npos) return static_cast<int>(style.size());
    const std::optional<int> width = style.starts_with('D') ? ParseInt(style.substr(1)) : std::nullopt;
    // An empty optional compares as less than 0, so a style that did not parse fails the first
    // test as well.
    return width >= 0 && width <= Widest ? width : std::nullopt;
}

/// The text for what stands between a pair of braces, or nothing when that is not a placeholder.
std::optional<std::string> FillPlaceholder(std::string_view inside, std::initializer_list<std::string> arguments) {
    const std::size_t colon = inside.find(':');
    const std::optional<int> index = ParseInt(inside.substr(0, colon));
    const std::optional<int> width = colon == std::string_view::npos ? 0 : PaddedWidth(inside.substr(colon + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;

    std::string text = arguments.begin()[*index];
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    // Counts only the digits before a point: "-5" with the style "00" becomes "-05" and "1.5"
    // becomes "01.5". Text that does not start with a number is not padded.
    const std::size_t digits = std::min(text.find_first_not_of("0123456789", first), text.size()) - first;
    if (digits > 0 && std::cmp_less(digits, *width)) text.insert(first, *width - digits, '0');
    return text;
}

}  // namespace

std::string ToText(bool value) {
    return value ? "True" : "False";
}

// Adding zero turns a negative zero into a plain one.
std::string ToText(float value) {
    return fmt::format("{:.7G}", value + 0.0f);
}

std::string ToText(double value) {
    return fmt::format("{:.15G}", value + 0.0);
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments) {
    std::string out;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        // Doubled braces are tested first, so "{{0}}" comes out as "{0}" and not as an argument.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            out += pattern.front();
            pattern.remove_prefix(2);
        } else if (const auto text = close == std::string_view::npos
                                         ? std::nullopt
                                         : FillPlaceholder(pattern.substr(1, close - 1), arguments)) {
            // The inserted text is not scanned again, so braces inside an argument stay as they
            // are.
            out += *text;
            pattern.remove_prefix(close + 1);
        } else {
            out += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return out;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        // Empty text gives a single empty piece, and a separator at the end gives an empty last
        // one.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Spaces = " \t\r\n";
    // For text that is all spaces the search finds nothing and the whole view is removed; below,
    // the "not found" value plus one wraps to 0 and gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(Spaces), text.size()));
    return text.substr(0, text.find_last_not_of(Spaces) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    // An empty search text would match at the front forever, so it leaves the text unchanged.
    // Replacements are not searched again: "aaa" with "aa" turned into "a" gives "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        out.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return out.append(text);
}

}  // namespace engine
