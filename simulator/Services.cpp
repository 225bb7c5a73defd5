// The list of the recorder's services.
#include "simulator/Accounts.h"
#include "simulator/Backup.h"
#include "simulator/Clock.h"
#include "simulator/Firmware.h"
#include "simulator/Formatter.h"
#include "simulator/LiveStreams.h"
#include "simulator/Log.h"
#include "simulator/Peripherals.h"
#include "simulator/Recordings.h"
#include "simulator/Service.h"

namespace sim {

std::vector<std::unique_ptr<Service>> makeServices(Recorder& recorder) {
    std::vector<std::unique_ptr<Service>> services;
    services.push_back(std::make_unique<Accounts>(recorder));
    services.push_back(std::make_unique<Clock>(recorder));
    services.push_back(std::make_unique<LiveStreams>(recorder));
    services.push_back(std::make_unique<Log>(recorder));
    services.push_back(std::make_unique<Firmware>(recorder));
    services.push_back(std::make_unique<Formatter>(recorder));
    services.push_back(std::make_unique<Backup>(recorder));
    services.push_back(std::make_unique<Alarms>(recorder));
    services.push_back(std::make_unique<Intercom>(recorder));
    services.push_back(std::make_unique<Snapshots>(recorder));
    services.push_back(std::make_unique<Decoder>(recorder));
    services.push_back(std::make_unique<Recordings>(recorder));
    return services;
}

}  // namespace sim
