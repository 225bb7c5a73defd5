// A search for one channel's recordings. Its records are VEXO_NET_DVR_FINDDATA.
#pragma once

#include "data/SearchSession.h"
#include "trellis/records/playback.h"

class CCAPFindFileSession : public SearchSession {
public:
    /// `channel` counts from 0.
    CCAPFindFileSession(std::int32_t userId, int channel)
        : SearchSession(SessionKind::FindFile, userId, sizeof(VEXO_NET_DVR_FINDDATA), kRecordsPerBlock),
          m_channel(channel) {}

    /// What names the search to the device: its channel, when the device gave it no number.
    int GetRemoteFindFileHandle() const { return remoteHandle() == kNoHandle ? m_channel : remoteHandle(); }

private:
    static constexpr std::size_t kRecordsPerBlock = 500;

    const int m_channel;
};
