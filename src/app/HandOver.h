#pragma once

// Hand-overs between the main thread and the shared pool go through locks inside QtCore (the
// pool's queue, the event queue). A ThreadSanitizer build does not see those locks, because Qt
// is not instrumented, and would take every value handed over for a race. HandOverSent() and
// HandOverReceived() state the same ordering where the sanitizer can see it: what one thread
// wrote before HandOverSent() happens before what the other reads after HandOverReceived().
// Both do nothing in other builds.

#if defined(__SANITIZE_THREAD__)
#define KORA_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KORA_TSAN 1
#endif
#endif

#ifdef KORA_TSAN
#include <sanitizer/tsan_interface.h>

namespace kora_handover {
/// Identity of the hand-over, like the one queue lock it stands for.
inline char token = 0;
} // namespace kora_handover

inline void HandOverSent() {
    __tsan_release(&kora_handover::token);
}
inline void HandOverReceived() {
    __tsan_acquire(&kora_handover::token);
}
#else
inline void HandOverSent() {}
inline void HandOverReceived() {}
#endif
