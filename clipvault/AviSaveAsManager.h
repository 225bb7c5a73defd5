// The table of save-as sessions. Calls on one session run one after another; different sessions run in parallel.
#pragma once

#include "AviSaveAs.h"
#include "SlotTable.h"

namespace vexo_clipvault {

class CAviSaveAsMngr {
public:
    static constexpr int kSlots = 32;

    /// Finishes every open file.
    void Destroy() { m_sessions.Clear(); }

    /// Unless `byName`, a path that does not end in ".avi" is a folder, and is created.
    int StartRec(int& slot, std::string path, bool byName);
    int SetRecFrame(int slot, const Frame& frame);
    int StopRec(int slot);

private:
    SlotTable<CAviSaveAs, kSlots> m_sessions;
};

}  // namespace vexo_clipvault
