/*
 * Wraps one file descriptor with opening, locking, reading and writing. Opening or assigning first
 * closes whatever the object held, so it owns at most one descriptor, with -1 for none. write_file
 * advances the file position, while write_at and read_file take an explicit position and leave it
 * alone, so a header can be rewritten between appended frames. Partial transfers and interrupted
 * calls are continued, and results come back as codes or byte counts.
 */
#include "base/FileIO.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/Log.h"
#include "clipvault/clipvault.h"

namespace vexo_clipvault {
namespace {

int open_flags(file_io_mode mode) {
    switch (mode) {
    case file_io_mode::kUpdate:
        return O_RDWR;
    case file_io_mode::kUpdateOrCreate:
        return O_RDWR | O_CREAT;
    case file_io_mode::kReplace:
        // The content is gone before a lock can be asked for; kUpdateOrCreate keeps it until the
        // caller has the lock.
        return O_RDWR | O_CREAT | O_TRUNC;
    case file_io_mode::kCreateNew:
        return O_RDWR | O_CREAT | O_EXCL;
    case file_io_mode::kRead:
        break;
    }
    return O_RDONLY;
}

/// Repeats `step(bytes done so far)` until `count` bytes are done or it makes no progress. Returns the bytes done.
template <class Step>
std::size_t write_all(std::size_t count, Step step) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t written = TEMP_FAILURE_RETRY(step(done));
        // Zero also ends the loop, which would otherwise spin. After a short write of 600 out of
        // 1000 bytes, the next step starts at 600.
        if (written <= 0) {
            CLVT_ERROR("write failed, write_len = %d, data_len = %d\n", as_int(done), as_int(count));
            break;
        }
        done += written;
    }
    return done;
}

}  // namespace

// Closing the old descriptor also gives up its lock. The source is left at -1, so that the
// descriptor is not closed twice.
CFileIO& CFileIO::operator=(CFileIO&& other) noexcept {
    close_file();
    m_descriptor = std::exchange(other.m_descriptor, -1);
    return *this;
}

// The permissions count only when the file is created, and the umask narrows them. O_CLOEXEC keeps
// the descriptor, and the lock with it, out of programs that this process executes.
int CFileIO::open_file(const std::string& path, file_io_mode mode, mode_t permissions) {
    close_file();
    // O_NONBLOCK means nothing to a regular file, and keeps a pipe of that name from holding the caller for ever.
    m_descriptor = ::open(path.c_str(), open_flags(mode) | O_CLOEXEC | O_NONBLOCK, permissions);
    return is_opened() ? CLVT_OK : CLVT_ERR_FAILED;
}

FileLock CFileIO::try_lock() {
    // The lock belongs to the open file, not to the process: a second open file of this process is refused it too.
    if (TEMP_FAILURE_RETRY(::flock(m_descriptor, LOCK_EX | LOCK_NB)) == 0) {
        return FileLock::kHeld;
    }
    // Only this error means another holder. The rest are told apart so that a caller can go on
    // where locks do not work, as take_over does.
    if (errno == EWOULDBLOCK) {
        return FileLock::kElsewhere;
    }
    CLVT_WARN("the file system refuses a lock, errno = %d\n", errno);
    return FileLock::kRefused;
}

// Has three outcomes: an open, locked file; nullopt when another holds the lock; and a closed
// CFileIO when the file cannot be opened or locked. A caller must therefore check is_opened even
// when there is a value.
std::optional<CFileIO> CFileIO::claim(const std::string& path) {
    CFileIO file;
    if (file.open_file(path, file_io_mode::kRead) != CLVT_OK) {
        return file;
    }
    switch (file.try_lock()) {
    case FileLock::kHeld:
        return file;
    case FileLock::kElsewhere:
        return std::nullopt;
    case FileLock::kRefused:
        break;
    }
    return CFileIO();
}

// Asks the open file, not its path: the link count falls to zero once the last name is removed,
// though the descriptor still works.
bool CFileIO::is_linked() const {
    struct stat status {};
    return ::fstat(m_descriptor, &status) == 0 && status.st_nlink > 0;
}

bool CFileIO::is_regular() const {
    struct stat status {};
    return ::fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// Tells how the file system is mounted, not in which mode this file was opened. A failed query
// counts as writable.
bool CFileIO::is_read_only() const {
    struct statvfs status {};
    return ::fstatvfs(m_descriptor, &status) == 0 && (status.f_flag & ST_RDONLY) != 0;
}

std::optional<CFileIO::Identity> CFileIO::identity() const {
    struct stat status {};
    if (::fstat(m_descriptor, &status) != 0) {
        return std::nullopt;
    }
    return Identity{status.st_dev, status.st_ino, stamp_of(status)};
}

FileStamp CFileIO::stamp_of(const struct stat& status) {
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    return {status.st_size, status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec};
}

int CFileIO::close_file() {
    // The member is reset before the call, so a failed close is never repeated on a number that
    // may by then belong to another file. Closing an unopened file gives CLVT_ERR_FAILED.
    return is_opened() && ::close(std::exchange(m_descriptor, -1)) == 0 ? CLVT_OK : CLVT_ERR_FAILED;
}

std::size_t CFileIO::write_file(const Parts& parts) {
    std::size_t count = 0;
    for (const std::string_view part : parts) {
        count += part.size();
    }
    return write_all(count, [&](std::size_t done) {
        std::array<iovec, kMaxParts> rest{};
        for (std::size_t i = 0; i < kMaxParts; ++i) {
            // Finds where to resume among the parts. With parts of 36 and 1000 bytes and 500 done,
            // the first is skipped whole and the second from byte 464, leaving 536. Finished parts
            // stay as empty entries.
            const std::size_t skipped = std::min(done, parts[i].size());
            done -= skipped;
            rest[i] = {const_cast<char*>(parts[i].data()) + skipped, parts[i].size() - skipped};
        }
        return ::writev(m_descriptor, rest.data(), kMaxParts);
    });
}

int CFileIO::write_at(std::int64_t position, std::string_view bytes) {
    const std::size_t written = write_all(bytes.size(), [&](std::size_t done) {
        return ::pwrite(m_descriptor, bytes.data() + done, bytes.size() - done, position + done);
    });
    return written == bytes.size() ? CLVT_OK : CLVT_ERR_FAILED;
}

// A count below the one asked for means the end of the file was reached. An error discards the
// count, even if some bytes are already in the buffer.
std::int64_t CFileIO::read_file(std::int64_t position, void* buffer, std::size_t count) const {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got =
            TEMP_FAILURE_RETRY(::pread(m_descriptor, static_cast<char*>(buffer) + done, count - done, position + done));
        if (got < 0) {
            CLVT_ERROR("read failed, rd_size = %d, data_len = %d \n", as_int(done), as_int(count));
            return CLVT_ERR_FAILED;
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    return done;
}

int CFileIO::read_exactly(std::int64_t position, void* buffer, std::size_t count) const {
    const std::int64_t got = read_file(position, buffer, count);
    if (got < 0) {
        return CLVT_ERR_FAILED;
    }
    return static_cast<std::size_t>(got) == count ? CLVT_OK : CLVT_ERR_END_OF_FILE;
}

int CFileIO::seek_file(std::int64_t position) {
    return ::lseek(m_descriptor, position, SEEK_SET) == position ? CLVT_OK : logged(CLVT_ERR_FAILED);
}

int CFileIO::truncate_file(std::int64_t size) {
    // ftruncate leaves the file position where it was. Without the seek, the next write_file after
    // a cut would leave a gap of zeros.
    return ::ftruncate(m_descriptor, size) == 0 ? seek_file(size) : logged(CLVT_ERR_FAILED);
}

std::int64_t CFileIO::file_size() const {
    struct stat status {};
    return ::fstat(m_descriptor, &status) == 0 ? status.st_size : std::int64_t{logged(CLVT_ERR_FAILED)};
}

// Skips a hole in a sparse file. The search moves the file position that write_file uses, so it is
// put back afterwards, and no write may run on this descriptor meanwhile.
std::int64_t CFileIO::next_data(std::int64_t position) const {
    const off_t current = ::lseek(m_descriptor, 0, SEEK_CUR);
    const off_t data = ::lseek(m_descriptor, position, SEEK_DATA);
    // Kept now, because the seek that restores the position may change errno.
    const int error = errno;
    ::lseek(m_descriptor, current, SEEK_SET);
    if (data >= 0) {
        return data;
    }
    // ENXIO means no data follows: in a file of 10000 bytes, a position of 8192 in a final hole
    // gives 10000, and one of 12000 stays. After any other error the position itself is given, so
    // nothing is skipped unread.
    return error == ENXIO ? std::max(position, file_size()) : position;
}

}  // namespace vexo_clipvault
