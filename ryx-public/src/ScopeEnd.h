// Work that must be done however a scope ends: by a return, an exception, or the unwinding of a thread that the host
// ends from its callback.
#pragma once

#include <utility>

template <class Work>
class ScopeEnd {
public:
    explicit ScopeEnd(Work work) : m_work(std::move(work)) {}
    ScopeEnd(const ScopeEnd&) = delete;
    ScopeEnd& operator=(const ScopeEnd&) = delete;
    ~ScopeEnd() { runNow(); }

    /// Does the work before the scope ends, and not again.
    void runNow() {
        if (std::exchange(m_armed, false)) {
            m_work();
        }
    }
    /// The scope ended as it should: the work is not needed.
    void dismiss() { m_armed = false; }

private:
    Work m_work;
    bool m_armed = true;
};
