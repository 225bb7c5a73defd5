/*
 * Keeps a list of log entries and lets each control connection search it. A start request copies
 * the matching entries twice: into the handler that sends them as binary blocks on the data
 * connection, and into the results kept under the session's number. Count and content requests
 * read those results, so they need an earlier start on the same control connection; a stop request
 * discards them. One mutex guards the entries and the results.
 */
#include "simulator/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

#include "simulator/Recorder.h"

namespace sim {
namespace {

using Entry = Log::Entry;

enum Major { kAlarm = 1, kException = 2, kOperation = 3 };

constexpr std::size_t kUserSize = 16;
constexpr std::size_t kHostSize = 144;
constexpr std::size_t kRecordsPerBlock = 100;
constexpr std::uint32_t kManyRecords = 0xAF010000;

std::string timeText(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    char text[sizeof "2024-01-31 23:59:59"] = "";
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// About two days of a shop's life: one story, told backwards again and again at uneven intervals.
std::vector<Entry> believablePast(const Options& options) {
    const std::vector<Entry> story = {
        {"", kOperation, 0x70, 0, 0, "", options.user, "192.168.1.20"},  // remote login
        {"", kAlarm, 0x03, 2},                                           // motion
        {"", kOperation, 0x71, 0, 0, "", options.user, "192.168.1.37"},  // remote logoff
        {"", kOperation, 0x80, 0, 0, "", options.user, "192.168.1.37"},  // remote playback
        {"", kOperation, 0x81, 1, 0, "", options.user, "192.168.1.37"},  // remote PTZ
        {"", kOperation, 0x77, 0, 0, "", options.user, "192.168.1.37"},  // remote settings
        {"", kOperation, 0x70, 0, 0, "", options.user, "192.168.1.37"},
        {"", kException, 0x21, 5},  // video lost
        {"", kAlarm, 0x01, 0, 1},   // alarm input
        {"", kAlarm, 0x03, 0},
        {"", kOperation, 0x55, 3, 0, options.user},  // local recording
        {"", kOperation, 0x52, 0, 0, options.user},  // local settings
        {"", kOperation, 0x50, 0, 0, options.user},  // local login
        {"", kException, 0x27},                      // network broken
        {"", kAlarm, 0x03, 6},
    };
    constexpr int kEntries = 240;
    constexpr int kShortestGap = 47;
    constexpr int kGapStep = 389;
    constexpr int kGapRange = 1361;

    std::vector<Entry> entries;
    std::time_t time = std::time(nullptr);
    for (int i = 0; i < kEntries; ++i) {
        Entry& entry = entries.emplace_back(story[i % story.size()]);
        entry.time = timeText(time);
        // Keeps the story's channels within the recorder's: with four channels, 6 becomes 2. The
        // lower bound of 1 avoids a division by zero.
        entry.channel %= std::max(options.channels, 1);
        // The gaps lie between 47 and 1407 seconds: 47, 436, 825, 1214, then 242, as 4 * 389 wraps
        // round at 1361.
        time -= kShortestGap + i * kGapStep % kGapRange;
    }
    return entries;
}

// Keeping only the digits turns "2024-01-31 23:59:59" into 20240131235959, and texts of this fixed
// width compare in order of time. Both bounds are included. A type of 0, or none, matches every
// type.
bool matches(const Entry& entry, const Request& search) {
    std::string time;
    std::copy_if(entry.time.begin(), entry.time.end(), std::back_inserter(time), ::isdigit);
    const int major = search.number("MAJOR", 0);
    const int minor = search.number("MINOR", 0);
    return (major == 0 || major == entry.major) && (minor == 0 || minor == entry.minor) && time >= search.text("BTM") &&
           time <= search.text("ETM");
}

// Fills up with zero bytes or cuts off; a text that takes the whole field has no zero after it.
std::string padded(std::string text, std::size_t size) {
    text.resize(size);
    return text;
}

// A record takes 236 bytes: eight words, 176 bytes of names and host, seven words. Nothing
// separates the fields, so each must keep its width and place.
std::string asRecord(const Entry& entry) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::sscanf(entry.time.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
    std::string bytes;
    for (const int word : {year, month, day, hour, minute, second, entry.major, entry.minor}) {
        bytes += le32(word);
    }
    bytes += padded(entry.localUser, kUserSize) + padded(entry.netUser, kUserSize) + padded(entry.host, kHostSize);
    for (const int word : {0, entry.channel, 0, entry.alarmInput, 0, 0, 0}) {
        bytes += le32(word);
    }
    return bytes;
}

void describe(const Entry& entry, Element& node) {
    node.set("TM", entry.time).set("MAJOR", entry.major).set("MINOR", entry.minor);
    node.set("PANELUSER", entry.localUser).set("NETUSER", entry.netUser).set("IP", entry.host);
    node.set("PARATYPE", 0).set("CH", entry.channel).set("DISKNUM", 0).set("ALARMIN", entry.alarmInput);
    node.set("ALARMOUT", 0).set("INFOLEN", 0).set("INFO", 0);
}

// Counting from 1 lets the last entry close a block too: 240 entries go out as 100, 100 and 40.
// Without entries nothing is sent.
void sendBlocks(Connection& link, const std::vector<Entry>& entries) {
    std::string block;
    for (std::size_t i = 1; i <= entries.size(); ++i) {
        block += asRecord(entries[i - 1]);
        const bool full = i % kRecordsPerBlock == 0 || i == entries.size();
        if (full && !link.send(frame(std::exchange(block, ""), kManyRecords))) {
            return;
        }
    }
}

}  // namespace

Log::Log(Recorder& recorder) : m_entries(believablePast(recorder.options())) {
    recorder.on(kStart, [this](Exchange& exchange) { start(exchange); });
    recorder.on(kContent, [this](Exchange& exchange) { content(exchange); });
    recorder.on(kCount, [this](Exchange& exchange) {
        const std::lock_guard lock(m_mutex);
        // A connection that has not searched gets an empty result from operator[], and so a count
        // of 0.
        exchange.parameters().set("COUNT", m_found[exchange.session.number].size());
    });
    recorder.on(kStop, [this](Exchange& exchange) {
        const std::lock_guard lock(m_mutex);
        m_found.erase(exchange.session.number);
    });
}

// Results of earlier searches are copies and stay as they were.
void Log::setEntries(std::vector<Entry> entries) {
    const std::lock_guard lock(m_mutex);
    m_entries = std::move(entries);
}

void Log::start(Exchange& exchange) {
    const std::lock_guard lock(m_mutex);
    std::vector<Entry> found;
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(found),
                 [&](const Entry& entry) { return matches(entry, exchange.request); });
    // The handler takes its own copy before the move below, so a stop or a new search does not
    // disturb blocks under way.
    exchange.claim(Port::Data, [found](Connection& link) { sendBlocks(link, found); });
    m_found[exchange.session.number] = std::move(found);
}

void Log::content(Exchange& exchange) {
    const std::lock_guard lock(m_mutex);
    const std::vector<Entry>& found = m_found[exchange.session.number];
    const int total = static_cast<int>(found.size());
    // The clamps keep the range within the results: of 240, STARTNO 230 and COUNT 50 give 10
    // entries, and a start past the end gives none. The answer's COUNT is what it contains, not
    // what was asked for.
    const int first = std::clamp(exchange.request.number("STARTNO", 0), 0, total);
    const int count = std::clamp(exchange.request.number("COUNT", 0), 0, total - first);
    exchange.parameters().set("COUNT", count);
    for (int i = first; i < first + count; ++i) {
        describe(found[i], exchange.parameters().add("ND"));
    }
}

}  // namespace sim
