// SPDX-License-Identifier: MIT
// The checked allocator. Everything a run obtains is released at the run's end
// (release_run_memory), so a next run starts from nothing:
// - small blocks (up to 64 bytes: names, short right sides, kernels, sets) come from
//   slabs of one size class each, carved in order and reused through a free list per class;
//   a slab is aligned to its size, so the slab of a block, and with it its class, is found
//   from the block's address, and a registry of the slabs tells slab blocks from others;
// - larger blocks come from malloc with a small header that links them into a list of the
//   live large blocks.
// The counters count what callers asked for, and the caller states every size it releases.
// Under AddressSanitizer every block is a large one, so the sanitizer sees each on its own.
#include "base/memory.h"

#include "base/diagnostics.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace vorg {

// The allocator is the one service shared by the whole process: its counters, slabs and list
// of live blocks belong to the run in progress, and release_run_memory resets them.
uint32_t mem_current = 0;
uint32_t mem_peak = 0;

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define VORG_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORG_SANITIZED 1
#endif
#endif
#ifdef VORG_SANITIZED
constexpr bool SLABS = false;
#else
constexpr bool SLABS = true;
#endif
constexpr size_t SMALL_MAX = 64;               // the largest small block
constexpr size_t GRAIN = 16;                   // small blocks are 16, 32, 48 or 64 bytes
constexpr size_t SLAB_BYTES = size_t{1} << 14; // a slab, and its alignment
constexpr int CLASSES = static_cast<int>(SMALL_MAX / GRAIN);

void count(int64_t delta) {
    mem_current = static_cast<uint32_t>(static_cast<int64_t>(mem_current) + delta);
    if (mem_current > mem_peak) mem_peak = mem_current;
}

// Large blocks.
struct alignas(16) BlockHeader {
    BlockHeader* prev;
    BlockHeader* next;
};
BlockHeader live = {&live, &live}; // the ring of live large blocks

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

void* large_alloc(size_t size) {
    if (size > SIZE_MAX - sizeof(BlockHeader)) out_of_memory();
    auto* h = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
    if (!h) out_of_memory();
    link(h);
    return h + 1;
}

void large_free(void* block) {
    BlockHeader* h = static_cast<BlockHeader*>(block) - 1;
    unlink(h);
    std::free(h);
}

// Small blocks. A slab starts with its head, then blocks of its class.
struct alignas(16) SlabHead {
    SlabHead* next; // the slabs of the run, newest first
    int klass;      // its blocks hold (klass + 1) * GRAIN bytes
};
struct FreeBlock {
    FreeBlock* next;
};
struct SmallHeap {
    SlabHead* slabs = nullptr;
    SlabHead* current[CLASSES] = {}; // the slab each class carves from
    size_t carved[CLASSES] = {};     // bytes of it used, head included
    FreeBlock* free[CLASSES] = {};   // blocks given back
    uintptr_t* registry = nullptr;   // open addressing on slab addresses, 0 = empty
    size_t registry_size = 0, registered = 0;
};
SmallHeap small;

size_t slot_of(uintptr_t base, size_t size) {
    return static_cast<size_t>((base >> 14) * 0x9E3779B97F4A7C15ull) & (size - 1);
}

void register_slab(uintptr_t base) {
    if (2 * (small.registered + 1) > small.registry_size) {
        size_t size = small.registry_size ? 2 * small.registry_size : 64;
        auto* table = static_cast<uintptr_t*>(std::calloc(size, sizeof(uintptr_t)));
        if (!table) out_of_memory();
        for (size_t i = 0; i < small.registry_size; i++) {
            uintptr_t b = small.registry[i];
            if (!b) continue;
            size_t j = slot_of(b, size);
            while (table[j]) j = (j + 1) & (size - 1);
            table[j] = b;
        }
        std::free(small.registry);
        small.registry = table;
        small.registry_size = size;
    }
    size_t j = slot_of(base, small.registry_size);
    while (small.registry[j]) j = (j + 1) & (small.registry_size - 1);
    small.registry[j] = base;
    small.registered++;
}

// The slab holding block, or null when it is a large block.
SlabHead* slab_of(const void* block) {
    if (!small.registry) return nullptr;
    uintptr_t base = reinterpret_cast<uintptr_t>(block) & ~(SLAB_BYTES - 1);
    for (size_t j = slot_of(base, small.registry_size); small.registry[j];
         j = (j + 1) & (small.registry_size - 1))
        if (small.registry[j] == base) return reinterpret_cast<SlabHead*>(base);
    return nullptr;
}

void* small_alloc(size_t size) {
    int c = size == 0 ? 0 : static_cast<int>((size - 1) / GRAIN);
    if (FreeBlock* b = small.free[c]) {
        small.free[c] = b->next;
        return b;
    }
    size_t bytes = GRAIN * static_cast<size_t>(c + 1);
    if (!small.current[c] || small.carved[c] + bytes > SLAB_BYTES) {
        auto* slab = static_cast<SlabHead*>(std::aligned_alloc(SLAB_BYTES, SLAB_BYTES));
        if (!slab) out_of_memory();
        slab->next = small.slabs;
        slab->klass = c;
        small.slabs = slab;
        register_slab(reinterpret_cast<uintptr_t>(slab));
        small.current[c] = slab;
        small.carved[c] = sizeof(SlabHead);
    }
    void* block = reinterpret_cast<unsigned char*>(small.current[c]) + small.carved[c];
    small.carved[c] += bytes;
    return block;
}

void small_free(SlabHead* slab, void* block) {
    auto* b = static_cast<FreeBlock*>(block);
    b->next = small.free[slab->klass];
    small.free[slab->klass] = b;
}

} // namespace

void* xalloc(size_t size) {
    count(static_cast<int64_t>(size));
    return SLABS && size <= SMALL_MAX ? small_alloc(size) : large_alloc(size);
}

void xfree(void* block, size_t size) {
    count(-static_cast<int64_t>(size));
    if (!block) return;
    if (SlabHead* slab = slab_of(block))
        small_free(slab, block);
    else
        large_free(block);
}

void* xgrow(void* block, size_t old_count, size_t new_count, size_t element_size) {
    size_t bytes = new_count * element_size;
    if (element_size != 0 && bytes / element_size != new_count) out_of_memory();
    if (!block) return xalloc(bytes);
    size_t old_bytes = old_count * element_size;
    if (SlabHead* slab = slab_of(block)) {
        size_t room = GRAIN * static_cast<size_t>(slab->klass + 1);
        if (bytes <= room) {
            count(static_cast<int64_t>(bytes) - static_cast<int64_t>(old_bytes));
            return block;
        }
        void* grown = xalloc(bytes);
        std::memcpy(grown, block, old_bytes < room ? old_bytes : room);
        xfree(block, old_bytes);
        return grown;
    }
    if (bytes > SIZE_MAX - sizeof(BlockHeader)) out_of_memory();
    count(static_cast<int64_t>(bytes) - static_cast<int64_t>(old_bytes));
    BlockHeader* h = static_cast<BlockHeader*>(block) - 1;
    unlink(h);
    auto* g = static_cast<BlockHeader*>(std::realloc(h, sizeof(BlockHeader) + bytes));
    if (!g) {
        link(h); // the old block stays live and is released with the run
        out_of_memory();
    }
    link(g);
    return g + 1;
}

void out_of_memory() {
    fatal("Out of memory at %lu bytes", static_cast<unsigned long>(mem_current));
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
    while (SlabHead* slab = small.slabs) {
        small.slabs = slab->next;
        std::free(slab);
    }
    std::free(small.registry);
    small = SmallHeap{};
    mem_current = 0;
    mem_peak = 0;
}

} // namespace vorg
