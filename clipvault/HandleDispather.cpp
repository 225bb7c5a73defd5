#include "HandleDispather.h"

#include <algorithm>

#include "base/Log.h"
#include "clipvault/clipvault.h"

namespace vexo_clipvault {

int CIdDispather::CreateHandle(int& slot) {
    CAutoMutex lock(m_lock);
    const auto free = std::find(m_states.begin(), m_states.end(), State::kFree);
    if (free == m_states.end()) {
        return logged(CLVT_ERR_NO_SLOT);
    }
    *free = State::kReserved;
    slot = static_cast<int>(free - m_states.begin());
    return CLVT_OK;
}

void CIdDispather::SetHandleBusy(int slot) {
    CAutoMutex lock(m_lock);
    m_states.at(slot) = State::kBusy;
}

bool CIdDispather::RetireHandle(int slot) {
    CAutoMutex lock(m_lock);
    if (!Holds(slot, State::kBusy)) {
        return false;
    }
    m_states[slot] = State::kReserved;
    return true;
}

void CIdDispather::DestroyHandle(int slot) {
    CAutoMutex lock(m_lock);
    m_states.at(slot) = State::kFree;
}

bool CIdDispather::IsHandleBusy(int slot) const {
    CAutoMutex lock(m_lock);
    return Holds(slot, State::kBusy);
}

bool CIdDispather::Holds(int slot, State state) const {
    return slot >= 0 && slot < static_cast<int>(m_states.size()) && m_states[slot] == state;
}

}  // namespace vexo_clipvault
