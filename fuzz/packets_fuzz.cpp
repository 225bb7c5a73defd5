// The bytes of a live connection, through the frame assembler and the checks that its frames then pass. Both kinds of
// frame memory must give the same frames, and those must be what a plain joining of the packets gives.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/FrameAssembler.h"
#include "data/FrameView.h"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void requireInside(const FrameView& view, const LiveFrame& frame) {
    require(view.bytes() >= frame.bytes && view.bytes() + view.size() <= frame.bytes + frame.size);
    require(std::uint64_t{view.header().length} + FrameView::kHeaderSize <= view.size());
}

void check(const LiveFrame& frame, const std::string& joined) {
    require(frame.size == joined.size() && std::memcmp(frame.bytes, joined.data(), frame.size) == 0);
    if (const auto view = FrameView::of(frame.type, frame.bytes, frame.size)) {
        requireInside(*view, frame);
    }
    AudioUnits units(frame.bytes, frame.size);
    while (const auto unit = units.next()) {
        requireInside(*unit, frame);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept, because taking their buffers anew would be most of the work.
    static FrameAssembler steady;
    static FrameAssembler changing;
    steady.drop();
    changing.drop();
    std::string joined;
    MediaPacketHeader header;
    while (size >= sizeof header) {
        std::memcpy(&header, data, sizeof header);
        if (!header.isValid() || header.PacketLen > size - sizeof header) {
            break;
        }
        const std::uint8_t* content = data + sizeof header;
        joined.resize(header.PacketID == 1 ? 0 : joined.size());
        joined.append(content, content + header.payloadSize());

        // The byte that nothing reads chooses the memory, as a host may change the model at any time.
        std::copy_n(content, header.PacketLen, steady.prepare(header, false));
        std::copy_n(content, header.PacketLen, changing.prepare(header, header.reserved % 2 == 0));
        const FrameAssembler::Result result = steady.commit();
        require(changing.commit() == result);
        if (result == FrameAssembler::Result::Complete) {
            require(joined.size() <= header.FrameLen);
            check(steady.take(), joined);
            check(changing.take(), joined);
        }
        data = content + header.PacketLen;
        size -= sizeof header + header.PacketLen;
    }
    return 0;
}
