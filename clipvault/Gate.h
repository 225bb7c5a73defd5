// The checks that stand between an exported function and its manager.
#pragma once

#include <exception>
#include <new>

#include "GlobalObj.h"

namespace vexo_clipvault {

/// A chain of checks, the first of which is that the library is started. The first that fails is logged and gives the
/// result; nothing is forwarded after it. Conditions are evaluated regardless, so they must not rely on earlier ones.
class Gate {
public:
    explicit Gate(Where where = Where::here()) { Check(library().IsInited(), CLVT_ERR_NOT_INITED, where); }

    Gate& Check(bool holds, int failure, Where where = Where::here()) {
        if (m_result == CLVT_OK && !holds) {
            m_result = logged(failure, where);
        }
        return *this;
    }

    Gate& Argument(bool valid, Where where = Where::here()) { return Check(valid, CLVT_ERR_ARGUMENT, where); }

    /// A handle that is a slot number plus 1.
    Gate& Handle(int handle, int slots, Where where = Where::here()) {
        return Check(handle >= 1 && handle <= slots, CLVT_ERR_HANDLE, where);
    }

    /// A device handle in range, of a device that is registered.
    Gate& Device(int device, Where where = Where::here()) {
        if (m_result == CLVT_OK && (device < 1 || device > CRecDevMngr::kMaxDevices)) {
            log_detail(Level::kError, where, "nDevIdx = %d \n", device);
            m_result = CLVT_ERR_HANDLE;
        }
        return Check(m_result != CLVT_OK || library().RecDevMan().IsRegistered(device), CLVT_ERR_FAILED, where);
    }

    /// The result of `call()`. No exception gets past here.
    template <class Call>
    int Forward(Call call, Where where = Where::here()) const {
        try {
            return m_result != CLVT_OK ? m_result : logged(call(), where);
        } catch (const std::bad_alloc&) {
            return logged(CLVT_ERR_NO_MEMORY, where);
        } catch (const std::exception&) {
            return logged(CLVT_ERR_FAILED, where);
        }
    }

    /// For a stop that succeeds once its checks pass: a failure of `call()` is only logged.
    template <class Call>
    int Attempt(Call call, Where where = Where::here()) const {
        Forward(call, where);
        return m_result;
    }

    /// Forwards to `operation(session)` for the playback behind the handle.
    template <class Operation>
    int Playback(int handle, Operation operation, Where where = Where::here()) {
        return Handle(handle, CDataPopMngr::kSlots, where)
            .Forward([&] { return library().DataPopMan().Forward(handle - 1, operation); }, where);
    }

    /// Forwards to `open(slot)` and, when that succeeds, stores the slot's handle.
    template <class Open>
    int OpenHandle(int* handle, Open open, Where where = Where::here()) const {
        int slot = 0;
        const int result = Forward([&] { return open(slot); }, where);
        if (result == CLVT_OK) {
            *handle = slot + 1;
        }
        return result;
    }

private:
    int m_result = CLVT_OK;
};

}  // namespace vexo_clipvault
