#include "Mutex.h"

#include "Deadline.h"

namespace {

timespec wallClockIn(int ms) {
    using namespace std::chrono;
    const nanoseconds end = system_clock::now().time_since_epoch() + milliseconds(ms);
    return {duration_cast<seconds>(end).count(), (end % seconds(1)).count()};
}

}  // namespace

int Mutex::TryLock(unsigned int ms) {
    if (pthread_mutex_trylock(&m_mutex) == 0) {
        return 0;
    }
    // ThreadSanitizer does not know the monotonic form of the timed lock, so the wall clock times each wait and the
    // monotonic one decides when to give up.
    for (const Deadline deadline(ms); !deadline.Passed();) {
        const timespec end = wallClockIn(deadline.RemainingMs());
        if (pthread_mutex_timedlock(&m_mutex, &end) == 0) {
            return 0;
        }
    }
    return -1;
}
