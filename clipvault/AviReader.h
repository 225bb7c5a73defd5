// Plays one channel of a playback on a thread of its own, on which the host's callback runs with no lock held.
#pragma once

#include <functional>
#include <optional>

#include "ChannelCursor.h"
#include "base/Thread.h"

namespace vexo_clipvault {

struct PlaybackParam {
    int device = 0;
    RecSegment range;
    bool follow = false;  ///< go on with today's recording as it grows
    bool paced = false;   ///< hold each frame until `DecideFrame`
    DataPopCBF callback = nullptr;
    void* user = nullptr;
    int slot = 0;
};

/// Only the reader's thread touches files and frames. Other threads leave requests, and never wait for it.
class CAviReader {
public:
    enum class Decision { kDrop, kRelease };

    explicit CAviReader(int channel) : m_channel(channel) {}
    ~CAviReader() { StopRead(); }

    int GetChannel() const { return m_channel; }
    bool IsStarted() const { return m_cursor.has_value(); }

    /// Fails when there is nothing to play and nothing to wait for. `onChange` is called on the reader's thread
    /// whenever a paced reader has come to hold a frame, or has run out of them.
    int StartRead(const PlaybackParam& param, std::optional<Seconds> seek, std::function<void()> onChange);
    /// Waits for a callback in progress, and lets go of the file.
    void StopRead();
    /// The begin of the segment that it started in.
    std::optional<Seconds> GetFirstFileBeginTime() const { return m_firstBegin; }

    void SetReadParam(const FrameFilter& filter);
    void ReadSeek(Seconds time);
    void ReadReverse(bool reverse);

    /// The time of the frame that it holds. CLVT_ERR_NO_MORE when it has ended or waits for live data,
    /// CLVT_ERR_FAILED while it is reading or delivering.
    int GetFrameInfo(Seconds& seconds) const;
    void DecideFrame(Decision decision);

    /// The bytes of the groups of pictures that start in the range; an open range ends with its day.
    std::uint64_t GetPopDataSize(const PlaybackParam& param) const;

    int ThreadFunc();

private:
    enum class State { kReading, kHolding, kReleased, kIdle };

    struct Requests {
        State state = State::kReading;
        std::optional<Seconds> seek;
        FrameFilter filter;
        bool reverse = false;

        bool is_seek() const { return seek.has_value(); }
        bool NeedFetchData() const { return !reverse && (state == State::kReading || state == State::kIdle); }
    };

    int StartReadThrd();
    Requests TakeRequests();
    void Fetch(const FrameFilter& filter);
    bool Publish(State state, Seconds frameSeconds = 0);
    void Deliver();
    void Notify(unsigned long status, Interval pause);
    void* SlotArgument() const;

    const int m_channel;
    PlaybackParam m_param;
    std::function<void()> m_onChange;
    std::optional<Seconds> m_firstBegin;
    std::optional<ChannelCursor> m_cursor;

    mutable CMutex m_lock;
    Requests m_requests GUARDED_BY(m_lock);
    Seconds m_frameSeconds GUARDED_BY(m_lock) = 0;

    CThread<CAviReader> m_thread;
};

}  // namespace vexo_clipvault
