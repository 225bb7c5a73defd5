/*
 * Gathers what the library delivers to a playback's callback, separately for each channel and
 * under one lock. Frames are checked against their own headers and appended; any other status is
 * stored and counted as a notice. The waiting calls poll these counts from the test's thread and
 * then take the frames away.
 */
#include "Playback.h"

Playback::Playback(int device, const Options& options) : m_firstChannel(options.channel) {
    EXPECT_EQ(VEXO_AviFile_DataPopCreate(&m_handle, options.channel, options.start, options.end, callback, options.mode,
                                         this, device, options.paced),
              CLVT_OK);
    EXPECT_EQ(VEXO_AviFile_DataPopRecTypeAdd(m_handle, options.recordType), CLVT_OK);
}

Playback::~Playback() {
    EXPECT_EQ(VEXO_AviFile_DataPopRelease(m_handle), CLVT_OK);
}

void Playback::start() {
    ASSERT_EQ(VEXO_AviFile_DataPopStart(m_handle), CLVT_OK);
}

Frames Playback::takeAt(unsigned long status, int channel) {
    std::unique_lock lock(m_lock);
    Channel& state = m_channels[channel];
    // A notice that was under way when this was called says nothing about what the caller has just asked for.
    const int stale = state.notices + 1;
    // The callback needs this lock to record a notice, so keeping it would make the wait time out.
    lock.unlock();
    EXPECT_TRUE(test::eventually([&] {
        std::lock_guard guard(m_lock);
        return state.notices > stale && state.status == status;
    }));
    lock.lock();
    return std::exchange(state.frames, {});
}

Frames Playback::playAll() {
    start();
    // A failed ASSERT leaves only start(), so the failure is looked up here to avoid a pointless
    // wait.
    return testing::Test::HasFatalFailure() ? Frames() : takeAt(CLVT_POP_END, m_firstChannel);
}

Frames Playback::received(int channel) {
    std::lock_guard lock(m_lock);
    return m_channels[channel].frames;
}

int Playback::callback(void* slot, int channel, int keyFrame, unsigned short frameType, long time, unsigned char* data,
                       unsigned long length, unsigned long status, void* user) {
    Playback& self = *static_cast<Playback*>(user);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(slot), self.m_handle - 1);
    std::unique_lock lock(self.m_lock);
    Channel& state = self.m_channels[channel];
    state.status = status;
    if (status != CLVT_POP_FRAME) {
        ++state.notices;
        return 0;
    }
    const test::Frame frame = test::Frame::fromBytes(data, length);
    EXPECT_EQ(std::tuple(keyFrame, frameType, time),
              std::tuple(frame.header.type == CLVT_FRAME_I, frame.header.type, frame.header.seconds));
    state.frames.push_back(frame);
    // The handler may call received(), or block until the test has seen this frame; both need the
    // lock free.
    lock.unlock();
    if (self.onFrame) {
        self.onFrame(channel, frame);
    }
    return 0;
}
