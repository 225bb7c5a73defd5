// An open file, unbuffered: what a write has returned for is with the kernel and survives the process.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vexo_clipvault {

enum class file_io_mode {
    kRead,
    kUpdate,          ///< read and write a file that exists
    kUpdateOrCreate,  ///< the same, creating it when missing
    kReplace,         ///< read and write it from empty
    kCreateNew,       ///< fails when anything has that name
};

/// Who holds the advisory lock by which every process knows a file that is being written or examined.
enum class FileLock {
    kHeld,       ///< this open file
    kElsewhere,  ///< another open file, of this process or of another
    kRefused,    ///< nobody: the file system keeps no such locks, so that only a process's own view is left
};

/// What tells that somebody is writing a file: its size and its modification time, in nanoseconds.
struct FileStamp {
    std::int64_t size = 0;
    std::int64_t modified = 0;

    bool operator==(const FileStamp& other) const { return size == other.size && modified == other.modified; }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

/// The bytes of a record with a fixed layout.
template <class Record>
std::string_view bytes_of(const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// Calls that take a position leave the current one alone, so one thread may append while another patches.
class CFileIO {
public:
    static constexpr mode_t kAsUmaskAllows = 0666;
    static constexpr mode_t kOwnerOnly = 0600;
    static constexpr std::size_t kMaxParts = 3;
    using Parts = std::array<std::string_view, kMaxParts>;

    CFileIO() = default;
    CFileIO(CFileIO&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    CFileIO& operator=(CFileIO&& other) noexcept;
    ~CFileIO() { close_file(); }

    /// Closes an open file first. `permissions` are those of a file that this creates.
    int open_file(const std::string& path, file_io_mode mode, mode_t permissions = kAsUmaskAllows);
    int close_file();
    bool is_opened() const { return m_descriptor >= 0; }

    /// Takes the file's lock, without waiting, until the file is closed.
    FileLock try_lock();
    /// The file opened to hold its lock for as long as the result lives; nothing while another open file holds it.
    /// Where the file does not open, or its lock is refused, nobody holds it and the result is not open.
    static std::optional<CFileIO> claim(const std::string& path);
    /// Whether the file still has a name: one that has been deleted since it was opened has none.
    bool is_linked() const;
    /// Whether it is a plain file, and not a device or a pipe, which keep nothing to be read back or mended.
    bool is_regular() const;
    /// Whether its file system is mounted so that nothing on it can be written.
    bool is_read_only() const;

    /// Tells the file from every other, and this state of it from any after a change.
    struct Identity {
        dev_t device;
        ino_t inode;
        FileStamp stamp;
    };
    std::optional<Identity> identity() const;
    static FileStamp stamp_of(const struct stat& status);

    /// Writes the parts one after another at the current position. Returns the bytes written; too few are logged.
    std::size_t write_file(const Parts& parts);
    int write_at(std::int64_t position, std::string_view bytes);

    /// The bytes read, fewer than `count` only at the file's end; CLVT_ERR_FAILED when the file cannot be read.
    std::int64_t read_file(std::int64_t position, void* buffer, std::size_t count) const;
    /// All `count` bytes, or CLVT_ERR_END_OF_FILE, or CLVT_ERR_FAILED.
    int read_exactly(std::int64_t position, void* buffer, std::size_t count) const;
    template <class Record>
    int read_record(std::int64_t position, Record& record) const {
        static_assert(std::is_trivially_copyable_v<Record>);
        return read_exactly(position, &record, sizeof record);
    }

    int seek_file(std::int64_t position);
    /// Makes `size` the file's end and the current position.
    int truncate_file(std::int64_t size);
    /// CLVT_ERR_FAILED when it cannot be told.
    std::int64_t file_size() const;
    /// Where the first byte at or after `position` lies that is not in a hole: the file's size when none is, and
    /// `position` itself where the file system cannot tell. It moves the current position for a moment, so it is not
    /// called while another thread appends through this file.
    std::int64_t next_data(std::int64_t position) const;

private:
    int m_descriptor = -1;
};

}  // namespace vexo_clipvault
