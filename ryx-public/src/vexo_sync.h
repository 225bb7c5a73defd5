// Mutexes and semaphores behind handles, for callers written in the manner of C.
//
// A null handle is ignored by the destroy calls and gives -1 from the others; success is 0.
#pragma once

#include "ThreadSafety.h"

class Mutex;
class Semaphore;

/// Null when there is no memory.
Mutex* vexo_mutex_init();
void vexo_mutex_destroy(Mutex* mutex);
int vexo_mutex_lock(Mutex* mutex) TRY_ACQUIRE(0, mutex);
int vexo_mutex_unlock(Mutex* mutex) RELEASE(mutex);

/// Starts at 1 for any non-zero `value`. Null when there is no memory.
Semaphore* vexo_sem_init(int value);
int vexo_sem_destroy(Semaphore* semaphore);
int vexo_sem_post(Semaphore* semaphore);
int vexo_sem_wait(Semaphore* semaphore);
/// Waits for one second at most.
int vexo_sem_trywait(Semaphore* semaphore);
