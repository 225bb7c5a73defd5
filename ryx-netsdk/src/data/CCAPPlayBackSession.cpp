#include "data/CCAPPlayBackSession.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "trellis/player.h"

namespace {

constexpr std::uint32_t kFirstBitRate = 102400;
constexpr std::uint32_t kFirstFrameRate = 25;
constexpr int kSilentSecondsToEnd = 5;
// In place of the progress, while the device is silent in the middle of a frame.
constexpr int kStalled = -1;
constexpr int kMsPerSecond = 1000;

}  // namespace

void storeAnswer(const VEXO_NET_DVR_PLAYBACKOUTPARAM& output, std::int32_t value) {
    if (output.pOutput && output.pdwOutputSize) {
        std::memcpy(output.pOutput, &value, sizeof value);
        *output.pdwOutputSize = sizeof value;
    }
}

CCAPPlayBackSession::CCAPPlayBackSession(std::int32_t userId, bool download, const VEXO_NET_DVR_TIME& begin,
                                         const VEXO_NET_DVR_TIME& end)
    : DataSession(SessionKind::PlayBack, userId), m_download(download), m_span(begin, end) {
    m_rates.restart(kFirstBitRate, kFirstFrameRate);
}

CCAPPlayBackSession::CCAPPlayBackSession(std::int32_t userId, const VEXO_NET_DVR_PLAYBACKREQ& request)
    : CCAPPlayBackSession(userId, false, request.struBeginTime, request.struEndTime) {
    m_player.StartPlay(request.struPlayWnd);
}

CCAPPlayBackSession::CCAPPlayBackSession(std::int32_t userId, const VEXO_NET_DVR_FILEDOWNLOADREQ& request)
    : CCAPPlayBackSession(userId, true, request.struBeginTime, request.struEndTime) {}

void CCAPPlayBackSession::OnStopped() {
    closeFiles();
    m_player.StopPlay();
}

// ---- Receiving ----

void CCAPPlayBackSession::CanReceive() {
    if (!IsValidSocket()) {
        m_failure = U7_ERR_CONNECT;
    }
    m_canReceive = true;
}

void CCAPPlayBackSession::OnReceive() {
    const FrameReader::Status status = m_backlog ? FrameReader::Status::Received : m_reader.receive(*connection());
    if (status == FrameReader::Status::Received) {
        m_silentTicks = 0;
        ExtractData();
    } else if (status != FrameReader::Status::NothingYet) {
        // A device may close with a reset, so that is no failure once the last second has come.
        endStream(!m_reader.isInsideFrame() && (status == FrameReader::Status::Closed || m_inLastSecond));
    }
}

void CCAPPlayBackSession::ExtractData() {
    while (!(m_backlog = m_player.isPaused())) {
        const auto frame = m_reader.next();
        if (!frame) {
            return;
        }
        InputData(*frame);
    }
}

void CCAPPlayBackSession::OnDetectTime() {
    m_rates.StatisticalRate();
    // The first tick ends a second that was only partly silent.
    if (!IsReceive() || !IsValidSocket()) {
        m_silentTicks = 0;
    } else if (m_silentTicks++ == kSilentSecondsToEnd) {
        noteSilence();
    }
}

// Silence behind a whole frame ends a download, whose host may take its files at once. Otherwise the files stay open,
// in case the device was only held up.
void CCAPPlayBackSession::noteSilence() {
    if (m_download && !m_reader.isInsideFrame()) {
        endStream(true);
        return;
    }
    const LockGuard lock(m_saveLock);
    m_files.flush();
    noteFailedFiles(m_files.hasFailed());
    m_progress = m_reader.isInsideFrame() ? kStalled : PlaySpan::kComplete;
}

// The files are complete before the position says so.
void CCAPPlayBackSession::endStream(bool whole) {
    Close();
    closeFiles();
    if (whole) {
        m_progress = PlaySpan::kComplete;
    } else {
        m_failure = U7_ERR_RECEIVE;
    }
}

void CCAPPlayBackSession::InputData(const CapFrame& frame) {
    bool played = false;
    forEachPiece(frame, [&](const FrameView& piece) {
        // The player takes an audio frame whole.
        while (!played && !m_player.input(frame.payload, frame.size) && Worker::pause(kPlayerRetryPause)) {
        }
        played = true;
        save(piece);
        deliver(piece);
        if (piece.isVideo()) {
            m_rates.countFrame(piece.size());
            noteTime(piece.header().seconds);
        }
    });
}

void CCAPPlayBackSession::noteTime(std::int64_t frameSeconds) {
    m_span.SetPlayBackCurTime(shownSeconds(frameSeconds));
    const int percent = m_span.percentDone();
    m_inLastSecond = percent == PlaySpan::kComplete;
    // A host stops a download that reads complete, and the last second has more frames than its first.
    m_progress = m_download ? std::min(percent, PlaySpan::kComplete - 1) : percent;
}

void CCAPPlayBackSession::deliver(const FrameView& frame) {
    if (!m_keyFrameDelivered && frame.isKey()) {
        m_keyFrameDelivered = true;
        VEXO_NET_DVR_PLAYBACKINFO info{};
        info.dwFrameType = VEXO_FRAME_TYPE_FILE_HEADER;
        callBack(VEXO_DATA_FILE_HEADER, FileHeaderCopy().bytes(), FileHeaderCopy::kSize, info);
    }
    if (m_keyFrameDelivered) {
        callBack(frame.isVideo() ? VEXO_DATA_VIDEO : VEXO_DATA_AUDIO, frame.bytes(), frame.size(),
                 m_rates.withRates(frame.info()));
    }
}

void CCAPPlayBackSession::callBack(VEXO_DATA_TYPE type, std::uint8_t* bytes, std::uint32_t size,
                                   VEXO_NET_DVR_PLAYBACKINFO info) {
    callHost(m_callback, handle(), type, bytes, size);
    callHost(m_callbackV2, handle(), type, bytes, size, info.dwBitRate, info.dwFrameRate, info.dwStreamWord);
    callHost(m_callbackV3, handle(), type, bytes, size, &info);
}

// ---- Saving ----

bool CCAPPlayBackSession::StartRecord(const std::string& path, SaveFormat format, std::uint32_t limitMiB) {
    const LockGuard lock(m_saveLock);
    if (isRetired()) {
        return failWith(U7_ERR_PARAMETER);
    }
    return m_files.open(path, format, limitMiB) || failWith(U7_ERR_CREATE_FILE);
}

bool CCAPPlayBackSession::StartRecord(const std::string& path) {
    // A download saves already, to the file that it was started with.
    if (m_download) {
        return failWith(U7_ERR_PARAMETER);
    }
    if (path.empty()) {
        return failWith(U7_ERR_CREATE_FILE);
    }
    UniqueLock lock(m_saveLock);
    const SaveFormat format = formatNamedBy(path).value_or(m_files.format());
    lock.unlock();
    return StartRecord(path, format, NumberedFiles::kDefaultLimitMiB);
}

bool CCAPPlayBackSession::StopRecord() {
    closeFiles();
    const LockGuard lock(m_saveLock);
    return !std::exchange(m_filesLost, false);
}

// A stream that ends by itself closes its files before the host stops saving, and that stop is to tell their loss.
void CCAPPlayBackSession::closeFiles() {
    const LockGuard lock(m_saveLock);
    m_filesLost = !m_files.close() || m_filesLost;
    noteFailedFiles(m_filesLost);
}

void CCAPPlayBackSession::save(const FrameView& frame) {
    const LockGuard lock(m_saveLock);
    m_files.write(frame);
    noteFailedFiles(m_files.hasFailed());
}

// A playback goes on being shown, whatever becomes of its copy.
void CCAPPlayBackSession::noteFailedFiles(bool failed) {
    if (m_download && failed) {
        m_failure = U7_ERR_WRITE_FILE;
    }
}

// ---- Commands and queries ----

void CCAPPlayBackSession::PlayBackControl(const PLAYBACKCONTROL& control, const VEXO_NET_DVR_PLAYBACKOUTPARAM& output) {
    if (control.dwCommand == VEXO_PLAY_SLOWER) {
        m_beginSeconds = shownSeconds(m_span.current());
    }
    if (const auto value = query(control.dwCommand)) {
        storeAnswer(output, *value);
    } else {
        m_player.apply(control);
    }
}

std::optional<std::int32_t> CCAPPlayBackSession::query(std::uint32_t command) const {
    switch (command) {
    case VEXO_PLAY_GET_PROGRESS:
        return m_span.nearestPercent();
    case VEXO_PLAY_GET_PLAYED_SECONDS:
        return m_player.ask(U7_MP4Play_GetPlayedTimeEx).value_or(0) / kMsPerSecond;
    case VEXO_PLAY_GET_FRAME_NUMBER:
        return m_player.ask(U7_MP4Play_GetCurrentFrameNum).value_or(0);
    case VEXO_PLAY_GET_TOTAL_FRAMES:
        return m_player.ask(U7_MP4Play_GetFileTotalFrames).value_or(0);
    case VEXO_PLAY_GET_TOTAL_SECONDS:
        return static_cast<std::int32_t>(m_span.length());
    default:
        return std::nullopt;
    }
}

// The time of the player's picture, if there is a player and it knows that.
std::int64_t CCAPPlayBackSession::shownSeconds(std::int64_t otherwise) const {
    const std::uint32_t seconds = m_player.ask(U7_MP4Play_GetPlayedOSDTime).value_or(0);
    return seconds != 0 ? seconds : otherwise;
}

int CCAPPlayBackSession::GetDownloadPosition() const {
    // In this order, because a failure is noted before the progress that it spoils.
    const int progress = m_progress;
    if (const U7_NET_DVR_ERROR failure = m_failure) {
        return failWith<int>(failure, VEXO_POSITION_ERROR);
    }
    return progress == kStalled ? failWith<int>(U7_ERR_TIMEOUT, VEXO_POSITION_ERROR) : progress;
}
