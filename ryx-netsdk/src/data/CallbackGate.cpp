#include "data/CallbackGate.h"

#include <pthread.h>

#include "data/Log.h"

namespace {

thread_local CallbackGate* t_passing = nullptr;

}  // namespace

CallbackGate::Passage::Passage(CallbackGate& gate) : gate(gate), outer(t_passing) {
    const LockGuard lock(gate.m_mutex);
    admitted = !gate.m_closed;
    if (admitted) {
        ++gate.m_running;
        t_passing = &gate;
    }
}

CallbackGate::Passage::~Passage() {
    if (admitted) {
        t_passing = outer;
        gate.count(&CallbackGate::m_running, -1);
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

void CallbackGate::count(int CallbackGate::*counter, int change) {
    const LockGuard lock(m_mutex);
    this->*counter += change;
    m_changed.notify_all();
}

void CallbackGate::close() {
    const LockGuard lock(m_mutex);
    m_closed = true;
}

bool CallbackGate::isClosed() const {
    const LockGuard lock(m_mutex);
    return m_closed;
}

void CallbackGate::drain() {
    CallbackGate* const own = t_passing;
    if (own) {
        own->count(&CallbackGate::m_draining, 1);
    }
    {
        UniqueLock lock(m_mutex);
        m_changed.wait(lock, [&]() REQUIRES(m_mutex) { return m_running == (own ? m_draining : 0); });
    }
    if (own) {
        own->count(&CallbackGate::m_draining, -1);
    }
}

bool CallbackGate::isInsideCallback() {
    return t_passing != nullptr;
}
