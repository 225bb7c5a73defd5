// The recordings of several channels, which share one connection and go to one callback. It has a thread of its own.
#pragma once

#include "data/DataSession.h"
#include "data/RecordedFrames.h"
#include "trellis/records/playback.h"

class CCAPPlayBackSession_V2 : public DataSession {
public:
    CCAPPlayBackSession_V2(std::int32_t userId, std::uint32_t firstChannel)
        : DataSession(SessionKind::PlayBackV2, userId), m_firstChannel(firstChannel) {}

    void SetHistoryStreamCallBack(VEXO_HISTORY_STREAM_CALLBACK callback, std::uint32_t user) {
        m_callback.set(callback, user);
    }

protected:
    void MainProc() override;

private:
    void InputData(const CapFrame& frame);

    const std::uint32_t m_firstChannel;
    CallbackSlot<VEXO_HISTORY_STREAM_CALLBACK, std::uint32_t> m_callback;
    bool m_keyFrameDelivered = false;  ///< the thread's alone
};
