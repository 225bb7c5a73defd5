#include "DataPop.h"

#include <algorithm>

namespace vexo_clipvault {
namespace {

/// How far from the clock a frame may be and still be delivered.
constexpr Seconds kWindow = 2;

}  // namespace

/// What the started readers are doing at one moment.
struct CDataPop::Survey {
    struct Held {
        CAviReader* reader;
        Seconds seconds;
    };

    std::vector<Held> held;
    Seconds earliest = kOpenEnd;       ///< of the held frames
    std::optional<Seconds> reference;  ///< the time of the reference channel's held frame
    bool busy = false;                 ///< some reader is reading or delivering
};

CDataPop::CDataPop(const PlaybackParam& param, int channel) : m_param(param), m_referenceChannel(channel) {
    if (is_channel(channel)) {
        DataPopChanAdd(channel);
    }
}

CDataPop::~CDataPop() {
    // The pacing thread looks at the readers, and they wake it.
    m_pacer.Stop();
    m_readers.clear();
}

CDataPop::Readers::iterator CDataPop::FindReader(int channel) {
    return std::find_if(m_readers.begin(), m_readers.end(),
                        [&](const auto& reader) { return reader->GetChannel() == channel; });
}

std::vector<CAviReader*> CDataPop::StartedReaders() const {
    std::vector<CAviReader*> started;
    for (const auto& reader : m_readers) {
        if (reader->IsStarted()) {
            started.push_back(reader.get());
        }
    }
    return started;
}

int CDataPop::DataPopChanAdd(int channel) {
    if (m_state == State::kRunning) {
        return logged(CLVT_ERR_STARTED);
    }
    if (FindReader(channel) != m_readers.end()) {
        return CLVT_ERR_STARTED;
    }
    if (m_readers.size() == kMaxChannels) {
        return logged(CLVT_ERR_FAILED);
    }
    m_readers.push_back(std::make_unique<CAviReader>(channel));
    return CLVT_OK;
}

int CDataPop::DataPopChanDel(int channel, std::unique_ptr<CAviReader>& removed) {
    if (m_state == State::kRunning) {
        return logged(CLVT_ERR_STARTED);
    }
    const auto reader = FindReader(channel);
    if (reader == m_readers.end()) {
        return logged(CLVT_ERR_FAILED);
    }
    removed = std::move(*reader);
    m_readers.erase(reader);
    return CLVT_OK;
}

int CDataPop::DataPopRecTypeAdd(TypeMask mask) {
    m_param.range.mask |= mask;
    return CLVT_OK;
}

int CDataPop::DataPopRecTypeDel(TypeMask mask) {
    m_param.range.mask &= ~mask;
    return CLVT_OK;
}

int CDataPop::DataPopSetKeyFrame(bool keyFramesOnly, int skipCount) {
    const frame_read_mod_e mode = keyFramesOnly ? frame_read_mod_e::kKeyFrames : frame_read_mod_e::kAll;
    for (const auto& reader : m_readers) {
        reader->SetReadParam({mode, skipCount, m_param.range.mask});
    }
    return CLVT_OK;
}

int CDataPop::DataPopSetDirect(bool reverse) {
    for (CAviReader* reader : StartedReaders()) {
        reader->ReadReverse(reverse);
    }
    return CLVT_OK;
}

int CDataPop::DataPopTimeSeek(Seconds time) {
    if (m_state == State::kRunning) {
        MoveClock(time);
    } else {
        m_seekAtStart = time;
    }
    return CLVT_OK;
}

void CDataPop::MoveClock(Seconds time) {
    CAutoMutex lock(m_clockLock);
    m_clock = time;
    m_sought = true;
    for (CAviReader* reader : StartedReaders()) {
        reader->ReadSeek(time);
    }
}

int CDataPop::DataPopGetDataSize(unsigned long long& total) const {
    std::uint64_t sum = 0;
    for (const auto& reader : m_readers) {
        sum += reader->GetPopDataSize(m_param);
    }
    total = sum;
    return CLVT_OK;
}

int CDataPop::DataPopStart() {
    if (m_state == State::kRunning) {
        return logged(CLVT_ERR_STARTED);
    }
    if (m_param.range.mask == 0) {
        return logged(CLVT_ERR_FAILED);
    }
    if (m_state == State::kCreated) {
        StartReaders();
    } else if (m_seekAtStart) {
        MoveClock(*m_seekAtStart);
    }
    if (StartedReaders().empty()) {
        CLVT_WARN("no record data in all given channels\n");
        return CLVT_ERR_FAILED;
    }
    m_seekAtStart.reset();
    m_state = State::kStopped;
    if (m_param.paced) {
        m_pacer.Wake();
        if (const int result = m_pacer.Start(this, kUntilWoken)) {
            return logged(result);
        }
    }
    m_state = State::kRunning;
    return CLVT_OK;
}

void CDataPop::StartReaders() {
    for (auto reader = m_readers.begin(); reader != m_readers.end();) {
        const bool started = (*reader)->StartRead(m_param, m_seekAtStart, [this] { m_pacer.Wake(); }) == CLVT_OK;
        reader = started ? reader + 1 : m_readers.erase(reader);
    }
    CAutoMutex lock(m_clockLock);
    m_sought = m_seekAtStart.has_value();
    if (m_sought) {
        m_clock = *m_seekAtStart;
    } else {
        SyncStartTime();
    }
}

/// The clock starts where the reference channel does, or else where the earliest channel does.
void CDataPop::SyncStartTime() {
    std::optional<Seconds> start;
    for (const auto& reader : m_readers) {
        const auto begin = reader->GetFirstFileBeginTime();
        if (begin && reader->GetChannel() == m_referenceChannel) {
            start = begin;
            m_skipping = true;
            break;
        }
        if (begin && (!start || *begin < *start)) {
            start = begin;
        }
    }
    m_clock = start.value_or(0);
}

int CDataPop::DataPopStop() {
    if (m_state != State::kRunning) {
        return logged(CLVT_ERR_NOT_STARTED);
    }
    m_pacer.Stop();
    m_state = State::kStopped;
    return CLVT_OK;
}

/// The clock moves only when every reader is waiting for it, so a channel never falls behind merely by being slow.
int CDataPop::ThreadFunc() {
    CAutoMutex lock(m_clockLock);
    const Survey survey = SurveyReaders();
    if (survey.held.empty() || (m_sought && survey.busy)) {
        return CLVT_OK;
    }
    if (std::exchange(m_sought, false)) {
        m_clock = std::min(m_clock, survey.earliest);  // the key frames found may lie before the time sought
    }
    if (!survey.busy && survey.earliest >= m_clock - kWindow) {
        m_skipping = false;
    }
    if (!DecideFrames(survey) && !survey.busy) {
        m_clock = survey.reference.value_or(survey.earliest);
        m_skipping = survey.reference.has_value();
        DecideFrames(survey);
    }
    return CLVT_OK;
}

CDataPop::Survey CDataPop::SurveyReaders() const {
    Survey survey;
    for (CAviReader* reader : StartedReaders()) {
        Seconds seconds = 0;
        const int result = reader->GetFrameInfo(seconds);
        if (result == CLVT_OK) {
            survey.held.push_back({reader, seconds});
            survey.earliest = std::min(survey.earliest, seconds);
            if (reader->GetChannel() == m_referenceChannel) {
                survey.reference = seconds;
            }
        }
        survey.busy = survey.busy || result == CLVT_ERR_FAILED;
    }
    return survey;
}

/// Releases the frames near the clock and drops those that the reference channel has left behind. False if all wait.
bool CDataPop::DecideFrames(const Survey& survey) const {
    // A slow channel may still be at the second before the clock's, so the others stop a second short of the window.
    // They get all of it only when the clock is about to jump.
    const Seconds ahead = survey.reference > m_clock + kWindow ? kWindow : kWindow - 1;
    bool decided = false;
    for (const auto& [reader, seconds] : survey.held) {
        const bool behind = seconds < m_clock - kWindow;
        const bool skipped = m_skipping && reader->GetChannel() != m_referenceChannel;
        if (behind ? skipped : seconds <= m_clock + ahead) {
            reader->DecideFrame(behind ? CAviReader::Decision::kDrop : CAviReader::Decision::kRelease);
            decided = true;
        }
    }
    return decided;
}

}  // namespace vexo_clipvault
