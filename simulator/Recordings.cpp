#include "simulator/Recordings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <optional>
#include <utility>

#include "simulator/Recorder.h"

namespace sim {
namespace {

enum Command {
    kStart = 1,
    kStop = 2,
    kPause = 3,
    kResume = 4,
    kProgress = 13,
    kFrameNumber = 15,
    kTotalFrames = 16,
    kTotalSeconds = 17,
    kSetSpeed = 24,
    kSeek = 26,
    kSize = 27,
};

constexpr int kRefused = -1;
constexpr std::size_t kFoundPerBlock = 100;
constexpr std::chrono::milliseconds kIdlePause{5};

// In a frame's header.
constexpr std::size_t kTypeAt = 4;
constexpr std::size_t kSecondsAt = 12;

// In the second word of a CAP frame's head.
constexpr int kChannelShift = 8;

std::uint32_t secondsOf(std::string_view mediaFrame) {
    return fromLe32(mediaFrame.substr(kSecondsAt));
}

// Times are compared as YYYYMMDDhhmmss.
std::string timeOf(std::string_view mediaFrame) {
    const std::time_t seconds = secondsOf(mediaFrame);
    std::tm fields{};
    char text[sizeof "YYYYMMDDhhmmss"];
    return {text, std::strftime(text, sizeof text, "%Y%m%d%H%M%S", gmtime_r(&seconds, &fields))};
}

std::string timeIn(const Element& element, const char* attribute) {
    std::string text = element.text(attribute);
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char each) { return !std::isdigit(each); }),
               text.end());
    return text;
}

std::string handleName(std::size_t index) {
    return "A" + std::to_string(index);
}

}  // namespace

struct Recordings::Recording {
    int channel;
    std::vector<std::string> frames;

    std::string name() const {
        char prefix[sizeof "Ch_-2147483648"];
        std::snprintf(prefix, sizeof prefix, "Ch_%02d", channel);
        return prefix + timeOf(frames.front()) + '_' + timeOf(frames.back()) + ".u7";
    }
};

// One playback or download. The frames are the recordings', which are never taken away.
class Recordings::Transfer {
public:
    struct Piece {
        std::string_view frame;
        int channel;
    };

    Transfer(std::vector<Piece> pieces, int startType)
        : m_pieces(std::move(pieces)), m_startType(startType), m_sending(startType != kStartPlayBack) {}

    void serve(Connection& connection) {
        while (connection.isOpen()) {
            std::unique_lock lock(m_mutex);
            const bool atEnd = m_next == m_pieces.size();
            if (m_stopped || (atEnd && m_startType == kStartDownload)) {
                return;
            }
            const Piece* piece = m_sending && !atEnd ? &m_pieces[m_next++] : nullptr;
            lock.unlock();
            piece ? connection.send(framed(*piece)) : connection.pause(kIdlePause);
        }
    }

    void stop() {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }

    /// Gives the answer to a command that asks something.
    std::optional<long long> obey(int command, const std::string& time) {
        const std::lock_guard lock(m_mutex);
        if (command == kSeek) {
            const auto reached = [&](const Piece& piece) { return timeOf(piece.frame) >= time; };
            m_next = std::find_if(m_pieces.begin(), m_pieces.end(), reached) - m_pieces.begin();
        }
        if (command == kStart || command == kResume || command == kSeek || command == kSetSpeed) {
            m_sending = true;
        } else if (command == kStop || command == kPause) {
            m_sending = command == kPause && !m_sending;
        }
        return answerTo(command);
    }

private:
    std::string framed(const Piece& piece) const {
        const std::uint32_t channel = m_startType == kStartGroup ? piece.channel : 0;
        return frame(piece.frame, fromLe32(piece.frame.substr(kTypeAt)) | channel << kChannelShift);
    }

    std::optional<long long> answerTo(int command) const {
        switch (command) {
        case kProgress:
            return m_next * 100 / m_pieces.size();
        case kFrameNumber:
            return m_next;
        case kTotalFrames:
            return m_pieces.size();
        case kTotalSeconds:
            return secondsOf(m_pieces.back().frame) - secondsOf(m_pieces.front().frame);
        case kSize:
            return std::accumulate(m_pieces.begin(), m_pieces.end(), 0LL,
                                   [](long long size, const Piece& piece) { return size + piece.frame.size(); });
        default:
            return std::nullopt;
        }
    }

    const std::vector<Piece> m_pieces;
    const int m_startType;

    std::mutex m_mutex;
    std::size_t m_next = 0;
    bool m_sending;
    bool m_stopped = false;
};

Recordings::Recordings(Recorder& recorder) {
    recorder.on(kStartSearch, [this](Exchange& exchange) { search(exchange); });
    for (const int type : {kStartPlayBack, kStartDownload}) {
        recorder.on(type, [this](Exchange& exchange) { openEach(exchange); });
    }
    recorder.on(kControlPlayBack, [this](Exchange& exchange) { control(exchange); });
    for (const int type : {kStopPlayBack, kStopDownload, kStopGroup}) {
        recorder.on(type, [this](Exchange& exchange) { stop(exchange); });
    }
    recorder.on(kStartGroup, [this](Exchange& exchange) {
        exchange.parameters().set("Handle", open(exchange, exchange.request.children));
    });
    recorder.on(kControlGroup, [this](Exchange& exchange) {
        transferOf(exchange.request.number("Handle"))
            ->obey(exchange.request.number("Command"), timeIn(exchange.request, "Param"));
    });
}

std::string Recordings::add(int channel, std::vector<std::string> frames) {
    const std::lock_guard lock(m_mutex);
    return m_recordings.emplace_back(std::make_shared<Recording>(Recording{channel, std::move(frames)}))->name();
}

Recordings::Found Recordings::find(const Element& span) {
    const std::lock_guard lock(m_mutex);
    Found found;
    std::copy_if(m_recordings.begin(), m_recordings.end(), std::back_inserter(found), [&](const auto& recording) {
        return recording->channel == span.number("CH") && timeOf(recording->frames.back()) >= timeIn(span, "BTM") &&
               timeOf(recording->frames.front()) <= timeIn(span, "ETM");
    });
    return found;
}

void Recordings::search(Exchange& exchange) {
    for (const Element& span : exchange.request.children) {
        exchange.claim(Port::Data, [found = find(span)](Connection& connection) {
            std::string block;
            for (std::size_t i = 0; i < found.size(); ++i) {
                const std::string name = found[i]->name();
                block.append(name).append(kFoundSize - name.size(), '\0');
                if (block.size() == kFoundPerBlock * kFoundSize || i + 1 == found.size()) {
                    connection.send(frame(std::exchange(block, "")));
                }
            }
        });
        const std::lock_guard lock(m_mutex);
        exchange.parameters().set(handleName(exchange.parameters().attributes.size()), m_nextHandle++);
    }
}

// One transfer for all the spans; it is refused when they hold no frame.
int Recordings::open(Exchange& exchange, const std::vector<Element>& spans) {
    std::vector<Transfer::Piece> pieces;
    for (const Element& span : spans) {
        const std::string begin = timeIn(span, "BTM");
        const std::string end = timeIn(span, "ETM");
        for (const auto& recording : find(span)) {
            for (const std::string& each : recording->frames) {
                if (const std::string time = timeOf(each); time >= begin && time <= end) {
                    pieces.push_back({each, recording->channel});
                }
            }
        }
    }
    if (pieces.empty()) {
        // The client may connect all the same.
        exchange.claim(Port::Data, [](Connection&) {});
        return kRefused;
    }
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const auto& one, const auto& other) { return secondsOf(one.frame) < secondsOf(other.frame); });
    const auto transfer = std::make_shared<Transfer>(std::move(pieces), exchange.request.type);
    exchange.claim(Port::Data, [transfer](Connection& connection) { transfer->serve(connection); });
    const std::lock_guard lock(m_mutex);
    m_transfers[m_nextHandle] = transfer;
    return m_nextHandle++;
}

void Recordings::openEach(Exchange& exchange) {
    exchange.answer.type = kStartPlayBack;
    for (std::size_t i = 0; i < exchange.request.children.size(); ++i) {
        exchange.parameters().set(handleName(i), open(exchange, {exchange.request.children[i]}));
    }
}

// Throws for an unknown handle, which refuses the request.
std::shared_ptr<Recordings::Transfer> Recordings::transferOf(int handle) {
    const std::lock_guard lock(m_mutex);
    return m_transfers.at(handle);
}

void Recordings::control(Exchange& exchange) {
    const Request& request = exchange.request;
    for (std::size_t i = 0; request.has(handleName(i)); ++i) {
        if (const auto value =
                transferOf(request.number(handleName(i)))->obey(request.number("CMD"), timeIn(request, "PARAM"))) {
            exchange.parameters().set(handleName(i), *value);
        }
    }
    exchange.answered = exchange.recorder.options().playbackVersion == 0 || !exchange.parameters().attributes.empty();
}

void Recordings::stop(Exchange& exchange) {
    exchange.answer.type = exchange.request.type == kStopGroup ? kStopGroup : kStopPlayBack;
    const std::lock_guard lock(m_mutex);
    for (const auto& attribute : exchange.request.attributes) {
        if (const auto stopped = m_transfers.extract(exchange.request.number(attribute.first))) {
            stopped.mapped()->stop();
        }
    }
}

}  // namespace sim
