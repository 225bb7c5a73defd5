// One recording device: its id name, and a writer for each of its channels.
#pragma once

#include <array>
#include <string>

#include "AviWriter.h"

namespace vexo_clipvault {

/// Safe from any thread. Channels are in range.
class CStorageChMngr {
public:
    CStorageChMngr(const CStorageMngr& store, std::string idName);

    /// Stops every channel for good, waiting for input in progress.
    void Destroy();
    int StartRec(int channel, TypeMask mask);

    const std::string& GetIdName() const { return m_idName; }
    std::array<CAviWriter, CLVT_CHANNEL_COUNT>& Writers() { return m_writers; }

private:
    const std::string m_idName;
    std::array<CAviWriter, CLVT_CHANNEL_COUNT> m_writers;

    CMutex m_startLock;  ///< so that no channel starts behind the back of `Destroy`
    bool m_destroyed GUARDED_BY(m_startLock) = false;
};

}  // namespace vexo_clipvault
