#include "vexo_sync.h"

#include <new>

#include "Mutex.h"
#include "Semaphore.h"

Mutex* vexo_mutex_init() {
    return new (std::nothrow) Mutex;
}

void vexo_mutex_destroy(Mutex* mutex) {
    delete mutex;
}

// A null handle takes nothing, which the analysis cannot tie to the result.
int vexo_mutex_lock(Mutex* mutex) NO_THREAD_SAFETY_ANALYSIS {
    return mutex ? mutex->Lock() : -1;
}

// A null handle releases nothing.
int vexo_mutex_unlock(Mutex* mutex) NO_THREAD_SAFETY_ANALYSIS {
    return mutex ? mutex->Unlock() : -1;
}

Semaphore* vexo_sem_init(int value) {
    return new (std::nothrow) Semaphore(value != 0 ? 1 : 0);
}

int vexo_sem_destroy(Semaphore* semaphore) {
    delete semaphore;
    return 0;
}

int vexo_sem_post(Semaphore* semaphore) {
    return semaphore ? semaphore->Post() : -1;
}

int vexo_sem_wait(Semaphore* semaphore) {
    return semaphore ? semaphore->Wait() : -1;
}

int vexo_sem_trywait(Semaphore* semaphore) {
    constexpr unsigned int kLimitMs = 1000;
    return semaphore ? semaphore->TryWait(kLimitMs) : -1;
}
