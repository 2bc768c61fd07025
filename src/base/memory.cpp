// The checked allocator: every block carries a small header that links it into the list of
// the blocks live in this run, so that the end of a run releases whatever it still holds
// (release_run_memory) and a next run starts from nothing. The counters count what callers
// asked for, without the headers, and the caller states every size it releases.
#include "base/memory.h"

#include "base/diagnostics.h"

#include <cstdlib>
#include <cstring>

namespace vorg {

// The allocator is the one service shared by the whole process: its counters and the list of
// live blocks belong to the run in progress, and release_run_memory resets them between runs.
uint32_t mem_current = 0;
uint32_t mem_peak = 0;

namespace {

struct alignas(16) BlockHeader {
    BlockHeader* prev;
    BlockHeader* next;
};
BlockHeader live = {&live, &live}; // the ring of live blocks

void link(BlockHeader* h) {
    h->prev = &live;
    h->next = live.next;
    live.next->prev = h;
    live.next = h;
}

void unlink(BlockHeader* h) {
    h->prev->next = h->next;
    h->next->prev = h->prev;
}

BlockHeader* header_of(void* block) {
    return static_cast<BlockHeader*>(block) - 1;
}

void count(int64_t delta) {
    mem_current = static_cast<uint32_t>(static_cast<int64_t>(mem_current) + delta);
    if (mem_current > mem_peak) mem_peak = mem_current;
}

[[noreturn]] void exhausted() {
    fatal("Out of memory at %lu bytes", static_cast<unsigned long>(mem_current));
}

} // namespace

void* xalloc(size_t size) {
    count(static_cast<int64_t>(size));
    if (size > SIZE_MAX - sizeof(BlockHeader)) exhausted();
    auto* h = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
    if (!h) exhausted();
    link(h);
    return h + 1;
}

void xfree(void* block, size_t size) {
    count(-static_cast<int64_t>(size));
    if (!block) return;
    BlockHeader* h = header_of(block);
    unlink(h);
    std::free(h);
}

void* xgrow(void* block, size_t old_count, size_t new_count, size_t element_size) {
    size_t bytes = new_count * element_size;
    if (element_size != 0 && bytes / element_size != new_count) exhausted();
    if (bytes > SIZE_MAX - sizeof(BlockHeader)) exhausted();
    if (!block) return xalloc(bytes);
    count(static_cast<int64_t>(bytes) - static_cast<int64_t>(old_count * element_size));
    BlockHeader* h = header_of(block);
    unlink(h);
    auto* g = static_cast<BlockHeader*>(std::realloc(h, sizeof(BlockHeader) + bytes));
    if (!g) {
        link(h); // the old block stays live and is released with the run
        exhausted();
    }
    link(g);
    return g + 1;
}

char* xstrdup(const char* text) {
    size_t n = std::strlen(text) + 1;
    char* p = static_cast<char*>(xalloc(n));
    std::memcpy(p, text, n);
    return p;
}

void release_run_memory() {
    while (live.next != &live) {
        BlockHeader* h = live.next;
        unlink(h);
        std::free(h);
    }
    mem_current = 0;
    mem_peak = 0;
}

} // namespace vorg
