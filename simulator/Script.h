// How the recorder is to depart from its usual answer:
//
//   recorder.script(0x4071, sim::Script().onChannel(2).refuse(sim::kNoRight).once());
//   recorder.script(0x4071, sim::Script().garbage("junk").split(1));
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "simulator/Protocol.h"

namespace sim {

class Script {
public:
    // Which requests it applies to; by default all of its type, from now on.

    Script& where(std::string attribute, int value);
    /// The channel as it travels, from 0.
    Script& onChannel(int channel) { return with(m_channel, channel); }
    /// Lets that many pass first.
    Script& after(int requests) { return with(m_skips, requests); }
    Script& times(int requests) { return with(m_uses, requests); }
    Script& once() { return times(1); }

    // The request has no effect.

    Script& refuse(int code) { return with(m_refusal, code); }
    /// Closes the control connection.
    Script& drop() { return with(m_drops, true); }

    // The request has its usual effect, and the answer differs.

    /// `parameters` is a PARAMETERS element in the shorthand of InitialSettings.h; empty leaves the element out.
    /// The result code is 0.
    Script& answer(const std::string& parameters);
    Script& asType(int type) { return with(m_type, type); }
    Script& version(int version) { return with(m_version, version); }
    /// These bytes in place of the answer's frame; see frame().
    Script& raw(std::string bytes) { return with(m_raw, std::move(bytes)); }
    Script& silent() { return raw(""); }
    /// These bytes before the answer.
    Script& garbage(std::string bytes) { return with(m_garbage, std::move(bytes)); }
    Script& duplicate() { return with(m_duplicates, true); }
    Script& split(std::size_t pieceSize) { return with(m_pieceSize, pieceSize); }
    /// Later requests on the connection wait too.
    Script& delay(std::chrono::milliseconds time) { return with(m_delay, time); }
    /// Keeps the answer until Recorder::release(), while later requests are served.
    Script& hold() { return with(m_holds, true); }

private:
    friend class Recorder;

    template <class Member, class Value>
    Script& with(Member& member, Value value) {
        member = std::move(value);
        return *this;
    }

    bool matches(const Request& request) const;
    std::string bytesFor(Answer answer) const;

    std::vector<std::pair<std::string, int>> m_conditions;
    std::optional<int> m_channel;
    int m_skips = 0;
    std::optional<int> m_uses;

    std::optional<int> m_refusal;
    bool m_drops = false;

    bool m_answers = false;
    std::optional<Element> m_parameters;
    std::optional<int> m_type;
    std::optional<int> m_version;
    std::optional<std::string> m_raw;
    std::string m_garbage;
    bool m_duplicates = false;
    std::size_t m_pieceSize = 0;
    std::chrono::milliseconds m_delay{0};
    bool m_holds = false;
};

}  // namespace sim
