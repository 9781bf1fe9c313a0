// In a process of its own: the heap settings are the whole process's.
#include "common/OwnAllocator.h"
#include "platform/HeapSettings.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

long PagesFaultedIn() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Heap backed ahead is there for the next work that needs that much: a whole history's rows,
// tens of thousands of small blocks, fault in none of their pages.
TEST(HeapSettings, HeapBackedAheadIsThereForTheNextWork) {
#if defined(CORVANE_OWN_ALLOCATOR)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#else
    KeepFreedHeapForReuse();
    constexpr size_t kBlock = 1024, kBlocks = 32 * 1024;  // 32 MB; 8,192 pages of 4 KB
    std::vector<std::unique_ptr<char[]>> rows;
    rows.reserve(kBlocks);
    BackFreeHeap(48u << 20);
    const long before = PagesFaultedIn();
    for (size_t b = 0; b < kBlocks; ++b) {
        rows.push_back(std::make_unique<char[]>(kBlock));
        std::memset(rows.back().get(), 1, kBlock);
    }
    EXPECT_LT(PagesFaultedIn() - before, 500);
#endif
}

}  // namespace
