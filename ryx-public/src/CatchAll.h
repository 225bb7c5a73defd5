// Catching whatever a call throws, but never the end of its thread.
#pragma once

#include <cxxabi.h>

/// Returns `body()`, or `onThrow()` when that throws; `onThrow` runs inside the handler, so it may rethrow to look at
/// what was thrown. A thread that is being ended by pthread_exit or pthread_cancel unwinds on through here, as it
/// must: a handler that swallowed that would abort the process.
///
/// The unwinding of a thread carries no exception object, so the handler that lets it pass binds its reference to
/// null, as the runtime means it to; the sanitizer's null check is off here for that alone.
template <class Body, class OnThrow>
__attribute__((no_sanitize("null"))) auto catchAll(Body&& body, OnThrow&& onThrow) -> decltype(body()) {
    try {
        return body();
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        return onThrow();
    }
}
