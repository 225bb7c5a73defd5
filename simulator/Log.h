// The recorder's log. A search is answered both ways: as blocks on its data connection, and page by page on request.
//
// It begins with a believable past, newest first, that reaches up to now. Nothing that a client does is added to it.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "simulator/Service.h"

namespace sim {

class Log : public Service {
public:
    enum : int { kStart = 0x301A, kStop = 0x301B, kCount = 0x3026, kContent = 0x3027 };

    struct Entry {
        std::string time;  ///< "2024-01-31 23:59:59"
        int major = 0;
        int minor = 0;
        int channel = 0;  ///< From 0, like the next.
        int alarmInput = 0;
        std::string localUser{};
        std::string netUser{};
        std::string host{};
    };

    explicit Log(Recorder& recorder);

    /// Replaces the log. A search finds those of its types and times, in this order.
    void setEntries(std::vector<Entry> entries);

private:
    void start(Exchange& exchange);
    void content(Exchange& exchange);

    std::mutex m_mutex;
    std::vector<Entry> m_entries;
    std::map<int, std::vector<Entry>> m_found;  ///< By control connection.
};

}  // namespace sim
