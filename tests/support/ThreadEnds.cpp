#include "support/ThreadEnds.h"

#include <pthread.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace test {

void endThisThread(ThreadEnd end) {
    if (end == ThreadEnd::Exit) {
        pthread_exit(nullptr);
    }
    pthread_cancel(pthread_self());
    if (end == ThreadEnd::Cancel) {
#if defined(__SANITIZE_ADDRESS__)
        // The call below does not return, as pthread_exit does not; the compiler clears the stack's redzones before
        // that one only, and those that stayed would be taken for faults in the code that runs as the thread unwinds.
        __asan_handle_no_return();
#endif
        pthread_testcancel();
    }
}

std::string nameOf(const testing::TestParamInfo<ThreadEnd>& end) {
    const char* const names[] = {"Exit", "Cancel", "CancelUnnoticed"};
    return names[static_cast<int>(end.param)];
}

}  // namespace test
