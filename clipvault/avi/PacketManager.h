// The write-behind rings of one channel, which keep its frames from ever waiting for the disk.
#pragma once

#include <memory>
#include <string_view>

#include "avi/Format.h"
#include "base/Mutex.h"

namespace vexo_clipvault {

/// Unread bytes, in two parts when they wrap around the ring's end. They stay valid until they are released.
struct RingBytes {
    std::string_view first;
    std::string_view second;

    std::size_t size() const { return first.size() + second.size(); }
};

/// One ring holds frames exactly as they will stand in the file, the other their side index records.
/// There is one producer and one consumer; bytes are copied in and written out without the lock.
class CPacketManager {
public:
    static constexpr std::size_t kDataRingSize = kMiB;
    static constexpr std::size_t kIndexRingSize = 500 * sizeof(my_aviidx_ex);

    /// Only while no consumer runs. What is known of the stream's sequence is kept.
    void ClearAllData();
    /// The file position of the next frame.
    void SetFirstPos(std::int64_t position) { m_nextPosition = position; }

    /// Takes a frame with its index record, stamping its file position into `head`, or takes neither.
    /// CLVT_ERR_NO_ROOM when a ring is too full. CLVT_ERR_FAILED for a malformed frame, and for every frame from a loss
    /// up to the next key frame, which could not be decoded.
    int SetFrameData(vexo_avi_frame_head& head, std::string_view data, const my_aviidx_ex& record);
    int FreeIdxRecords() const;
    std::size_t FreeDataBytes() const;

    /// Whether enough has gathered to be worth a write.
    bool HasWholeBlocks() const;
    /// With `wholeBlocks`, 16 to 64 KiB in multiples of 4 KiB, or nothing; otherwise all that is unread.
    RingBytes GetFrameData(bool wholeBlocks) const;
    void ReleaseFrameData(std::size_t bytes);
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
    void RewindIfIdle();
    bool HasRoom(std::size_t frameSize) const;
    int SetOneFrame(vexo_avi_frame_head& head, std::string_view data, const my_aviidx_ex& record);
    void SetIdxInfo(const my_aviidx_ex& record);

    // The producer's own.
    bool m_inSync = false;
    std::uint32_t m_lastSequence = 0;
    std::int64_t m_nextPosition = 0;

    mutable CMutex m_lock;  ///< guards the rings' tails and fills
    Ring m_data{kDataRingSize};
    Ring m_index{kIndexRingSize};
};

}  // namespace vexo_clipvault
