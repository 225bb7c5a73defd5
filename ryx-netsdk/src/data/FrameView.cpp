/*
 * Checks a frame's bytes against its own header once, then hands out a view that holds a copy of
 * that header and a pointer to the caller's bytes. Views are made by FrameView::of; info fills a
 * callback's record from one, and AudioUnits cuts an audio frame into further views.
 */
#include "data/FrameView.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr int kKeyTypes[] = {CLVT_FRAME_I, 18};
constexpr int kDependentTypes[] = {CLVT_FRAME_P, 10, 15, 19, 20};
constexpr std::uint32_t kMagic = CLVT_FRAME_MAGIC;

template <class Types>
bool isOneOf(const Types& types, int type) {
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

}  // namespace

bool isKeyFrame(int type) {
    return isOneOf(kKeyTypes, type);
}

bool isVideoFrame(int type) {
    return isKeyFrame(type) || isOneOf(kDependentTypes, type);
}

std::optional<FrameView> FrameView::of(int type, const std::uint8_t* bytes, std::size_t size) {
    if (size < kHeaderSize) {
        return std::nullopt;
    }
    FrameView frame;
    // The bytes may start at any address, so the header is copied out instead of being read in
    // place.
    std::memcpy(&frame.m_header, bytes, kHeaderSize);
    // The check above keeps this subtraction from wrapping below zero.
    if (frame.m_header.length > size - kHeaderSize) {
        return std::nullopt;
    }
    frame.m_type = type;
    frame.m_bytes = const_cast<std::uint8_t*>(bytes);
    frame.m_size = static_cast<std::uint32_t>(size);
    return frame;
}

VEXO_NET_DVR_REALSTREAMINFO FrameView::info() const {
    VEXO_NET_DVR_REALSTREAMINFO info{};
    info.dwFrameType = isVideo() ? m_header.type : m_type;
    info.dwTimeMs = m_header.seconds * 1000 + m_header.microseconds / 1000;
    info.dwStreamWord = m_header.video.streamWord;
    if (isVideo()) {
        info.wWidth = m_header.video.width;
        info.wHeight = m_header.video.height;
    }
    return info;
}

std::optional<FrameView> AudioUnits::next() {
    // The search starts where the last unit ended, so bytes between two units are skipped.
    const auto* start = static_cast<const std::uint8_t*>(memmem(m_next, m_end - m_next, &kMagic, sizeof kMagic));
    const auto rest = start ? FrameView::of(CLVT_FRAME_AUDIO, start, m_end - start) : std::nullopt;
    if (!rest) {
        return std::nullopt;
    }
    // The first view reaches to the frame's end, because the unit's length is known only once its
    // header is read. The second ends with the unit itself. When a unit does not fit, m_next stays
    // where it was.
    m_next = rest->data() + rest->header().length;
    return FrameView::of(CLVT_FRAME_AUDIO, start, m_next - start);
}
