// One playback: a reader for each of its channels and, when it is paced, a thread that keeps them together.
#pragma once

#include <memory>
#include <vector>

#include "AviReader.h"

namespace vexo_clipvault {

/// The table of playbacks serialises the calls. Destroying a playback waits for the callbacks in progress.
class CDataPop {
public:
    static constexpr std::size_t kMaxChannels = 16;

    /// `channel`, unless it is -1, is the first channel and the reference for the clock. No record type is selected.
    CDataPop(const PlaybackParam& param, int channel);
    ~CDataPop();

    int DataPopChanAdd(int channel);
    /// Hands the channel's reader out: destroying it waits for its callback, which may be calling this playback.
    int DataPopChanDel(int channel, std::unique_ptr<CAviReader>& removed);
    /// Started readers learn of these two at the next `DataPopSetKeyFrame`.
    int DataPopRecTypeAdd(TypeMask mask);
    int DataPopRecTypeDel(TypeMask mask);
    int DataPopSetKeyFrame(bool keyFramesOnly, int skipCount);
    int DataPopSetDirect(bool reverse);
    int DataPopTimeSeek(Seconds time);
    int DataPopGetDataSize(unsigned long long& total) const;

    /// Channels without recordings leave the playback at its first start.
    int DataPopStart();
    /// Stops the pacing, and so pauses a paced playback.
    int DataPopStop();

    /// One pacing pass.
    int ThreadFunc();

private:
    enum class State { kCreated, kRunning, kStopped };
    using Readers = std::vector<std::unique_ptr<CAviReader>>;
    struct Survey;

    Readers::iterator FindReader(int channel);
    std::vector<CAviReader*> StartedReaders() const;
    void StartReaders();
    void SyncStartTime() REQUIRES(m_clockLock);
    void MoveClock(Seconds time);
    Survey SurveyReaders() const;
    bool DecideFrames(const Survey& survey) const REQUIRES(m_clockLock);

    PlaybackParam m_param;
    const int m_referenceChannel;
    State m_state = State::kCreated;
    std::optional<Seconds> m_seekAtStart;
    Readers m_readers;  ///< changes only while the pacing thread is stopped

    CMutex m_clockLock;  ///< held for a pacing pass, so that no decision outlives a seek
    Seconds m_clock GUARDED_BY(m_clockLock) = 0;
    bool m_skipping GUARDED_BY(m_clockLock) =
        false;  ///< the reference channel has set the clock, and others may have frames before it
    bool m_sought GUARDED_BY(m_clockLock) = false;  ///< the readers have yet to show where the last seek took them

    CThread<CDataPop> m_pacer;
};

}  // namespace vexo_clipvault
