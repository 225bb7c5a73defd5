#include "DataPopManager.h"

namespace vexo_clipvault {

int CDataPopMngr::DataPopCreate(int& slot, PlaybackParam param, int channel) {
    return logged(m_sessions.Add(slot, [&](int reserved) {
        param.slot = reserved;
        return std::make_shared<CDataPop>(param, channel);
    }));
}

int CDataPopMngr::DataPopRelease(int slot) {
    return logged(m_sessions.Remove(slot));
}

int CDataPopMngr::DataPopChanDel(int slot, int channel) {
    // The reader goes once the slot's lock is free, and before the playback that it reports to can.
    const auto playback = m_sessions.Find(slot);
    std::unique_ptr<CAviReader> removed;
    return m_sessions.With(slot, [&](CDataPop& session) { return session.DataPopChanDel(channel, removed); });
}

int CDataPopMngr::Forward(int slot, const std::function<int(CDataPop&)>& operation) {
    return m_sessions.With(slot, operation);
}

}  // namespace vexo_clipvault
