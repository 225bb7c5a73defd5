#include "base/StorePath.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "base/Clock.h"

namespace vexo_clipvault {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRootName = "avi_av";
constexpr const char* kIndexName = "rec_index.bin";
constexpr std::string_view kChannelPrefix = "channel";
constexpr std::string_view kFirstDay = "19700101";
constexpr std::string_view kLastDay = "21000101";
constexpr std::size_t kTimeOfDayDigits = 6;
constexpr Seconds kMinute = 60;
constexpr std::string_view kAviSuffix = ".avi";
constexpr std::string_view kSideIndexSuffix = "_idx";

std::string with_avi_suffix(std::string stem) {
    return stem.append(kAviSuffix);
}

bool is_link(const std::string& path) {
    std::error_code ignored;
    return fs::is_symlink(path, ignored);
}

bool is_number(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string channel_name(int channel) {
    return formatted("channel%02d", channel + 1);
}

/// The number in a name as long as a channel folder's that begins like one.
std::optional<int> channel_in(const std::string& name) {
    if (name.size() != channel_name(0).size() || name.rfind(kChannelPrefix, 0) != 0) {
        return std::nullopt;
    }
    return std::atoi(name.c_str() + kChannelPrefix.size()) - 1;
}

}  // namespace

std::optional<StorePath> StorePath::parse(const std::string& path) {
    fs::path rest = fs::path(path).lexically_normal();
    const auto take_last = [&] { return std::exchange(rest, rest.parent_path()).filename().string(); };
    StorePath place;
    place.file = take_last();
    const auto channel = parse_channel(take_last());
    place.device = take_last();
    place.day = take_last();
    place.root = rest;
    if (!is_avi_name(place.file) || !channel || !parse_day(place.day) || rest.filename() != kRootName) {
        return std::nullopt;
    }
    place.channel = *channel;
    return place;
}

std::string StorePath::channel_folder() const {
    return device_folder() + '/' + channel_name(channel);
}

std::string StorePath::get_nodeidx_fname() const {
    return channel_folder() + '/' + kIndexName;
}

std::optional<Seconds> StorePath::name_time(const std::string& dayName, const std::string& file) {
    const auto day = parse_day(dayName);
    if (!day || !is_own_recording(file)) {
        return std::nullopt;
    }
    int hour = 0, minute = 0, second = 0;
    std::sscanf(file.c_str(), "%2d%2d%2d", &hour, &minute, &second);
    return *day + hour * kHour + minute * kMinute + second;
}

bool StorePath::leaves_store() const {
    return is_link(day_folder()) || is_link(device_folder()) || is_link(channel_folder());
}

std::string StorePath::recording_path(const std::string& folder, Seconds time, int number) {
    const tag_clvt_time_info clock = StoreClock::gmtime_utc(time);
    const std::string stem = formatted("%s%02d%02d%02d", folder.c_str(), clock.hour, clock.minute, clock.second);
    return with_avi_suffix(number == 0 ? stem : stem + formatted("_%d", number));
}

std::string StorePath::side_index_path(const std::string& recording) {
    return recording + std::string(kSideIndexSuffix);
}

std::string StorePath::root_of(const std::string& mount) {
    return (fs::path(mount) / kRootName).lexically_normal();
}

std::string StorePath::day_name(Seconds time) {
    const tag_clvt_time_info date = StoreClock::gmtime_utc(time);
    return formatted("%04d%02d%02d", date.year, date.month, date.day);
}

std::optional<Seconds> StorePath::parse_day(const std::string& name) {
    tag_clvt_time_info date{};
    if (name.size() != kFirstDay.size() || !is_number(name) || name < kFirstDay || name > kLastDay) {
        return std::nullopt;
    }
    std::sscanf(name.c_str(), "%4hu%2hu%2hu", &date.year, &date.month, &date.day);
    // The calendar rolls an impossible date over into a real one, whose name is another.
    const Seconds midnight = StoreClock::mktime_utc(date);
    return day_name(midnight) == name ? std::optional(midnight) : std::nullopt;
}

std::optional<int> StorePath::parse_channel(const std::string& name) {
    const auto channel = channel_in(name);
    return channel && is_channel(*channel) && name == channel_name(*channel) ? channel : std::nullopt;
}

bool StorePath::is_plain_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}

bool StorePath::is_invalid_channel(const std::string& name) {
    const auto channel = channel_in(name);
    return channel && !is_channel(*channel);
}

bool StorePath::is_avi_name(std::string_view name) {
    return name.size() > kAviSuffix.size() && name.substr(name.size() - kAviSuffix.size()) == kAviSuffix;
}

bool StorePath::may_be_own_recording(std::string_view name) {
    return is_avi_name(name) && name.size() >= kTimeOfDayDigits + kAviSuffix.size();
}

bool StorePath::is_own_recording(std::string_view name) {
    const std::string_view stem = name.substr(0, name.rfind('.'));
    const std::size_t mark = stem.find('_');
    const std::string_view time = stem.substr(0, mark);
    const std::string_view number = mark == std::string_view::npos ? "0" : stem.substr(mark + 1);
    int hour = 0, minute = 0, second = 0, count = 0;
    if (!is_avi_name(name) || time.size() != kTimeOfDayDigits || !is_number(time) || !is_number(number) ||
        std::from_chars(number.data(), number.data() + number.size(), count).ec != std::errc()) {
        return false;
    }
    std::sscanf(std::string(time).c_str(), "%2d%2d%2d", &hour, &minute, &second);
    // Such as "250000.avi" or "100000_01.avi", a name that the library would have made otherwise is none of its own.
    return recording_path({}, hour * kHour + minute * kMinute + second, count) == name;
}

bool StorePath::is_own_companion(std::string_view name) {
    const std::string recording(name.substr(0, name.rfind('_')));
    return name == kIndexName || (is_own_recording(recording) && name == side_index_path(recording));
}

}  // namespace vexo_clipvault
