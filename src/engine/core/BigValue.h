#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A decimal number of any size, for money, hit points and damage. Addition, subtraction and multiplication are exact;
/// division and powers keep 32 significant digits. Copies are cheap.
class BigValue {
public:
    BigValue() = default;
    BigValue(std::int64_t value);
    template <std::integral T>
    BigValue(T value) : BigValue(static_cast<std::int64_t>(value)) {}
    /// Takes the 7 digits a float is good for (15 of a double), so 1.1f is exactly 1.1. Not finite gives zero.
    BigValue(float value);
    BigValue(double value);

    /// Reads plain decimal text ("-12.5") or exponent text ("1.25E+3"). Anything else gives nothing, as does a number
    /// of more than 100,000 digits, which could only come from a damaged file.
    static std::optional<BigValue> Parse(std::string_view text);

    /// Plain decimal text, with a point only where there is a fraction: 0, 1234, -0.5.
    std::string ToString() const;
    /// The digits before the point.
    std::string ToIntegerString() const;
    /// The form used in saves: 1.234E+3, 5E+0, 2.5E-1, and 0.0E+0 for zero.
    std::string ToExponentString() const;

    /// Conversions stop at the limits of their type; the integer ones drop the fraction.
    double ToDouble() const;
    std::int64_t ToInt64() const;
    int ToInt() const;

    bool IsZero() const { return digits_ == nullptr; }
    /// -1, 0 or 1.
    int Sign() const;
    BigValue Abs() const;
    /// The greatest whole number that is not above this one.
    BigValue Floor() const;
    BigValue Pow(int exponent) const;

    BigValue operator-() const;
    friend BigValue operator+(const BigValue& a, const BigValue& b);
    friend BigValue operator-(const BigValue& a, const BigValue& b);
    friend BigValue operator*(const BigValue& a, const BigValue& b);
    /// Throws `std::domain_error` when `b` is zero.
    friend BigValue operator/(const BigValue& a, const BigValue& b);
    BigValue& operator+=(const BigValue& other) { return *this = *this + other; }
    BigValue& operator-=(const BigValue& other) { return *this = *this - other; }
    BigValue& operator*=(const BigValue& other) { return *this = *this * other; }
    BigValue& operator/=(const BigValue& other) { return *this = *this / other; }

    friend std::strong_ordering operator<=>(const BigValue& a, const BigValue& b);
    friend bool operator==(const BigValue& a, const BigValue& b) { return (a <=> b) == 0; }

private:
    struct Digits;

    explicit BigValue(Digits digits);
    const Digits& Get() const;

    /// Immutable and so shared between copies; null for zero.
    std::shared_ptr<const Digits> digits_;
};

}  // namespace engine
