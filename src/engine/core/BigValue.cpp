/*
 * Does exact decimal arithmetic on GMP integers and reads and writes the numbers as text. Results
 * go through the constructor that takes Digits, which brings them to one normal form and stores
 * them as a shared, immutable block. The operators read their operands through Get, which also
 * answers for zero, and align exponents before they add or compare. Floating-point numbers come in
 * and go out by way of decimal text, so that no binary rounding error gets into the digits.
 */
#include "engine/core/BigValue.h"

#include <gmpxx.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

#include "engine/core/Format.h"

namespace engine {
namespace {

constexpr long SignificantDigits = 32;
constexpr long MaxParsedDigits = 100'000;

// The exponent must not be negative: the cast would turn it into a huge unsigned number. Callers
// make sure of that by comparing exponents or taking a minimum first.
mpz_class PowerOfTen(long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

// Gives 0 for zero: the library counts one digit, and 0 is below 10^0. Division relies on a count
// that is exact, not one too high.
long CountDigits(const mpz_class& number) {
    // The library's count may be one too many.
    const auto count = static_cast<long>(mpz_sizeinbase(number.get_mpz_t(), 10));
    return abs(number) < PowerOfTen(count - 1) ? count - 1 : count;
}

}  // namespace

/// The value is mantissa x 10^exponent. Inside a `BigValue` the mantissa never ends in a zero.
struct BigValue::Digits {
    mpz_class mantissa;
    long exponent = 0;

    /// The mantissa of the same value at a lower exponent.
    mpz_class At(long lowerExponent) const { return mantissa * PowerOfTen(exponent - lowerExponent); }

    std::string Text() const { return mpz_class(abs(mantissa)).get_str(); }

    /// Halves go away from zero.
    Digits Rounded(long digits) const {
        const long excess = CountDigits(mantissa) - digits;
        if (excess <= 0) return *this;
        // 1235 cut to 3 digits has an excess of 1 and a unit of 10, so (1235 + 5) / 10 gives 124
        // and the exponent rises by 1. The half takes the sign of the mantissa because the
        // division truncates toward zero: -1235 becomes -124.
        const mpz_class unit = PowerOfTen(excess);
        return {(mantissa + sgn(mantissa) * unit / 2) / unit, exponent + excess};
    }

    Digits Times(const Digits& other) const { return {mantissa * other.mantissa, exponent + other.exponent}; }
};

BigValue::BigValue(Digits digits) {
    // Zero keeps the null pointer whatever its exponent, which is what IsZero tests.
    if (digits.mantissa == 0) return;
    static const mpz_class ten = 10;
    mpz_ptr mantissa = digits.mantissa.get_mpz_t();
    // mpz_remove divides out every factor of ten and returns how many there were: 12300 x 10^-1
    // becomes 123 x 10^1.
    digits.exponent += static_cast<long>(mpz_remove(mantissa, mantissa, ten.get_mpz_t()));
    digits_ = std::make_shared<const Digits>(std::move(digits));
}

BigValue::BigValue(std::int64_t value) : BigValue(Digits{value}) {}
// An infinity or NaN is written as letters, which Parse refuses, and so ends up as zero.
BigValue::BigValue(float value) : BigValue(Parse(ToText(value)).value_or(BigValue())) {}
BigValue::BigValue(double value) : BigValue(Parse(ToText(value)).value_or(BigValue())) {}

const BigValue::Digits& BigValue::Get() const {
    static const Digits zero;
    return digits_ ? *digits_ : zero;
}

std::optional<BigValue> BigValue::Parse(std::string_view text) {
    text = Trim(text);
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);

    const std::size_t mark = text.find_first_of("Ee");
    const std::optional<int> written = mark == std::string_view::npos ? 0 : ParseInt(text.substr(mark + 1));
    if (!written) return std::nullopt;

    long exponent = *written;
    std::string digits(text.substr(0, mark));
    // In "12.50E+3" the point is at 2 and 4 digits remain without it, so the exponent falls from 3
    // to 1, and 1250 x 10^1 is 12500.
    if (const std::size_t point = digits.find('.'); point != std::string::npos) {
        digits.erase(point, 1);
        exponent -= static_cast<long>(digits.size() - point);
    }
    // Refuses a lone point, a second point and a second sign, while ".5" and "5." pass.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    // Tested before the number is built, since a few characters such as "1E+999999999" could ask
    // for an enormous one later. The first test limits the digits before the point, the second
    // those after it.
    if (std::ssize(digits) + std::max(exponent, 0L) > MaxParsedDigits || -exponent > MaxParsedDigits)
        return std::nullopt;

    const mpz_class mantissa(digits, 10);
    return BigValue(Digits{isNegative ? mpz_class(-mantissa) : mantissa, exponent});
}

std::string BigValue::ToString() const {
    std::string text = Get().Text();
    const long exponent = Get().exponent;
    if (exponent >= 0) {
        text.append(exponent, '0');
    } else {
        // For 5 x 10^-3 this adds 3 zeros to make "0005", and the point goes in 3 places from the
        // end: "0.005". The zeros must come first, or the point would have no place to go.
        text.insert(0, std::max(1 - exponent - std::ssize(text), 0L), '0');
        text.insert(text.end() + exponent, '.');
    }
    return Sign() < 0 ? "-" + text : text;
}

std::string BigValue::ToIntegerString() const {
    // Floors the absolute value so that the fraction is dropped toward zero: -2.5 gives -2, where
    // Floor alone gives -3.
    return (Sign() < 0 ? -Abs().Floor() : Floor()).ToString();
}

std::string BigValue::ToExponentString() const {
    if (IsZero()) return "0.0E+0";
    std::string text = Get().Text();
    // The exponent of the first digit: 1234 x 10^0 has four digits and gives 3, hence 1.234E+3.
    const long exponent = Get().exponent + std::ssize(text) - 1;
    if (text.size() > 1) text.insert(1, 1, '.');
    return Format("{0}{1}E{2}{3}", Sign() < 0 ? "-" : "", text, exponent < 0 ? "" : "+", exponent);
}

double BigValue::ToDouble() const {
    if (const std::optional<double> value = ParseDouble(ToExponentString())) return *value;
    // ParseDouble fails both for numbers too large and for numbers too close to zero; comparing
    // with 1 tells the two apart.
    return Abs() < 1 ? 0 : Sign() * std::numeric_limits<double>::max();
}

std::int64_t BigValue::ToInt64() const {
    using Limits = std::numeric_limits<std::int64_t>;
    // The text is always a whole number, so parsing fails only when it is out of range, and the
    // sign picks the limit.
    return ParseInt64(ToIntegerString()).value_or(Sign() < 0 ? Limits::min() : Limits::max());
}

int BigValue::ToInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(ToInt64(), Limits::min(), Limits::max()));
}

int BigValue::Sign() const {
    return sgn(Get().mantissa);
}

BigValue BigValue::Abs() const {
    return Sign() < 0 ? -*this : *this;
}

BigValue BigValue::Floor() const {
    if (Get().exponent >= 0) return *this;
    Digits whole;
    // Rounds toward minus infinity, unlike the / of mpz_class: -25 x 10^-1 gives -3, not -2.
    mpz_fdiv_q(whole.mantissa.get_mpz_t(), Get().mantissa.get_mpz_t(), PowerOfTen(-Get().exponent).get_mpz_t());
    return BigValue(std::move(whole));
}

BigValue BigValue::Pow(int exponent) const {
    // Repeated squaring, with enough spare digits that the rounding on the way cannot reach the ones kept.
    constexpr long WorkingDigits = 2 * SignificantDigits;
    Digits result{1};
    Digits square = Get();
    // Widened to long before std::abs, because the lowest int has no positive counterpart. For an
    // exponent of 5 the loop multiplies in x, skips x^2 and multiplies in x^4. For 0 it does not
    // run, so even zero to the power 0 is 1.
    for (long rest = std::abs(long{exponent}); rest > 0; rest /= 2) {
        if (rest % 2 == 1) result = result.Times(square).Rounded(WorkingDigits);
        square = square.Times(square).Rounded(WorkingDigits);
    }
    // Zero to a negative power throws std::domain_error from the division, which also does the
    // rounding to the digits kept.
    return exponent < 0 ? 1 / BigValue(result) : BigValue(result.Rounded(SignificantDigits));
}

BigValue BigValue::operator-() const {
    return BigValue(Digits{-Get().mantissa, Get().exponent});
}

BigValue operator+(const BigValue& a, const BigValue& b) {
    // The lower exponent lets both sides stay whole: 1.5 + 200 becomes 15 + 2000 at exponent -1,
    // or 201.5. Exponents far apart make a mantissa as long as the gap between them.
    const long exponent = std::min(a.Get().exponent, b.Get().exponent);
    return BigValue(BigValue::Digits{a.Get().At(exponent) + b.Get().At(exponent), exponent});
}

BigValue operator-(const BigValue& a, const BigValue& b) {
    return a + -b;
}

BigValue operator*(const BigValue& a, const BigValue& b) {
    return BigValue(a.Get().Times(b.Get()));
}

BigValue operator/(const BigValue& a, const BigValue& b) {
    if (b.IsZero()) throw std::domain_error("Division of a BigValue by zero");
    // Lengthen the dividend until the quotient has a digit to spare for rounding.
    const long shift =
        std::max(SignificantDigits + 1 + CountDigits(b.Get().mantissa) - CountDigits(a.Get().mantissa), 0L);
    // For 1 / 3 the shift is 33, and 10^33 / 3 has 33 digits, one more than is kept. The remainder
    // cut off here cannot change the rounding, since the spare digit already decides which side of
    // the half the quotient is on.
    const long exponent = a.Get().exponent - shift;
    const BigValue::Digits quotient{a.Get().At(exponent) / b.Get().mantissa, exponent - b.Get().exponent};
    return BigValue(quotient.Rounded(SignificantDigits));
}

std::strong_ordering operator<=>(const BigValue& a, const BigValue& b) {
    // Different signs settle the order without scaling either mantissa.
    if (a.Sign() != b.Sign()) return a.Sign() <=> b.Sign();
    const long exponent = std::min(a.Get().exponent, b.Get().exponent);
    return cmp(a.Get().At(exponent), b.Get().At(exponent)) <=> 0;
}

}  // namespace engine
