// What kind of recorder to simulate. The defaults are one that offers everything.
#pragma once

#include <cstdint>
#include <string>

namespace sim {

struct Options {
    /// The control port; 0 picks three free ports in a row.
    std::uint16_t port = 0;

    /// The administrator's account.
    std::string user = "admin";
    std::string password = "trellis";

    /// Its first four characters give the device class.
    std::string serial = "0010SIM0820240115000001";
    int channels = 8;
    int firstChannel = 1;
    int alarmInputs = 4;
    int alarmOutputs = 2;

    /// With 0 the client opens a data connection right after its start request, with 1 after the answer.
    int serverVersion = 1;
    /// With 0 the client waits for the answer to a playback control, with 1 it does not.
    int playbackVersion = 1;

    /// Off for long runs, in which the journal would only grow.
    bool keepJournal = true;
};

}  // namespace sim
