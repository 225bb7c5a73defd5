/*
 * Binds one writer per channel to the store and orders starts against the final stop: both hold
 * the start lock, so once Destroy has set its flag, StartRec refuses with CLVT_ERR_NOT_STARTED.
 */
#include "StorageChManager.h"

namespace vexo_clipvault {

CStorageChMngr::CStorageChMngr(const CStorageMngr& store, std::string idName) : m_idName(std::move(idName)) {
    for (int channel = 0; channel < CLVT_CHANNEL_COUNT; ++channel) {
        m_writers[channel].SetChannel(store, m_idName, channel);
    }
}

void CStorageChMngr::Destroy() {
    CAutoMutex lock(m_startLock);
    m_destroyed = true;
    for (CAviWriter& writer : m_writers) {
        writer.StopRec();
    }
}

int CStorageChMngr::StartRec(int channel, TypeMask mask) {
    CAutoMutex lock(m_startLock);
    return m_destroyed ? logged(CLVT_ERR_NOT_STARTED) : m_writers[channel].StartRec(mask);
}

}  // namespace vexo_clipvault
