// Reading and repairing a recording that holds anything at all.
//
// A header area is too large to mutate well, so the input changes words of a sound one:
//   a count byte; for each change, a 16-bit word number and the word; the side index's 16-bit length and bytes;
//   then the bytes that follow the header area.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "avi/Info.h"
#include "avi/Reader.h"
#include "base/StorePath.h"

using namespace vexo_clipvault;

namespace {

constexpr Seconds kSomeTime = 1710756002;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::string_view take(std::string_view& input, std::size_t count) {
    const std::string_view taken = input.substr(0, count);
    input.remove_prefix(taken.size());
    return taken;
}

template <class Number>
Number take(std::string_view& input) {
    Number number = 0;
    take(input, sizeof number).copy(reinterpret_cast<char*>(&number), sizeof number);
    return number;
}

void put(const std::string& path, const CFileIO::Parts& parts) {
    CFileIO file;
    require(file.open_file(path, file_io_mode::kReplace) == CLVT_OK);
    file.write_file(parts);
}

std::string contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void readToEnd(vexo_avi_reader& reader, const FrameFilter& filter) {
    for (std::vector<unsigned char> frame; reader.read_data(filter, frame) == CLVT_OK;) {
        require(frame.size() == kFrameHeaderSize + reinterpret_cast<const FrameHeader*>(frame.data())->length);
    }
}

void readEverything(const std::string& path) {
    vexo_avi_reader reader;
    reader.open_file(path);
    readToEnd(reader, {});
    reader.seek_time(kSomeTime);
    readToEnd(reader, {frame_read_mod_e::kKeyFrames, 1, 2});

    LocalRecord record{path};
    std::int64_t bytes = 0;
    static DayMap map;
    const RecSegment range{kAllTypesMask, kSomeTime, kOpenEnd};
    require(avi_get_recinfo_by_name(record) != CLVT_OK || record.start <= record.end);
    avi_get_datasize_by_name(path, range, bytes);
    avi_get_rectype_time(path, range, map);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path =
        std::filesystem::temp_directory_path() / ("trellis-fuzz-" + std::to_string(::getpid()) + ".avi");
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string head(bytes_of(*vexo_avi::make_head({320, 240})));
    for (int changes = take<std::uint8_t>(input); changes > 0; --changes) {
        const std::size_t offset = take<std::uint16_t>(input) * sizeof(std::uint32_t) % head.size();
        const std::string_view word = take(input, sizeof(std::uint32_t));
        head.replace(offset, word.size(), word);
    }
    put(StorePath::side_index_path(path), {take(input, take<std::uint16_t>(input))});
    put(path, {head, input});

    readEverything(path);
    if (avi_repair_abnormal_file(path) == CLVT_OK) {
        require(!std::filesystem::exists(StorePath::side_index_path(path)));
        readEverything(path);
    }
    // Whatever the repair left, a rebuild from the frames changes nothing in a file of which it finds no key frame.
    std::filesystem::remove(StorePath::side_index_path(path));
    const std::string before = contents(path);
    if (avi_rebuild_lost_tables(path) == CLVT_ERR_FILE) {
        require(contents(path) == before);
    }
    readEverything(path);
    std::filesystem::remove(path);
    std::filesystem::remove(StorePath::side_index_path(path));
    return 0;
}
