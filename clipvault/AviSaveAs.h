// One save-as session: a stream written on its caller's thread into a file, or into a series of files in a folder.
#pragma once

#include <string>

#include "avi/Writer.h"

namespace vexo_clipvault {

/// The table of sessions serialises the calls. Destroying a session finishes its file.
class CAviSaveAs {
public:
    /// In folder mode the path ends in '/'. No file is created before the first key frame.
    CAviSaveAs(std::string path, bool folderMode) : m_path(std::move(path)), m_folderMode(folderMode) {}

    ~CAviSaveAs() { Finish(); }

    /// Writes a frame, or the frames of an audio block.
    int SetRecFrame(const Frame& frame);
    /// Finishes the open file. CLVT_ERR_FAILED when a file since the start could not be finished, or could not replace
    /// the file of its name, so that frames which were taken are lost.
    int Finish();

private:
    int write_avi_file(const Frame& frame);
    void apply_splitting_rules(const FrameHeader& header);
    int open_next_file(const FrameHeader& header);
    int close_current_file();
    std::string beside_if_replacing(const std::string& path);

    const std::string m_path;
    const bool m_folderMode;
    vexo_avi_writer m_writer;
    _tagVexoIPCVideoHeader m_picture{};  ///< of the last video frame
    bool m_switchPending = false;        ///< the next key frame begins a new file
    LocalRecord m_current;
    std::string m_replaced;    ///< the file that the open one takes the place of once it is finished; empty for none
    bool m_lostFrame = false;  ///< a frame of the open file did not reach the disk
    bool m_failed = false;     ///< a file since the start could not be finished
};

}  // namespace vexo_clipvault
