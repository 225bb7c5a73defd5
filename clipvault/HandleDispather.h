// The slot allocator behind every handle table.
#pragma once

#include <vector>

#include "base/Mutex.h"

namespace vexo_clipvault {

/// A slot is free, reserved (taken, but not to be used yet or any more) or busy. Safe from any thread.
class CIdDispather {
public:
    explicit CIdDispather(int count) : m_states(count, State::kFree) {}

    /// Reserves the lowest free slot; CLVT_ERR_NO_SLOT when there is none.
    int CreateHandle(int& slot);
    void SetHandleBusy(int slot);
    /// Turns a busy slot back into a reserved one. Of several callers, one gets true.
    bool RetireHandle(int slot);
    void DestroyHandle(int slot);
    /// False for any number outside the table.
    bool IsHandleBusy(int slot) const;

private:
    enum class State { kFree, kReserved, kBusy };

    bool Holds(int slot, State state) const REQUIRES(m_lock);

    mutable CMutex m_lock;
    std::vector<State> m_states GUARDED_BY(m_lock);
};

}  // namespace vexo_clipvault
