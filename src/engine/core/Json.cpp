/*
 * Holds a JSON tree in one variant, with arrays and objects as vectors, so members keep their
 * order and a key is found by walking through them. Parse lets the nlohmann library read the text,
 * checks depth and repeated keys as it goes, and copies the outcome into this tree; Dump writes
 * the tree with the functions here. The typed accessors check the kind first and report a mismatch
 * through ThrowExpected, which quotes the value it found.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Format.h"

namespace engine {
namespace {

using LibraryJson = nlohmann::ordered_json;

/// Copying, writing and freeing a value all recurse, so hostile text must not nest without limit.
constexpr int MaxJsonDepth = 200;

// Recurses once per level of nesting, which the depth check during parsing has limited by then.
Json FromLibrary(const LibraryJson& source) {
    if (source.is_object()) {
        std::vector<Json::Member> members;
        members.reserve(source.size());
        for (auto it = source.begin(); it != source.end(); ++it) members.emplace_back(it.key(), FromLibrary(*it));
        return Json::Object(std::move(members));
    }
    if (source.is_array()) {
        std::vector<Json> items;
        items.reserve(source.size());
        for (const LibraryJson& item : source) items.push_back(FromLibrary(item));
        return Json::Array(std::move(items));
    }
    if (source.is_string()) return source.get<std::string>();
    if (source.is_boolean()) return source.get<bool>();
    // Must come before the integer test, which is also true for unsigned numbers.
    // 9223372036854775808 is one too large for 64 signed bits and is kept as a double.
    if (source.is_number_unsigned() && !std::in_range<std::int64_t>(source.get<std::uint64_t>())) {
        return source.get<double>();
    }
    if (source.is_number_integer()) return source.get<std::int64_t>();
    if (source.is_number_float()) return source.get<double>();
    return {};
}

void WriteJsonString(const std::string& text, std::string& out) {
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain)) {
        out.append(1, '"').append(text).append(1, '"');
    } else {
        // The library escapes what needs it and leaves other characters as UTF-8. With the replace
        // handler, malformed UTF-8 becomes a replacement character instead of raising an
        // exception.
        out += LibraryJson(text).dump(-1, ' ', false, LibraryJson::error_handler_t::replace);
    }
}

void WriteJsonDouble(double value, std::string& out) {
    // JSON has no way to write an infinity or NaN.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    const std::string_view text(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
    out += text;
    // A double of 5 is written as 5.0, so that reading it back gives a double again and not an
    // integer. Text with an exponent, such as 1e+20, already reads as one.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// The depth is the level of the value's own brackets; its contents go one level deeper. An indent
// of 0 or less puts everything on one line.
void WriteJson(const Json& value, int indent, int depth, std::string& out) {
    const auto breakLine = [&](int level) {
        if (indent > 0) out.append(1, '\n').append(static_cast<std::size_t>(indent * level), ' ');
    };
    if (value.IsObject() || value.IsArray()) {
        out += value.IsObject() ? '{' : '[';
        for (std::size_t i = 0; i < value.Size(); ++i) {
            if (i > 0) out += ',';
            breakLine(depth + 1);
            if (value.IsObject()) {
                WriteJsonString(value.Members()[i].first, out);
                out += indent > 0 ? ": " : ":";
            }
            WriteJson(value.IsObject() ? value.Members()[i].second : value[i], indent, depth + 1, out);
        }
        // Empty arrays and objects stay closed up as [] and {}.
        if (value.Size() > 0) breakLine(depth);
        out += value.IsObject() ? '}' : ']';
    } else if (value.IsString()) {
        WriteJsonString(value.AsString(), out);
    } else if (value.IsInteger()) {
        // Integers are handled before the other numbers because IsNumber is true for both, and
        // going through a double would lose digits of large ones.
        out += std::to_string(value.AsInt64());
    } else if (value.IsNumber()) {
        WriteJsonDouble(value.AsDouble(), out);
    } else if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else {
        out += "null";
    }
}

// Widened directly, 0.1f becomes 0.10000000149011612. Going through its shortest text, "0.1",
// gives the double 0.1, which is also what gets written out.
double WidenByShortestText(float value) {
    char buffer[32];
    double wide = value;
    std::from_chars(buffer, std::to_chars(buffer, std::end(buffer), value).ptr, wide);
    return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(float value) : value_(WidenByShortestText(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both assignments take the new value out first, because it may be one of this value's own children.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    // Going through a local also lets a value be moved onto itself without losing its contents.
    auto taken = std::move(other.value_);
    value_ = std::move(taken);
    return *this;
}

Json Json::Object() {
    return Object({});
}

Json Json::Object(std::vector<Member> members) {
    Json json;
    json.value_ = std::move(members);
    return json;
}

Json Json::Array() {
    return Array({});
}

Json Json::Array(std::vector<Json> items) {
    Json json;
    json.value_ = std::move(items);
    return json;
}

Json Json::Parse(std::string_view text, RepeatedKeys repeatedKeys) {
    using Event = LibraryJson::parse_event_t;
    // One set of keys for each object still open, the innermost last. An object's set goes when it
    // ends, so {"a":{"x":1},"b":{"x":2}} is accepted although x occurs twice in the text.
    std::vector<std::set<std::string>> keysOfOpenObjects;
    const auto check = [&](int depth, Event event, LibraryJson& parsed) {
        // Thrown while the text is still being read, before FromLibrary or anything else walks
        // through the nested values.
        if (depth > MaxJsonDepth) throw JsonError("values are nested too deeply");
        if (repeatedKeys == RepeatedKeys::LastWins) return true;
        if (event == Event::object_start) keysOfOpenObjects.emplace_back();
        if (event == Event::object_end) keysOfOpenObjects.pop_back();
        if (event == Event::key && !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second) {
            throw JsonError("the key " + parsed.dump() + " occurs twice in one object");
        }
        return true;
    };
    try {
        return FromLibrary(LibraryJson::parse(text, check));
    } catch (const LibraryJson::exception& error) {
        // The message opens with the library's own code for the error, in brackets.
        const std::string_view message = error.what();
        // If there is no bracket, the "not found" value plus one wraps to 0 and the whole message
        // is kept.
        throw JsonError(std::string(Trim(message.substr(message.find(']') + 1))));
    }
}

std::string Json::Dump(int indent) const {
    std::string out;
    WriteJson(*this, indent, 0, out);
    return out;
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value_);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(value_);
}
bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(value_);
}
bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(value_);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(value_);
}
bool Json::IsArray() const {
    return std::holds_alternative<std::vector<Json>>(value_);
}
bool Json::IsObject() const {
    return std::holds_alternative<std::vector<Member>>(value_);
}

bool Json::AsBool() const {
    if (!IsBool()) ThrowExpected("true or false");
    return std::get<bool>(value_);
}

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) ThrowExpected("a 32-bit integer");
    return static_cast<int>(value);
}

// Accepts a double that is whole, such as 5.0, and refuses 5.5.
std::int64_t Json::AsInt64() const {
    if (IsInteger()) return std::get<std::int64_t>(value_);
    const double* value = std::get_if<double>(&value_);
    // NaN fails the comparison with itself, and the limit of 2^63 stops infinities and other
    // doubles whose cast would be undefined.
    if (value == nullptr || std::trunc(*value) != *value || std::abs(*value) >= 0x1p63) ThrowExpected("an integer");
    return static_cast<std::int64_t>(*value);
}

float Json::AsFloat() const {
    const float value = static_cast<float>(AsDouble());
    // A double beyond the range of float turns into an infinity and is refused; one that merely
    // has too many digits is rounded.
    if (!std::isfinite(value)) ThrowExpected("a number that fits a float");
    return value;
}

double Json::AsDouble() const {
    if (!IsNumber()) ThrowExpected("a number");
    // Integers beyond 2^53 may be rounded to the nearest double.
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(value_)) : std::get<double>(value_);
}

const std::string& Json::AsString() const {
    if (!IsString()) ThrowExpected("a string");
    return std::get<std::string>(value_);
}

const std::vector<Json>& Json::Items() const {
    if (!IsArray()) ThrowExpected("an array");
    return std::get<std::vector<Json>>(value_);
}

std::vector<Json>& Json::Items() {
    // Reuses the checks of the const overload. Casting const away is allowed because this overload
    // is only chosen for a value that is not const.
    return const_cast<std::vector<Json>&>(std::as_const(*this).Items());
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsObject()) ThrowExpected("an object");
    return std::get<std::vector<Member>>(value_);
}

std::vector<Json::Member>& Json::Members() {
    return const_cast<std::vector<Member>&>(std::as_const(*this).Members());
}

// Strings, numbers and null count as 0; only arrays and objects have a size.
std::size_t Json::Size() const {
    if (IsArray()) return Items().size();
    return IsObject() ? Members().size() : 0;
}

// Gives null for a value that is not an object, where operator[] throws. The pointer holds only
// until the member list changes.
const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, value] : Members()) {
        if (name == key) return &value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    if (!IsObject()) ThrowExpected("an object");
    const Json* value = Find(key);
    if (value == nullptr) throw JsonError(Format("\"{0}\" is missing", key));
    return *value;
}

const Json& Json::operator[](std::size_t index) const {
    // Items throws first when this is not an array, so the message about the count is only for
    // real arrays.
    if (index >= Items().size()) ThrowExpected(Format("at least {0} items", index + 1));
    return Items()[index];
}

// A null value turns into an object. An existing key keeps its place and a new one goes last. On
// any other kind Find gives null, and Members then throws.
Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) *this = Object();
    if (Json* existing = Find(key)) {
        *existing = std::move(value);
    } else {
        Members().emplace_back(key, std::move(value));
    }
    return *this;
}

bool Json::Erase(std::string_view key) {
    // Throws on anything but an object, null included, unlike Set.
    const auto found = std::ranges::find(Members(), key, &Member::first);
    if (found == Members().end()) return false;
    Members().erase(found);
    return true;
}

Json& Json::Push(Json value) {
    if (IsNull()) *this = Array();
    Items().push_back(std::move(value));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // An integer and a double are compared as doubles, so 5 equals 5.0, while two integers are
    // compared exactly. Objects are equal only if their members come in the same order, as they
    // are compared as vectors.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return value_ == other.value_;
}

// Never returns, and the accessors count on that: the code after a failed check reads value_ as
// the expected kind.
void Json::ThrowExpected(std::string_view expected) const {
    constexpr std::size_t Longest = 60;
    std::string found = Dump();
    if (found.size() > Longest) found = found.substr(0, Longest) + "...";
    throw JsonError(Format("expected {0}, found {1}", expected, found));
}

}  // namespace engine
