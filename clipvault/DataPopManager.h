// The table of playbacks. Calls on one playback run one after another; different playbacks run in parallel.
#pragma once

#include <functional>

#include "DataPop.h"
#include "SlotTable.h"

namespace vexo_clipvault {

class CDataPopMngr {
public:
    static constexpr int kSlots = 32;

    void Destroy() { m_sessions.Clear(); }

    int DataPopCreate(int& slot, PlaybackParam param, int channel);
    /// No callback of the playback runs once this has returned.
    int DataPopRelease(int slot);
    int DataPopChanDel(int slot, int channel);
    /// Every other operation, under the slot's lock.
    int Forward(int slot, const std::function<int(CDataPop&)>& operation);

private:
    SlotTable<CDataPop, kSlots> m_sessions;
};

}  // namespace vexo_clipvault
