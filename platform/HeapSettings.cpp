#include "platform/HeapSettings.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>

#include <unistd.h>

#include <cstdint>
#include <vector>
#endif

namespace {
// Below the 32 MB from which blocks get mappings of their own, so the block is heap.
constexpr size_t kLargePageHeap = 30u << 20;
constexpr uintptr_t kLargePage = 2u << 20;
// Below the size from which blocks get mappings of their own, so a freed block stays heap.
constexpr size_t kBackedBlock = 16u << 20;
bool keepsFreedHeap = false;
}  // namespace

void KeepFreedHeapForReuse() {
#if defined(__GLIBC__)
    // Blocks up to 32 MB come from the heap rather than from mappings of their own, and up to
    // 256 MB of free heap top stays with the process.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    keepsFreedHeap = true;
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

void BackFreeHeap(size_t bytes) {
#if defined(__GLIBC__)
    if (!keepsFreedHeap || bytes == 0) return;
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    std::vector<char*> blocks;
    // Whole blocks, to the nearest: a few megabytes fault in quickly enough anyway.
    for (size_t backed = kBackedBlock / 2; backed + kBackedBlock / 2 < bytes; backed += kBackedBlock) {
        auto* block = static_cast<char*>(std::malloc(kBackedBlock));
        if (!block) break;
        // Written through volatile, so that the compiler keeps the block and its writes.
        auto* touched = static_cast<volatile char*>(block);
        for (size_t at = 0; at < kBackedBlock; at += page) touched[at] = 0;
        blocks.push_back(block);
    }
    // Last first: each joins the free top of the heap as it is freed.
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) std::free(*block);
#else
    (void)bytes;
#endif
}
