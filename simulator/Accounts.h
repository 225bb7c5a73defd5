// Login, logout, "who am I" and "who is online", all governed by the stored account table.
#pragma once

#include "simulator/Service.h"

namespace sim {

class Accounts : public Service {
public:
    /// The table, with rights for 64 channels. The older one for 16 channels is a view of it.
    static constexpr int kTableV2 = 0x4067;
    static constexpr int kOnlineUsers = 0x301C;

    explicit Accounts(Recorder& recorder);
};

}  // namespace sim
