#include "platform/HeapSettings.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedHeapForReuse() {
#if defined(__GLIBC__)
    // Blocks up to 32 MB come from the heap rather than from mappings of their own, and up to
    // 256 MB of free heap top stays with the process.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}
