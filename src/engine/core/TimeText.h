#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// Reads the fields of a time's text from left to right. One failed read spoils the whole text, so a parser checks
/// only once, with `IsComplete`.
class TimeText {
public:
    explicit TimeText(std::string_view text) : rest_(text) {}

    /// Takes the character if it comes next.
    bool Take(char character);
    void Expect(char character);
    /// Exactly `digits` digits, worth at most `max`.
    int Number(std::size_t digits, int max);
    /// hh:mm:ss[.fffffff], in ticks.
    std::int64_t TimeOfDay();

    bool IsComplete() const { return isValid_ && rest_.empty(); }

private:
    bool IsAtDigit() const;

    std::string_view rest_;
    bool isValid_ = true;
};

}  // namespace engine
