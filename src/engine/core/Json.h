#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value that is not what its reader asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their members in the order they were written. Reading never guesses: a value of
/// the wrong type or range throws `JsonError`, and so does any text that does not parse, however hostile.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    /// Keeps the shortest decimal that reads back as `value`, so 0.1f is written 0.1.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    /// Any other pointer would silently become a boolean.
    Json(const void*) = delete;

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Object();
    static Json Object(std::vector<Member> members);
    static Json Array();
    static Json Array(std::vector<Json> items);

    enum class RepeatedKeys { LastWins, Refuse };
    static Json Parse(std::string_view text, RepeatedKeys repeatedKeys = RepeatedKeys::LastWins);
    /// One line without spaces, or indented by `indent` spaces a level. Always valid JSON: bad UTF-8 is replaced and
    /// a number that is not finite is written as null.
    std::string Dump(int indent = 0) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    /// A number written without a point or an exponent.
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    /// The integer readers also take a whole number written with a point (3.0).
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;

    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();
    /// The number of items or members; 0 for anything else.
    std::size_t Size() const;

    /// Null when there is no such member, or when this is not an object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    /// Replaces a member where it stands, or appends it, and returns this value. A null becomes an object first.
    Json& Set(std::string_view key, Json value);
    /// False when there was no such member.
    bool Erase(std::string_view key);
    /// Appends an item and returns this value. A null becomes an array first.
    Json& Push(Json value);

    /// Numbers compare by value; the order of members matters.
    bool operator==(const Json& other) const;

private:
    [[noreturn]] void ThrowExpected(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<Member>>
        value_;
};

}  // namespace engine
