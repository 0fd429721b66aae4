/*
 * Turns one text into a damaged one, by way of a parsed JSON tree or directly on its bytes.
 * `Mutate` picks the way and makes one to four changes; a text that does not parse can only go by
 * bytes. On the tree, each change collects the values anew and replaces one, or alters the entries
 * of a container. The two ways meet where a string inside the tree has its own bytes damaged. All
 * choices draw on one random stream, so the order of draws decides the result for a seed.
 */
#include "fuzz/Mutator.h"

#include <optional>
#include <vector>

namespace fuzz {
namespace {

using engine::Json;

// Offspring can become parents in their turn, so without a limit texts would grow from generation
// to generation.
constexpr std::size_t kLongestText = 12'000;
constexpr std::size_t kLongestPiece = 64;

// clang-format off
constexpr std::string_view kOddNumbers[] = {
    "0", "-1", "1", "2", "7", "10", "11", "31", "36", "47", "48", "254", "255", "256", "9999", "10001", "2147483647",
    "2147483648", "-2147483648", "9223372036854775807", "-9223372036854775808", "18446744073709551616", "0.5", "-0.0",
    "1e-46", "3.4e38", "3.5e38", "-1e308"};
constexpr std::string_view kOddTexts[] = {
    "", "0", "1", "11", "12", "1021", "19011", "Weapon1_1", "Weapon1_40", "Weapon1_41", "Boss1", "MergeTimes_5",
    "killmonster", "{0}", "-5E+0", "5E-1", "1E+9997", "9E+99999", "1E-9990", "1E-99999", "1E+2147483647",
    "1E-2147483648", "0001-01-01T00:00:00+14:00", "0001-01-01T00:00:00Z", "9999-12-31T23:59:59.9999999-12:00",
    "9999-12-31T23:59:59", "2030-02-29T00:00:00", "2030-01-01T12:00:05Z", "2079-01-01T00:00:00Z",
    "10675199.02:48:05.4775807", "-10675199.02:48:05.4775808"};
constexpr std::string_view kSyntax[] = {
    "{", "}", "[", "]", "\"", ",", ":", "null", "true", "\\u0000", "\\ud800", "\xEF\xBB\xBF", "\xFF", "-", "+", ".", "E",
    "Z", "9", "0"};
// clang-format on

std::optional<Json> ParseIfJson(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

// Lists the value itself before what it contains, so the list is never empty. The pointers hold
// only until a container in the tree changes.
void CollectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.IsArray()) {
        for (Json& item : value.Items()) CollectValues(item, values);
    } else if (value.IsObject()) {
        for (auto& [name, member] : value.Members()) CollectValues(member, values);
    }
}

}  // namespace

std::string Mutator::Mutate(std::string text, const std::string& donor) {
    const std::size_t changes = 1 + Below(4);
    if (std::optional<Json> root = Below(4) > 0 ? ParseIfJson(text) : std::nullopt) {
        // A donor that does not parse counts as a single null, so there is still a value to graft.
        Json other = ParseIfJson(donor).value_or(Json());
        for (std::size_t change = 0; change < changes; ++change) MutateValue(*root, other);
        text = root->Dump();
    } else {
        for (std::size_t change = 0; change < changes; ++change) MutateBytes(text, donor);
    }
    // The cut may fall in the middle of a JSON value and so leave a text that no longer parses.
    text.resize(std::min(text.size(), kLongestText));
    return text;
}

void Mutator::MutateBytes(std::string& text, std::string_view donor) {
    const std::size_t at = Below(text.size() + 1);
    // The nested draw favours short pieces: the inner one picks a bound from 1 to 64, the outer a
    // length up to that bound.
    const std::size_t length = 1 + Below(1 + Below(kLongestPiece));
    switch (Below(8)) {
        case 0: text.replace(at, 1, 1, static_cast<char>(Below(256))); break;
        case 1: text.replace(at, 1, 1, static_cast<char>('0' + Below(10))); break;
        case 2: text.erase(at, length); break;
        case 3: text.resize(at); break;
        case 4: text.insert(at, Pick(kSyntax)); break;
        case 5: text.insert(at, Pick(kOddNumbers)); break;
        // Squaring gives up to 64 * 64 = 4096 copies of one character, such as a deep nest of
        // opening brackets.
        case 6: text.insert(at, length * length, Pick(kSyntax).front()); break;
        default: text.insert(at, donor.substr(Below(donor.size()), length));
    }
}

void Mutator::MutateValue(Json& root, Json& donor) {
    Json& value = AnyValueIn(root);
    switch (Below(12)) {
        case 0: value = AnyValueIn(donor); break;
        case 1: value = Json(); break;
        default:
            // `MutateContainer` picks an entry and so needs at least one; an empty container is
            // replaced whole instead.
            if (value.Size() > 0) return MutateContainer(value);
            value = OddValueLike(value);
    }
}

void Mutator::MutateContainer(Json& value) {
    const auto change = [this](auto& entries) {
        const auto entry = entries.begin() + Below(entries.size());
        if (Below(2) == 0) {
            // Takes at least one entry and at most those up to the end: at index 3 of 5, one or
            // two.
            entries.erase(entry, entry + 1 + Below(entries.end() - entry));
        } else {
            // Inserts 1 to 40 copies of the entry, few more often than many. In an object they all
            // bear the same name.
            entries.insert(entry, 1 + Below(1 + Below(40)), std::decay_t<decltype(*entry)>(*entry));
        }
    };
    if (value.IsArray()) return change(value.Items());
    if (Below(2) == 0) return change(value.Members());
    Pick(value.Members()).first = Pick(kOddTexts);
}

Json Mutator::OddValueLike(const Json& value) {
    if (value.IsBool()) return !value.AsBool();
    // The random shift yields short numbers as well as long ones. Null and empty containers also
    // become numbers here.
    if (!value.IsString()) return Below(4) > 0 ? Json::Parse(Pick(kOddNumbers)) : Json(random_.Next() >> Below(64));
    if (Below(2) == 0) return Pick(kOddTexts);
    std::string text = value.AsString();
    MutateBytes(text, Pick(kOddTexts));
    return text;
}

Json& Mutator::AnyValueIn(Json& root) {
    std::vector<Json*> values;
    CollectValues(root, values);
    return *Pick(values);
}

}  // namespace fuzz
