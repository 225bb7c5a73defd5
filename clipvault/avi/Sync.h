// Finishing a recording: its tables, header counts and idx1 chunk are made from the frames that are really on disk.
// A file that was closed in good order and one whose writer died go through the same steps.
#pragma once

#include <string>

#include "avi/Tables.h"

namespace vexo_clipvault {

class vexo_avi_writer;

/// Holds an unfinished recording and its side index open. It can be moved to another thread to be finished there.
class vexo_avi_sync {
public:
    /// Finishes a recording that still has a side index, and makes its header again when that is lost.
    /// CLVT_ERR_FAILED without one, or when reading or writing fails, and, with both files unchanged, when a read fails
    /// or the frames hold no key frame; CLVT_ERR_FILE when the recording does not open, or is none, in which case the
    /// side index is deleted.
    static int restore_avi_file(const std::string& path);
    /// Makes the tables, the header counts and the idx1 chunk of a recording without a side index anew from its
    /// frames, and its header too when that cannot be read: a file whose close never reached the disk, or was
    /// damaged, reads again like one that was closed. Frames after a break in their chain whose times lie before the
    /// file's name are what a file system left of an older recording, and stay out of the tables and the index; the
    /// writer's silence, which bears no time, goes with the frame that it leads to without a break. In a repair, a
    /// frame that a record of the side index describes as it lies on disk is the file's, whatever its time.
    ///
    /// Here and in a repair, what follows the last frame taken is cut off, and bytes before a frame taken that hold
    /// none of the file's, or frames before the first key frame, are covered by a JUNK chunk; every frame taken gets
    /// the prefix that the writer writes. So
    /// a player that reads the movi list from chunk to chunk finds the frames that the store plays. A file longer
    /// than 32-bit offsets reach is finished when what lies beyond its frames holds none.
    /// CLVT_ERR_FILE, with the file unchanged, when it was read and holds no frame; CLVT_ERR_FAILED, with the file
    /// unchanged, when it holds frames but no key frame, or when a read fails; CLVT_ERR_FAILED too when a write
    /// fails.
    ///
    /// Where the file system of the recording is read-only, a repair and a rebuild write nothing: what they would
    /// write is kept in memory (`described_files`), and readers take it from there. CLVT_OK then means described.
    static int rebuild_avi_file(const std::string& path);

    /// Cuts off what follows the end of a finished recording, which its RIFF list and its idx1 chunk (or its movi
    /// list, in a file that the disk had no room to index) agree on, when
    /// it holds nothing but zeros: a file system's leftover, which would be booked as footage. Anything else there is
    /// not the store's to destroy, and stays. CLVT_OK also when there is nothing to cut; CLVT_ERR_FAILED when the
    /// file is not finished, or cannot be read or written.
    static int cut_empty_tail(const std::string& path);

    /// Takes over the files of a writer after its `close_fast`.
    void Init(vexo_avi_writer& writer);

    /// Finishes and closes the recording. After a failure the side index stays, so that a repair can try again.
    int close_sync();

protected:
    /// Writes the tables and counts of a file whose frames end at `framesEnd` and which itself ends at `fileEnd`.
    int update_avi_head(const TableBuilder& frames, std::int64_t framesEnd, std::int64_t fileEnd);
    int write_int(std::int64_t position, std::int64_t value);
    /// Closes both files and forgets them.
    void clr_para();

    std::string m_path;
    CFileIO m_file;
    CFileIO m_sideIndex;
    AviLayout m_layout;

private:
    struct Inventory;
    /// Positions, and the values that belong there.
    using Words = std::vector<std::pair<std::int64_t, std::int64_t>>;

    /// `check_head`, or, when the header is lost but frames follow the header area, the layout of a file that this
    /// library writes.
    /// For update, or for reading alone where nothing on its file system can be written.
    int open_recording(const std::string& path);
    int read_layout();
    /// Finds the frames that the recording holds. CLVT_ERR_FILE when it was read and holds none; CLVT_ERR_FAILED
    /// when it cannot be read, or what it holds is not the store's to rewrite.
    int take_inventory(std::optional<Inventory>& inventory) const;
    /// Finds what the recording holds, and writes it, or keeps it in memory where nothing can be written.
    int finish();
    void keep_in_memory(const Inventory& inventory) const;
    int write_head(const Inventory& inventory);
    int mend_prefixes(const Inventory& inventory);
    /// Nothing when the side index, or a frame that it describes, cannot be read.
    std::optional<Inventory> read_indexed_frames(std::int64_t fileSize) const;
    int scan_remaining_frames(Inventory& inventory, std::int64_t fileSize) const;
    int merge_idx_file(const Inventory& inventory);
    int sync_avi_file(const TableBuilder& frames, std::int64_t fileEnd);
    int write_words(const Words& words);

    bool m_headLost = false;
    bool m_inMemory = false;  ///< described, and written nowhere
};

}  // namespace vexo_clipvault
