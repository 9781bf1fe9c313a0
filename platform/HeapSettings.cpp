#include "platform/HeapSettings.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#endif

namespace {
// Below the 32 MB from which blocks get mappings of their own, so the block is heap.
constexpr size_t kLargePageHeap = 30u << 20;
constexpr uintptr_t kLargePage = 2u << 20;
}  // namespace

void KeepFreedHeapForReuse() {
#if defined(__GLIBC__)
    // Blocks up to 32 MB come from the heap rather than from mappings of their own, and up to
    // 256 MB of free heap top stays with the process.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

void BackHeapWithLargePages() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // Grow the heap once, mark the whole large pages inside the new part, and give the block
    // back: it stays as the heap's free top (see KeepFreedHeapForReuse) and later blocks are
    // cut from it. Only the pages touched are ever backed; a system without large pages
    // ignores the request.
    auto* block = static_cast<char*>(std::malloc(kLargePageHeap));
    if (!block) return;
    const auto start = reinterpret_cast<uintptr_t>(block);
    const uintptr_t from = (start + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t to = (start + kLargePageHeap) & ~(kLargePage - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    std::free(block);
#endif
}
