// SPDX-License-Identifier: MIT
// Bit sets over tokens, variables, items, states and rules: arrays of 16-bit words without a
// header, member n in bit n % 16 of word n / 16. The user knows the universe and passes the
// word count to every operation.
#pragma once

#include <cstdint>

namespace vorg {

// Words for a universe of n members (n / 16 rounded up).
inline int set_words(long n) {
    return static_cast<int>(((n + 7) / 8 + 1) / 2);
}

inline bool set_has(const uint16_t* s, long m) {
    return (s[m >> 4] >> (m & 15)) & 1;
}
inline void set_add(uint16_t* s, long m) {
    s[m >> 4] |= static_cast<uint16_t>(1u << (m & 15));
}

// a := a | b over n words.
void set_union(uint16_t* a, const uint16_t* b, int n);
// Inverts every bit of the n words, the bits above the universe included.
void set_complement(uint16_t* a, int n);
// 1 when b is a subset of a, else 0.
int set_subset(const uint16_t* a, const uint16_t* b, int n);
// A new zeroed set of n words, and its release.
uint16_t* set_new(int n);
void set_free(uint16_t* s, int n);

} // namespace vorg
