// The recorder's side of the small jobs that have a data connection: alarm upload, voice, snapshots, and what a client
// pushes to a decoder. A test that wants such a connection to itself replaces the start's handler.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "simulator/Service.h"

namespace sim {

class Alarms : public Service {
public:
    enum : int { kStart = 0x3018, kStop = 0x3019 };

    explicit Alarms(Recorder& recorder);

    /// Reports an alarm, with a blank alarmer, on every open channel. False when there is none.
    bool raise(int command, const std::string& info);

private:
    std::mutex m_mutex;
    std::set<Connection*> m_channels;
};

/// Says back whatever it hears.
class Intercom : public Service {
public:
    enum : int { kStart = 0x100A, kStop = 0x100B, kStartMR = 0x1017, kStopMR = 0x1018 };

    explicit Intercom(Recorder& recorder);
};

class Snapshots : public Service {
public:
    enum : int { kCapture = 0x3012 };

    explicit Snapshots(Recorder& recorder);

    /// What every channel shows: a small grey JPEG.
    static std::string picture();
};

/// Keeps the frames of logos and of passive decodes, which it numbers from 100.
class Decoder : public Service {
public:
    enum : int { kStartDecode = 0x5018, kStopDecode = 0x5019, kLogo = 0x501D, kDecodeStatus = 0x501F };

    explicit Decoder(Recorder& recorder);

    /// Their payloads, in the order of arrival.
    std::vector<std::string> frames() const;

private:
    bool takeFrame(Connection& link);

    mutable std::mutex m_mutex;
    int m_nextDecode = 100;
    std::vector<std::string> m_frames;
};

}  // namespace sim
