// The list of the recorder's services.
#include "simulator/Accounts.h"
#include "simulator/Clock.h"
#include "simulator/LiveStreams.h"
#include "simulator/Service.h"

namespace sim {

std::vector<std::unique_ptr<Service>> makeServices(Recorder& recorder) {
    std::vector<std::unique_ptr<Service>> services;
    services.push_back(std::make_unique<Accounts>(recorder));
    services.push_back(std::make_unique<Clock>(recorder));
    services.push_back(std::make_unique<LiveStreams>(recorder));
    return services;
}

}  // namespace sim
