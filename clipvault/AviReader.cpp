#include "AviReader.h"

#include "GlobalObj.h"

namespace vexo_clipvault {
namespace {

constexpr Interval kWaitForFrames{20};
constexpr Interval kWaitForFiles{500};
constexpr Interval kBetweenEndNotices{100};

}  // namespace

int CAviReader::StartRead(const PlaybackParam& param, std::optional<Seconds> seek, std::function<void()> onChange) {
    m_param = param;
    m_param.follow = param.follow && day_start(param.range.begin) == day_start(StoreClock::gettimeofday_utc());
    m_onChange = std::move(onChange);
    {
        CAutoMutex lock(m_lock);
        m_requests.filter.mask = param.range.mask;
        m_requests.seek = seek;
    }

    const int result = StartReadThrd();
    if (result != CLVT_OK) {
        StopRead();
    }
    return logged(result);
}

int CAviReader::StartReadThrd() {
    m_cursor.emplace(RecQuery{m_param.device, m_channel, m_param.range, true}, m_param.follow);
    m_firstBegin = m_cursor->OpenFileByTime(m_param.range.begin);
    return m_firstBegin || m_param.follow ? m_thread.Start(this, Interval::zero()) : CLVT_ERR_FAILED;
}

void CAviReader::StopRead() {
    m_thread.Stop();
    m_cursor.reset();
}

void CAviReader::SetReadParam(const FrameFilter& filter) {
    CAutoMutex lock(m_lock);
    m_requests.filter = filter;
}

void CAviReader::ReadSeek(Seconds time) {
    CAutoMutex lock(m_lock);
    m_requests.seek = time;
    m_requests.state = State::kReading;
    m_thread.Wake();
}

void CAviReader::ReadReverse(bool reverse) {
    CAutoMutex lock(m_lock);
    m_requests.reverse = reverse;
    m_thread.Wake();
}

int CAviReader::GetFrameInfo(Seconds& seconds) const {
    CAutoMutex lock(m_lock);
    if (m_requests.state != State::kHolding) {
        return m_requests.state == State::kIdle ? CLVT_ERR_NO_MORE : CLVT_ERR_FAILED;
    }
    seconds = m_frameSeconds;
    return CLVT_OK;
}

void CAviReader::DecideFrame(Decision decision) {
    CAutoMutex lock(m_lock);
    if (m_requests.state == State::kHolding) {
        m_requests.state = decision == Decision::kRelease ? State::kReleased : State::kReading;
        m_thread.Wake();
    }
}

std::uint64_t CAviReader::GetPopDataSize(const PlaybackParam& param) const {
    RecSegment range = param.range;
    if (range.end == kOpenEnd) {
        range.end = day_start(range.begin) + kDay - 1;
    }
    std::uint64_t total = 0;
    for (const LocalRecord& file : library().StorageMan().QueryRecFileList({param.device, m_channel, range, true})) {
        // Read as a playback reads it, so that a header lost behind the file's node is rebuilt before it is measured.
        if (library().RecSegMan().GetSegmentsOf(file, range).empty()) {
            continue;
        }
        std::int64_t bytes = 0;
        if (library().RecDevMan().GetRecDataSize(file.path, range, bytes) == CLVT_OK) {
            total += bytes;
        }
    }
    return total;
}

int CAviReader::ThreadFunc() {
    const Requests requests = TakeRequests();
    if (requests.is_seek()) {
        m_cursor->OpenFileByTime(*requests.seek);
    } else if (requests.state == State::kReleased) {
        Deliver();
    } else if (requests.NeedFetchData()) {
        Fetch(requests.filter);
    } else {
        m_thread.Rest(kUntilWoken);
    }
    return CLVT_OK;
}

CAviReader::Requests CAviReader::TakeRequests() {
    CAutoMutex lock(m_lock);
    const Requests requests = m_requests;
    m_requests.seek.reset();
    if (m_requests.state == State::kReleased) {
        m_requests.state = State::kReading;
    }
    return requests;
}

void CAviReader::Fetch(const FrameFilter& filter) {
    switch (m_cursor->Advance(filter)) {
    case ChannelCursor::Step::kFrame:
        Publish(m_param.paced ? State::kHolding : State::kReleased, m_cursor->header().seconds);
        break;
    case ChannelCursor::Step::kLiveEdge:
        Notify(CLVT_POP_WAITING, kWaitForFrames);
        break;
    case ChannelCursor::Step::kNoFile:
        Notify(m_param.follow ? CLVT_POP_WAITING : CLVT_POP_END, m_param.follow ? kWaitForFiles : kBetweenEndNotices);
        break;
    case ChannelCursor::Step::kNothing:
        break;
    }
}

/// False when a seek has come in meanwhile, which makes what was found void.
bool CAviReader::Publish(State state, Seconds frameSeconds) {
    {
        CAutoMutex lock(m_lock);
        if (m_requests.is_seek()) {
            return false;
        }
        m_requests.state = state;
        m_frameSeconds = frameSeconds;
    }
    if (m_param.paced) {
        m_onChange();
    }
    return true;
}

void CAviReader::Deliver() {
    const FrameHeader header = m_cursor->header();
    std::vector<unsigned char>& frame = m_cursor->frame();
    m_param.callback(SlotArgument(), m_channel, is_i_frame(header.type), static_cast<unsigned short>(header.type),
                     header.seconds, frame.data(), frame.size(), CLVT_POP_FRAME, m_param.user);
}

void CAviReader::Notify(unsigned long status, Interval pause) {
    if (Publish(State::kIdle)) {
        m_param.callback(SlotArgument(), m_channel, 0, 0, 0, nullptr, 0, status, m_param.user);
        m_thread.Rest(pause);
    }
}

void* CAviReader::SlotArgument() const {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(m_param.slot));
}

}  // namespace vexo_clipvault
