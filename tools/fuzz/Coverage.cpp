#include "fuzz/Coverage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace fuzz {
namespace {

constexpr std::size_t kBranchSlots = 1 << 16;

std::array<std::uint8_t, kBranchSlots> hitsOfBranch;
/// One bit for each power of two that a branch's hits have come to.
std::array<std::uint8_t, kBranchSlots> magnitudesSeen;
std::uintptr_t previousBlock = 0;

}  // namespace

// Checking this function, which runs some thousand times for each input, would take most of the time.
extern "C" [[gnu::no_sanitize("address", "undefined")]] void __sanitizer_cov_trace_pc() {
    // Counted from a function of this program, a block has the same number wherever the program is loaded.
    const std::uintptr_t offset =
        reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) - reinterpret_cast<std::uintptr_t>(&BeginTrace);
    const std::uintptr_t block = offset * 0x9E3779B97F4A7C15 >> 48;
    std::uint8_t& hits = reinterpret_cast<std::uint8_t*>(&hitsOfBranch)[block ^ previousBlock];
    if (hits < UINT8_MAX) ++hits;
    previousBlock = block >> 1;
}

void BeginTrace() {
    hitsOfBranch.fill(0);
    previousBlock = 0;
}

bool TraceHasNews() {
    bool hasNews = false;
    for (std::size_t slot = 0; slot < kBranchSlots; ++slot) {
        if (hitsOfBranch[slot] == 0) continue;
        const std::uint8_t magnitude = std::bit_floor(hitsOfBranch[slot]);
        hasNews |= (magnitudesSeen[slot] & magnitude) == 0;
        magnitudesSeen[slot] |= magnitude;
    }
    return hasNews;
}

int BranchesSeen() {
    return static_cast<int>(kBranchSlots - std::ranges::count(magnitudesSeen, 0));
}

}  // namespace fuzz
