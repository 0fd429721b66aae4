/*
 * Reads a time from the front of `rest_`, dropping what it has consumed. A mismatch clears
 * `isValid_` and reading goes on, so a caller can read everything and check once at the end.
 */
#include "engine/core/TimeText.h"

#include "engine/core/TimeSpan.h"

namespace engine {

bool TimeText::Take(char character) {
    if (!rest_.starts_with(character)) return false;
    rest_.remove_prefix(1);
    return true;
}

void TimeText::Expect(char character) {
    isValid_ &= Take(character);
}

int TimeText::Number(std::size_t digits, int max) {
    int value = 0;
    // Stopping once `value` passes `max` keeps a long run of digits from overflowing.
    for (; digits > 0 && value <= max && IsAtDigit(); --digits) {
        value = value * 10 + (rest_.front() - '0');
        rest_.remove_prefix(1);
    }
    isValid_ &= digits == 0 && value <= max;
    return isValid_ ? value : 0;
}

std::int64_t TimeText::TimeOfDay() {
    std::int64_t ticks = Number(2, 23) * TimeSpan::TicksPerHour;
    Expect(':');
    ticks += Number(2, 59) * TimeSpan::TicksPerMinute;
    Expect(':');
    ticks += Number(2, 59) * TimeSpan::TicksPerSecond;
    if (Take('.')) {
        // For .25 this adds 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. From the eighth digit
        // on `worth` is 0, so further digits are accepted but add nothing.
        std::int64_t worth = TimeSpan::TicksPerSecond;
        do {
            worth /= 10;
            ticks += Number(1, 9) * worth;
        } while (IsAtDigit());
    }
    return ticks;
}

bool TimeText::IsAtDigit() const {
    return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9';
}

}  // namespace engine
