// SPDX-License-Identifier: MIT
// Checked, counting memory: every block of the generator's own data comes from here.
// The counters feed the phase announcements and the statistics report; exhaustion is fatal,
// so no caller ever checks for a missing block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vorg {

extern uint32_t mem_current; // bytes obtained through these routines now
extern uint32_t mem_peak;    // the highest value mem_current has had

// A block of size bytes (size 0 still gives a distinct block). Never returns without one.
void* xalloc(size_t size);
// Releases a block from xalloc or xgrow; size is what the caller knows it to hold.
void xfree(void* block, size_t size);
// Resizes an array of old_count elements to new_count (or allocates one when block is null),
// keeping the contents up to the smaller size.
void* xgrow(void* block, size_t old_count, size_t new_count, size_t element_size);
// A copy of text in a block of its length plus one.
char* xstrdup(const char* text);
// Releases every block still live and resets the counters: the end of a run, once the
// records that hold blocks have been reset.
void release_run_memory();
// The fatal "Out of memory" with the bytes in use: for every block that cannot be had, here or
// from malloc directly.
[[noreturn]] void out_of_memory();

// Typed forms of the above, for arrays of plain records.
template <class T> T* xnew(size_t count) {
    return static_cast<T*>(xalloc(count * sizeof(T)));
}
template <class T> T* xnewz(size_t count) {
    T* p = xnew<T>(count);
    for (size_t i = 0; i < count; i++) p[i] = T{};
    return p;
}
template <class T> T* xresize(T* block, size_t old_count, size_t new_count) {
    return static_cast<T*>(xgrow(block, old_count, new_count, sizeof(T)));
}
// The tables that grow one step at a time (symbols, rules, states, types, conflicts, the
// working lists) all grow by this many entries: their capacities show in the -m figures.
constexpr int GROWTH_STEP = 10;
// Grows an array of capacity elements by GROWTH_STEP and updates capacity.
template <class T> void grow_step(T*& block, int& capacity) {
    block = xresize(block, capacity, capacity + GROWTH_STEP);
    capacity += GROWTH_STEP;
}
template <class T> void xdelete(T* block, size_t count) {
    if (block) xfree(block, count * sizeof(T));
}

// A short text held by value, for the functions that format one: the caller owns it (as a
// temporary it lives to the end of the full expression that uses it).
template <size_t N> struct FixedText { char text[N]; };

// Allocator for the standard containers that reports to the same counters.
template <class T> struct CountingAllocator {
    using value_type = T;
    CountingAllocator() = default;
    template <class U> CountingAllocator(const CountingAllocator<U>&) {}
    T* allocate(size_t n) { return static_cast<T*>(xalloc(n * sizeof(T))); }
    void deallocate(T* p, size_t n) { xfree(p, n * sizeof(T)); }
    template <class U> bool operator==(const CountingAllocator<U>&) const { return true; }
};

template <class T> using vec = std::vector<T, CountingAllocator<T>>;
using str = std::basic_string<char, std::char_traits<char>, CountingAllocator<char>>;

} // namespace vorg
