// One recording on its way from the device: to the player and the host's callbacks, and into files. The device's
// playback thread serves it, and nothing here keeps that thread from the device's other playbacks.
#pragma once

#include "data/DataSession.h"
#include "data/NumberedFiles.h"
#include "data/PlayBackPlayer.h"
#include "data/PlaySpan.h"
#include "data/RateMeter.h"
#include "data/RecordedFrames.h"

/// Writes the answer to a query, if the caller has given it a place.
void storeAnswer(const VEXO_NET_DVR_PLAYBACKOUTPARAM& output, std::int32_t value);

class CCAPPlayBackSession : public DataSession {
public:
    /// A playback.
    CCAPPlayBackSession(std::int32_t userId, const VEXO_NET_DVR_PLAYBACKREQ& request);
    /// A download, which has no file until StartRecord().
    CCAPPlayBackSession(std::int32_t userId, const VEXO_NET_DVR_FILEDOWNLOADREQ& request);

    /// Nothing is read before this, so that a download's file can be opened first.
    void CanReceive();
    bool IsReceive() const override { return m_canReceive && !m_player.isPaused(); }
    bool hasBacklog() const override { return m_backlog; }
    void OnReceive() override;
    void OnDetectTime() override;

    void SetDataCallBack(VEXO_PLAYDATA_CALLBACK callback, std::uint32_t user) { m_callback.set(callback, user); }
    void SetDataCallBackV2(VEXO_PLAYDATA_CALLBACK_V2 callback, std::uint32_t user) { m_callbackV2.set(callback, user); }
    void SetDataCallBackV3(VEXO_PLAYDATA_CALLBACK_V3 callback, std::uint32_t user) { m_callbackV3.set(callback, user); }

    /// Saves from the next key frame on. Last error U7_ERR_CREATE_FILE when the file cannot be created.
    bool StartRecord(const std::string& path, SaveFormat format, std::uint32_t limitMiB);
    /// The same in the format that the name asks for. A download has its file already, and refuses.
    bool StartRecord(const std::string& path);
    /// False when the disk did not take all of the files since the start, also where the stream ended first.
    bool StopRecord();

    PlayBackPlayer& player() { return m_player; }
    /// The part of a command that does not need the device. After one that may resume, wake the playback thread.
    void PlayBackControl(const PLAYBACKCONTROL& control, const VEXO_NET_DVR_PLAYBACKOUTPARAM& output);
    void CaptureFile(const char* path) const { requestCapture(m_player.GetPlayBackPort(), path); }

    /// In percent; VEXO_POSITION_ERROR, with the last error set, while something is missing. A download is complete
    /// only when its stream has ended.
    int GetDownloadPosition() const;
    VEXO_NET_DVR_TIME GetPlayBackOsdTime() const { return m_span.timeAt(shownSeconds(m_span.current())); }
    /// The begin that was asked for, or the time at which the playback was last slowed down.
    VEXO_NET_DVR_TIME GetPlayBackBeginTime() const { return m_span.timeAt(m_beginSeconds); }
    const RateMeter& rates() const { return m_rates; }

    /// What the device gave as the recording's size: 0 until it is asked, -1 when that failed, for the reason that
    /// GetFileSizeFailure() keeps.
    std::int32_t GetFileSize() const { return m_fileSize; }
    U7_NET_DVR_ERROR GetFileSizeFailure() const { return m_fileSizeFailure; }
    void SetFileSize(std::int32_t size, U7_NET_DVR_ERROR failure) {
        m_fileSizeFailure = failure;
        m_fileSize = size;
    }

protected:
    void OnStopped() override;

private:
    CCAPPlayBackSession(std::int32_t userId, bool download, const VEXO_NET_DVR_TIME& begin,
                        const VEXO_NET_DVR_TIME& end);

    void ExtractData();
    void InputData(const CapFrame& frame);
    void save(const FrameView& frame);
    void deliver(const FrameView& frame);
    void callBack(VEXO_DATA_TYPE type, std::uint8_t* bytes, std::uint32_t size, VEXO_NET_DVR_PLAYBACKINFO info);
    void noteTime(std::int64_t frameSeconds);
    void noteSilence();
    void endStream(bool whole);
    void closeFiles();
    void noteFailedFiles(bool failed) REQUIRES(m_saveLock);
    std::optional<std::int32_t> query(std::uint32_t command) const;
    std::int64_t shownSeconds(std::int64_t otherwise) const;

    const bool m_download;

    // Each safe by itself.
    PlaySpan m_span;
    PlayBackPlayer m_player;
    RateMeter m_rates;
    CallbackSlot<VEXO_PLAYDATA_CALLBACK, std::uint32_t> m_callback;
    CallbackSlot<VEXO_PLAYDATA_CALLBACK_V2, std::uint32_t> m_callbackV2;
    CallbackSlot<VEXO_PLAYDATA_CALLBACK_V3, std::uint32_t> m_callbackV3;
    std::atomic<bool> m_canReceive{false};
    std::atomic<std::int64_t> m_beginSeconds{m_span.current()};
    std::atomic<int> m_progress{0};
    std::atomic<U7_NET_DVR_ERROR> m_failure{U7_ERR_NONE};
    std::atomic<std::int32_t> m_fileSize{0};
    std::atomic<U7_NET_DVR_ERROR> m_fileSizeFailure{U7_ERR_NONE};

    // Under the save lock.
    StdMutex m_saveLock;
    NumberedFiles m_files GUARDED_BY(m_saveLock);
    /// What the files closed since the host's last stop did not take, for its next stop to tell.
    bool m_filesLost GUARDED_BY(m_saveLock) = false;

    // The playback thread's alone.
    FrameReader m_reader{kMaxRecordedFrame};
    bool m_backlog = false;  ///< a pause has left frames in the reader
    bool m_keyFrameDelivered = false;
    bool m_inLastSecond = false;
    int m_silentTicks = 0;
};
