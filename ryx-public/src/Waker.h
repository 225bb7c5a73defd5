// Wakes a thread that waits on a socket, through a second descriptor that it polls too.
#pragma once

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

class Waker {
public:
    Waker() : m_descriptor(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    Waker(const Waker&) = delete;
    Waker& operator=(const Waker&) = delete;
    ~Waker() {
        if (m_descriptor >= 0) {
            close(m_descriptor);
        }
    }

    /// Readable from now until clear().
    int descriptor() const { return m_descriptor; }

    void wake() const {
        const std::uint64_t one = 1;
        static_cast<void>(write(m_descriptor, &one, sizeof one));
    }

    void clear() const {
        std::uint64_t count = 0;
        static_cast<void>(read(m_descriptor, &count, sizeof count));
    }

private:
    int m_descriptor;
};
