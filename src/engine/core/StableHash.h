// A hash whose value is fixed by its definition, so that a name made from it stays the same on every build and every
// machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The 64-bit FNV-1a hash of the bytes.
constexpr std::uint64_t StableHash(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3;
    }
    return hash;
}

}  // namespace engine
