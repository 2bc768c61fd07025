// The checked allocator: two additions and a comparison of bookkeeping per call, no block
// headers (the caller states every size it releases).
#include "base/memory.h"

#include "base/diagnostics.h"

#include <cstdlib>
#include <cstring>

namespace vorg {

uint32_t mem_current = 0;
uint32_t mem_peak = 0;

static void count(int64_t delta) {
    mem_current = static_cast<uint32_t>(static_cast<int64_t>(mem_current) + delta);
    if (mem_current > mem_peak) mem_peak = mem_current;
}

void* xalloc(size_t size) {
    count(static_cast<int64_t>(size));
    void* p = std::malloc(size ? size : 1);
    if (!p) fatal("Out of memory at %lu bytes", static_cast<unsigned long>(mem_current));
    return p;
}

void xfree(void* block, size_t size) {
    count(-static_cast<int64_t>(size));
    std::free(block);
}

void* xgrow(void* block, size_t old_count, size_t new_count, size_t element_size) {
    size_t bytes = new_count * element_size;
    if (element_size != 0 && bytes / element_size != new_count)
        fatal("Out of memory at %lu bytes", static_cast<unsigned long>(mem_current));
    if (!block) old_count = 0;
    count(static_cast<int64_t>(bytes) - static_cast<int64_t>(old_count * element_size));
    void* p = std::realloc(block, bytes ? bytes : 1);
    if (!p) fatal("Out of memory at %lu bytes", static_cast<unsigned long>(mem_current));
    return p;
}

char* xstrdup(const char* text) {
    size_t n = std::strlen(text) + 1;
    char* p = static_cast<char*>(xalloc(n));
    std::memcpy(p, text, n);
    return p;
}

} // namespace vorg
