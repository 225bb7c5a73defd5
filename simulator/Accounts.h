// Login, logout and "who am I", governed by the stored account tables.
#pragma once

#include "simulator/Service.h"

namespace sim {

class Accounts : public Service {
public:
    /// The tables with rights for 16 and for 64 channels. The second decides who may log in.
    static constexpr int kTable = 0x400D;
    static constexpr int kTableV2 = 0x4067;

    explicit Accounts(Recorder& recorder);
};

}  // namespace sim
