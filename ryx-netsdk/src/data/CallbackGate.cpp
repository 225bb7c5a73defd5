#include "data/CallbackGate.h"

#include <pthread.h>

#include "data/Log.h"

namespace {

thread_local CallbackGate* t_passing = nullptr;

}  // namespace

CallbackGate::Passage::Passage(CallbackGate& gate) : gate(gate), outer(t_passing) {
    // Entered under the lock, so that a drain after close() sees every call that was admitted.
    const LockGuard lock(gate.m_mutex);
    admitted = !gate.m_closed;
    if (admitted) {
        gate.m_passages.enter();
        t_passing = &gate;
    }
}

CallbackGate::Passage::~Passage() {
    if (admitted) {
        t_passing = outer;
        gate.m_passages.leave();
    }
}

CallbackGate::HostCode::HostCode() {
    pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, &m_previous);
}

CallbackGate::HostCode::~HostCode() {
    pthread_setcancelstate(m_previous, nullptr);
}

void CallbackGate::HostCode::endIfCancelled() const {
    pthread_testcancel();
}

void CallbackGate::logThrow() {
    std::printf("[U7-Client] [%s:%d:%s] a callback threw an exception\n", VEXO_HERE);
}

void CallbackGate::close() {
    const LockGuard lock(m_mutex);
    m_closed = true;
}

bool CallbackGate::isClosed() const {
    const LockGuard lock(m_mutex);
    return m_closed;
}

bool CallbackGate::isInsideCallback() {
    return t_passing != nullptr;
}
