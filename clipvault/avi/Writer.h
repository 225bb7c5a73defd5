// Writes one recording at a time, either directly or through a channel's write-behind rings.
#pragma once

#include "avi/Frames.h"
#include "avi/PacketManager.h"
#include "avi/Sync.h"
#include "avi/WriterThread.h"

namespace vexo_clipvault {

/// The rings that a file's frames are put into, and the thread that empties them. Without these, every frame is
/// written at once, on the caller's thread.
struct WriteBehind {
    CPacketManager* rings = nullptr;
    std::shared_ptr<WriterThread> thread;
};

/// The caller serialises all calls.
class vexo_avi_writer final : private vexo_avi_sync, public RingDrain {
public:
    ~vexo_avi_writer();

    /// Creates the file anew, with its side index, or takes over one that the caller has created and locked. Both
    /// stay locked until the file is finished, so that no process repairs or deletes them meanwhile.
    int open_file(const std::string& path, const file_head_s& picture, WriteBehind behind = {}, CFileIO created = {});
    bool is_opened() const { return m_file.is_opened(); }
    bool open_is_cur_file(const std::string& path) const { return is_opened() && path == m_path; }

    /// The mask of the frames that follow.
    void set_rec_type(TypeMask mask) { m_mask = mask; }

    /// Takes the frame whole or leaves no trace of it. CLVT_ERR_NO_ROOM when the rings or the file are full.
    int write_data(const Frame& frame);

    const StrnTables& tables() const { return m_frames.tables(); }
    bool need_to_close_avi() const { return m_frames.is_full(); }
    /// The size of the file as it will be once it is finished.
    std::int64_t finished_size() const;

    /// Writes out the frames, tables and counts. The slow rest is for a `vexo_avi_sync` that takes the files over.
    int close_fast();
    /// Closes and finishes the file.
    int close_file();

    /// For the writer thread: writes what is due in the rings, up to a limit. Gives when the rest is due.
    Due write_blocks() noexcept override;

private:
    friend class vexo_avi_sync;

    int creat_avi_file(const file_head_s& picture, CFileIO created);
    int write_fhead(const file_head_s& picture);
    int add_file_data(const Frame& frame);
    int queue_frame(StoredFrame& stored, std::string_view data, const my_aviidx_ex& record);
    int store_frame(const StoredFrame& stored, std::string_view data, const my_aviidx_ex& record);
    int write_audio(const Frame& frame);
    int describe_audio(int codec);
    void sync_av(const FrameHeader& sound);
    /// How long the sound in the file plays, silence included.
    std::int64_t played() const;
    bool has_room_for_silence(std::size_t length) const;
    /// The bytes of `frames` written, after all the index records that the rings hold.
    std::size_t write_out(const RingBytes& frames);

    CPacketManager* m_rings = nullptr;
    std::shared_ptr<WriterThread> m_thread;  ///< only while a file is open
    TableBuilder m_frames;
    std::int64_t m_writePosition = 0;
    TypeMask m_mask = kDefaultTypeMask;
    std::uint32_t m_backLink = 0;
    int m_audioCodec = 0;
    std::int64_t m_lastPicture = 0;  ///< the time of the last video frame, in microseconds
    bool m_atSizeLimit = false;
};

}  // namespace vexo_clipvault
