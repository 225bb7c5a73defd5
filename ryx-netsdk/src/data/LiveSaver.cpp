/*
 * Writes the frames of one live stream to a plain file, to dated files or to both, under one lock.
 * The start calls only note what is wanted, and save opens the files when a key frame comes. What
 * the disk did not take is gathered in a flag for each way of saving, which its stop call tells
 * and clears. Dated files pass through chooseDatedFile, openDatedFile and finishDatedFile, and the
 * last hands them to the disk manager.
 */
#include "data/LiveSaver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "data/DiskContext.h"
#include "data/SharedState.h"

namespace {

constexpr mode_t kFolderMode = 0755;

template <class... Arguments>
std::string printed(const char* format, Arguments... arguments) {
    // The first snprintf only measures, without the terminator. The second is given one byte more,
    // and its terminator falls on the string's own.
    std::string text(std::snprintf(nullptr, 0, format, arguments...), '\0');
    std::snprintf(text.data(), text.size() + 1, format, arguments...);
    return text;
}

// The year is the full one and the month runs from 1 to 12, ready for printing. The result no
// longer suits functions that expect a plain std::tm, such as mktime.
std::tm localNow() {
    const std::time_t seconds = std::time(nullptr);
    std::tm now{};
    localtime_r(&seconds, &now);
    now.tm_year += 1900;
    now.tm_mon += 1;
    return now;
}

// The disk manager deletes below this name, so it must not lead out of the root.
std::string asOneName(std::string text) {
    if (text.empty() || text == "." || text == "..") {
        return "_";
    }
    const auto isUnfit = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == '\x7F'; };
    // A text such as "a/../b" becomes "a_.._b", which is a single name.
    std::replace_if(text.begin(), text.end(), isUnfit, '_');
    return text;
}

// A level that cannot be made shows when a file is opened below it.
void CreateDir(const std::string& path) {
    // The search begins behind the first character, so a leading slash is not taken for a level.
    // "/a//b" makes "/a", then "/a/", which exists by then and does no harm, then "/a//b".
    for (std::size_t end = 0; end != std::string::npos;) {
        end = path.find('/', end + 1);
        mkdir(path.substr(0, end).c_str(), kFolderMode);
    }
}

bool isWritable(const std::filesystem::path& file) {
    if (isTaken(file)) {
        std::error_code ignored;
        return !is_directory(file, ignored) && access(file.c_str(), W_OK) == 0;
    }
    // A new file needs a folder that can be written. For a bare name the parent is empty, and the
    // added "." makes it the current folder.
    return file.has_filename() && access((file.parent_path() / ".").c_str(), W_OK) == 0;
}

std::optional<SaveFormat> datedFormat() {
    switch (g_iVexoClientSaveFileType) {
    case VEXO_FILE_TYPE_RAW:
        return SaveFormat::Raw;
    case VEXO_FILE_TYPE_AVI:
        return SaveFormat::Avi;
    default:
        return std::nullopt;
    }
}

}  // namespace

bool LiveSaver::SaveRealData(const std::string& path) {
    if (!isWritable(path)) {
        return failWith(U7_ERR_CREATE_FILE);
    }
    const LockGuard lock(m_saveLock);
    // The file that the stream goes to already is not begun again.
    return std::exchange(m_plainPath, path) != path || failWith(U7_ERR_CALL_ORDER);
}

bool LiveSaver::StopSaveRealData() {
    const LockGuard lock(m_saveLock);
    m_plainPath.clear();
    const bool closed = m_plainFile.close();
    // The flag is exchanged first, so it is cleared even when the close has failed, and the next
    // saving starts without old losses.
    return !std::exchange(m_plainLost, false) && closed;
}

bool LiveSaver::SaveRealDataV2(const std::string& serial, std::uint32_t limitMiB) {
    if (!kpl_vexo_get_diskcontent()) {
        return false;
    }
    const LockGuard lock(m_saveLock);
    m_dated = DatedSaving{asOneName(serial), limitMiB};
    makeDatedFolder(localNow());
    return true;
}

U7_NET_DVR_ERROR LiveSaver::StopSaveRealDataV2() {
    const LockGuard lock(m_saveLock);
    // Comes before the flag is read, because closing the last file may still set m_datedLost.
    finishDatedFile();
    if (!std::exchange(m_dated, std::nullopt)) {
        return U7_ERR_CALL_ORDER;
    }
    return std::exchange(m_datedLost, false) ? U7_ERR_WRITE_FILE : U7_ERR_NONE;
}

void LiveSaver::save(const FrameView& frame) {
    const LockGuard lock(m_saveLock);
    if (frame.isKey() && m_plainFile.path() != m_plainPath) {
        const bool closed = m_plainFile.close();
        // The open stands first in the chain so that it runs whatever the close gave. An earlier
        // loss stays noted until the stop call.
        m_plainLost = !m_plainFile.open(m_plainPath, SaveFormat::Raw) || !closed || m_plainLost;
    }
    m_plainFile.write(frame);
    if (frame.isKey() && m_dated) {
        // Chosen before the write, so the key frame that finds a file full becomes the first of
        // the next file.
        chooseDatedFile();
    }
    m_datedFile.write(frame);
}

void LiveSaver::chooseDatedFile() {
    const std::optional<SaveFormat> format = datedFormat();
    // Any other file type gives no format: the open file is finished and no new one is begun,
    // while dated saving itself stays on.
    if (format != m_datedFile.format() || m_datedFile.isFull(m_dated->limitMiB, FrameFile::Counting::Everything)) {
        finishDatedFile();
    }
    if (format && !m_datedFile.isOpen()) {
        openDatedFile(*format);
    }
}

// Empty when the root has gone.
std::string LiveSaver::makeDatedFolder(const std::tm& now) const {
    const auto disk = kpl_vexo_get_diskcontent();
    if (!disk) {
        return {};
    }
    std::string folder =
        printed("%s//%s//%s//%04d%02d%02d//CH%02d", disk->firstRoot().c_str(), disk->secondRoot().c_str(),
                m_dated->deviceFolder.c_str(), now.tm_year, now.tm_mon, now.tm_mday, m_channel);
    // The roots may be written with backslashes, which would otherwise become part of a name.
    // Doubled slashes count as one.
    std::replace(folder.begin(), folder.end(), '\\', '/');
    CreateDir(folder);
    return folder;
}

void LiveSaver::openDatedFile(SaveFormat format) {
    const std::tm now = localNow();
    const std::string folder = makeDatedFolder(now);
    if (folder.empty()) {
        return;
    }
    const char* stream = m_mode.isMainStream() ? "main" : m_mode.isSubStream() ? "sub" : "aux";
    const std::string stem = printed("%s//%s%04d%02d%02d%02d%02d%02d", folder.c_str(), stream, now.tm_year, now.tm_mon,
                                     now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec);
    const char* extension = format == SaveFormat::Avi ? ".avi" : ".u7";
    // Further files of the same second are numbered so that they sort behind the first.
    const auto nameFor = [&](int number) {
        // Number 0 gives "main20240305090702.avi" and number 1 "main20240305090702_001.avi"; a dot
        // sorts before an underscore.
        return number == 0 ? stem + extension : printed("%s_%03d%s", stem.c_str(), number, extension);
    };
    m_datedLost = !m_datedFile.openUnused(nameFor, 0, format) || m_datedLost;
}

void LiveSaver::finishDatedFile() {
    // Taken before the close, since it is needed afterwards to hand the file over.
    std::string path = m_datedFile.path();
    m_datedLost = !m_datedFile.close() || m_datedLost;
    // An AVI file that stayed empty is gone, and the next file may take its name.
    if (const auto disk = kpl_vexo_get_diskcontent(); disk && isTaken(path)) {
        disk->addFinished(std::move(path));
    }
}
