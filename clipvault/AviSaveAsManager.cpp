#include "AviSaveAsManager.h"

#include "FileManager.h"

namespace vexo_clipvault {

int CAviSaveAsMngr::StartRec(int& slot, std::string path, bool byName) {
    CFileManager::replace_spliter(path);
    const bool folderMode = !byName && !CFileManager::is_avi_file(path);
    if (folderMode) {
        if (CFileManager::create_file_dir(path) != CLVT_OK) {
            return logged(CLVT_ERR_ARGUMENT);
        }
        if (path.back() != '/') {
            path += '/';
        }
    }
    return logged(m_sessions.Add(slot, [&](int) { return std::make_shared<CAviSaveAs>(path, folderMode); }));
}

int CAviSaveAsMngr::SetRecFrame(int slot, const Frame& frame) {
    return m_sessions.With(slot, [&](CAviSaveAs& session) { return session.SetRecFrame(frame); });
}

int CAviSaveAsMngr::StopRec(int slot) {
    const int finished = m_sessions.With(slot, [](CAviSaveAs& session) { return session.Finish(); });
    const int removed = m_sessions.Remove(slot);
    return logged(removed != CLVT_OK ? removed : finished);
}

}  // namespace vexo_clipvault
