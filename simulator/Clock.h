// The recorder's clock. It shows this machine's local time until it is set, and from then on stands at the time set,
// so that a test reads back exactly what it wrote.
#pragma once

#include "simulator/Service.h"

namespace sim {

class Clock : public Service {
public:
    static constexpr int kTime = 0x400A;

    explicit Clock(Recorder& recorder);
};

}  // namespace sim
