/*
 * Implements the shared helpers for text, record type masks, frame kinds and audio blocks. The
 * type conversions and frame tests are pure functions of their arguments, with a fallback for
 * unknown types instead of an error.
 */
#include "base/Common.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace vexo_clipvault {
namespace {

constexpr int kKeyFrameTypes[] = {CLVT_FRAME_I, 18, 24};
constexpr int kDependentFrameTypes[] = {CLVT_FRAME_P, 10, 15, 16, 19, 20, 25, 26};

template <std::size_t N>
bool contains(const int (&types)[N], int type) {
    return std::find(types, types + N, type) != types + N;
}

}  // namespace

std::string formatted(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // The first pass only measures. It uses up the argument list, which is why it is started
    // afresh for the second; a format error gives an empty text.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, format, arguments)), '\0');
    va_end(arguments);
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

TypeMask trans_to_rectype_mask(int type) {
    if (type == CLVT_ALL_RECORD_TYPES) {
        return kAllTypesMask;
    }
    return type >= 1 && type < CLVT_ALL_RECORD_TYPES ? 1u << (type - 1) : kDefaultTypeMask;
}

int trans_from_rectype_mask(TypeMask mask) {
    for (int type = 1; type < CLVT_ALL_RECORD_TYPES; ++type) {
        if (mask & trans_to_rectype_mask(type)) {
            return type;
        }
    }
    return 1;
}

bool is_i_frame(int type) {
    return contains(kKeyFrameTypes, type);
}

bool is_video_frame(int type) {
    return is_i_frame(type) || contains(kDependentFrameTypes, type);
}

bool is_audio_frame(int type) {
    return type == CLVT_FRAME_AUDIO;
}

std::vector<Frame> split_audio_block(const Frame& block) {
    const std::size_t length = block.header.length;
    std::vector<Frame> units;
    // Between units lies the next one's header. With a length of 160, units start at 0 and 196, so
    // a block of 356 bytes gives two; a shorter remainder is dropped.
    for (std::size_t offset = 0; offset + length <= block.data.size(); offset += length + kFrameHeaderSize) {
        Frame unit{block.header, block.data.substr(offset, length)};
        if (offset > 0) {
            // Copied rather than cast, since the header may lie unaligned in the block.
            std::memcpy(&unit.header, unit.data.data() - kFrameHeaderSize, kFrameHeaderSize);
        }
        units.push_back(unit);
    }
    return units;
}

}  // namespace vexo_clipvault
