#include "support/ThreadEnds.h"

#include <pthread.h>

namespace test {

void endThisThread(ThreadEnd end) {
    if (end == ThreadEnd::Exit) {
        pthread_exit(nullptr);
    }
    pthread_cancel(pthread_self());
    if (end == ThreadEnd::Cancel) {
        pthread_testcancel();
    }
}

std::string nameOf(const testing::TestParamInfo<ThreadEnd>& end) {
    const char* const names[] = {"Exit", "Cancel", "CancelUnnoticed"};
    return names[static_cast<int>(end.param)];
}

}  // namespace test
