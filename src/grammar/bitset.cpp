// SPDX-License-Identifier: MIT
// Bit-set operations, one word at a time.
#include "grammar/bitset.h"

#include "base/memory.h"

namespace vorg {

void set_union(uint16_t* a, const uint16_t* b, int n) {
    for (int i = 0; i < n; i++) a[i] |= b[i];
}

void set_complement(uint16_t* a, int n) {
    for (int i = 0; i < n; i++) a[i] = static_cast<uint16_t>(~a[i]);
}

int set_subset(const uint16_t* a, const uint16_t* b, int n) {
    for (int i = 0; i < n; i++)
        if ((a[i] & b[i]) != b[i]) return 0;
    return 1;
}

uint16_t* set_new(int n) {
    return xnewz<uint16_t>(n);
}
void set_free(uint16_t* s, int n) {
    xdelete(s, n);
}

} // namespace vorg
