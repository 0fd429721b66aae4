#pragma once

#include <cstddef>
#include <string>

#include "engine/core/BigValue.h"

namespace game {

/// Far beyond what anyone reaches by playing, yet small enough for the powers and the texts made from them to be quick.
inline constexpr int kMostAmountDigits = 10'000;

/// Whether a saved amount is one that the game can work with. The whole digits and those of the fraction are bounded
/// apart: a sum takes the fraction of the longer one, and bounding them together would let the game earn an amount that
/// the next start must cut.
inline bool IsAmountInRange(const engine::BigValue& amount) {
    if (amount.Sign() < 0) return false;
    constexpr auto most = static_cast<std::size_t>(kMostAmountDigits);
    const std::size_t whole = amount.ToIntegerString().size();
    return whole <= most && amount.ToString().size() - whole <= most + 1;
}

/// Where the repair of a save cuts an amount that is beyond the range.
inline engine::BigValue RepairedAmountCeiling() {
    return engine::BigValue(10).Pow(kMostAmountDigits - 2);
}

/// A balance stops at the largest amount in range as it grows, so that whatever play reaches, loading accepts.
inline engine::BigValue BoundAmount(const engine::BigValue& amount) {
    // Anything that a double can hold has far fewer digits than the bound, and this spares every coin a long text.
    if (amount.ToDouble() < 1e300) return amount;
    if (amount.ToIntegerString().size() <= static_cast<std::size_t>(kMostAmountDigits)) return amount;
    return engine::BigValue(10).Pow(kMostAmountDigits) - 1;
}

}  // namespace game
