#pragma once

#include <cstdint>
#include <string_view>

namespace wr {

/// A 64-bit FNV-1a hash of `bytes`, going on from `hash` (so several pieces can be hashed as
/// one). Stable across runs and builds: caches on disk key their entries with it.
constexpr uint64_t ContentHash(std::string_view bytes, uint64_t hash = 0xcbf29ce484222325ull) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace wr
