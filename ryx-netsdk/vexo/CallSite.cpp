#include "vexo/CallSite.h"

#include <pthread.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "CatchAll.h"
#include "data/SharedState.h"

CallFrame::CallFrame(const CallSite& site) {
    // Before the line is printed, since writing it may be a cancellation point.
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &m_cancelState);
    site.printCallLine();
}

CallFrame::~CallFrame() {
    pthread_setcancelstate(m_cancelState, nullptr);
}

void CallSite::printCallLine() const {
    const char* slash = std::strrchr(file, '/');
    std::printf("[u7-client] [%s:%d:%s] call\n", slash ? slash + 1 : file, line, function);
}

void CallSite::reportException() const {
    const auto outOfMemory = [] {
        try {
            throw;
        } catch (const std::bad_alloc&) {
            return true;
        }
        return false;
    };
    setLastError(catchAll(outOfMemory, [] { return false; }) ? U7_ERR_ALLOCATION : U7_ERR_EXCEPTION);
    std::printf("[u7-client] [%s] ended by an exception\n", function);
}
