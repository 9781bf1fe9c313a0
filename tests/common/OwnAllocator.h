#pragma once
// CORVANE_OWN_ALLOCATOR is set in a sanitizer build, whose allocator keeps its own heap: what a
// test measures of the C library's heap does not hold there.
#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_OWN_ALLOCATOR 1
#endif
#endif
