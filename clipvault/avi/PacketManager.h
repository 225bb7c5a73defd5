// The write-behind rings of one channel, which keep its frames from ever waiting for the disk.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "avi/Format.h"
#include "base/Mutex.h"

namespace vexo_clipvault {

/// The clock by which frames wait in the rings, and by which their writer thread wakes.
using RingClock = std::chrono::steady_clock;
using Instant = RingClock::time_point;
/// When the consumer is to come for what has gathered: not before that time, and without one not until more comes.
/// A time that has passed means at once.
using Due = std::optional<Instant>;

/// Unread bytes, in two parts when they wrap around the ring's end. They stay valid until they are released.
struct RingBytes {
    std::string_view first;
    std::string_view second;

    std::size_t size() const { return first.size() + second.size(); }
};

/// One ring holds frames exactly as they will stand in the file, the other their side index records.
/// There is one producer and one consumer; bytes are copied in and written out without the lock.
///
/// Frames are handed out in whole blocks of 4 KiB, 64 KiB at a time once that much has gathered, so that a fast stream
/// costs few writes. Short of that, they are handed out once the oldest of them has waited a second and at least
/// 16 KiB have gathered, so that what a crash can cost stays bounded in bytes for a slow stream and in time for a
/// fast one.
class CPacketManager {
public:
    static constexpr std::size_t kDataRingSize = kMiB;
    static constexpr std::size_t kIndexRingSize = 500 * sizeof(my_aviidx_ex);
    static constexpr std::size_t kBlockSize = 4 * kKiB;
    static constexpr std::size_t kSmallestWrite = 16 * kKiB;
    static constexpr std::size_t kLargestWrite = 64 * kKiB;
    static constexpr std::chrono::seconds kLongestWait{1};

    /// `now` tells the time at which each frame arrives and at which the consumer looks.
    explicit CPacketManager(Instant (*now)() = &RingClock::now) : m_now(now) {}

    /// Only while no consumer runs. What is known of the stream's sequence is kept.
    void ClearAllData();
    /// The file position of the next frame.
    void SetFirstPos(std::int64_t position) { m_nextPosition = position; }

    /// Takes a frame with its index record, stamping its file position into `head`, or takes neither.
    /// CLVT_ERR_NO_ROOM when a ring is too full. CLVT_ERR_FAILED for a malformed frame, and for every frame from a loss
    /// up to the next key frame, which could not be decoded.
    int SetFrameData(vexo_avi_frame_head& head, std::string_view data, const my_aviidx_ex& record);
    /// For the producer, after `SetFrameData`: when what has gathered is due, where the frame made it due sooner than
    /// the consumer knows. The consumer is then to be told.
    Due NewDue() const { return m_newDue; }
    int FreeIdxRecords() const;
    std::size_t FreeDataBytes() const;

    /// With `wholeBlocks`, what is due of the frames, or nothing; otherwise all that is unread.
    RingBytes GetFrameData(bool wholeBlocks) const;
    /// Gives when the rest is due, at which time the consumer is to come back, unless it says it will not: then the
    /// producer tells it again at its next frame.
    Due ReleaseFrameData(std::size_t bytes, bool comingBack = true);
    RingBytes GetIdxData() const;
    void ReleaseIdxData(std::size_t bytes);

private:
    class Ring {
    public:
        explicit Ring(std::size_t size);

        /// Copies into the free space; the consumer sees nothing of it before `commit`.
        void stage(std::initializer_list<std::string_view> parts);
        void commit(std::size_t bytes);
        RingBytes peek(std::size_t bytes) const;
        void release(std::size_t bytes);
        void clear();
        /// Moves the unread bytes to the start, unless they wrap. Nobody may be looking at them.
        void rewind();
        std::size_t fill() const { return m_fill; }
        std::size_t room() const { return m_size - m_fill; }

    private:
        const std::size_t m_size;
        const std::unique_ptr<char[]> m_bytes;
        std::size_t m_tail = 0;
        std::size_t m_fill = 0;
    };

    bool IsInSync(const FrameHeader& header);
    bool HasRoom(std::size_t frameSize);
    int SetOneFrame(vexo_avi_frame_head& head, std::string_view data, const my_aviidx_ex& record);
    /// Copies the frame's index record beside it, for `Commit` to hand over with the frame.
    void SetIdxInfo(const my_aviidx_ex& record);
    void Commit(std::size_t frameSize, Instant arrival);
    void SeeRings() REQUIRES(m_lock);
    Due DueLocked() const REQUIRES(m_lock);

    Instant (*const m_now)();

    // The producer's own.
    bool m_inSync = false;
    std::uint32_t m_lastSequence = 0;
    std::int64_t m_nextPosition = 0;
    Due m_newDue;
    /// The rings' room as the producer last saw it, which only grows meanwhile.
    std::size_t m_seenDataRoom = 0;
    std::size_t m_seenIndexRoom = 0;

    /// The frame bytes unread, which the producer reads without the lock. While they are fewer than a write, the
    /// consumer has none of them and can take none, so nothing but the producer's next frame changes the data ring.
    std::atomic<std::size_t> m_unread = 0;

    mutable CMutex m_lock;  ///< guards the rings' tails and fills, and what follows
    Ring m_data{kDataRingSize};
    Ring m_index{kIndexRingSize};
    std::uint64_t m_committed GUARDED_BY(m_lock) = 0;  ///< frame bytes taken since the rings were last emptied
    /// When the first byte of each block of the stream arrived, for the blocks that the ring can hold.
    std::array<Instant, kDataRingSize / kBlockSize> m_blockArrivals GUARDED_BY(m_lock){};
    Instant m_oldest GUARDED_BY(m_lock){};  ///< when the oldest unread frame byte arrived
    Due m_toldDue GUARDED_BY(m_lock);       ///< when the consumer is to come
};

}  // namespace vexo_clipvault
