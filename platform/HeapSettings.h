#pragma once
#include <cstddef>

// A statistics page or the trend map over a whole history builds and frees tens of megabytes
// of short-lived rows at every refresh. By default the C library hands such memory back to the
// system at once, and the next refresh faults it in again page by page, which costs more than
// the work itself. Called once at start-up (and by the benchmarks that time a refresh), this
// keeps freed memory in the process for the next refresh.
void KeepFreedHeapForReuse();

// Start-up fills some ten megabytes of fresh heap (the drawings, the windows, the database),
// and faulting it in a small page at a time is a large share of its time. Called once after
// KeepFreedHeapForReuse, this asks the system to back the heap's next 30 MB with large pages
// where it offers them on request.
void BackHeapWithLargePages();

// Faults in about `bytes` of heap now and leaves it free in the process (after
// KeepFreedHeapForReuse; without it nothing is done, the memory would go straight back to the
// system): the next work that builds that much, a first refresh over a whole history, finds it
// backed instead of faulting it in page by page while the player waits.
void BackFreeHeap(size_t bytes);
