/*
 * Fills in T with the machine's local time whenever a kTime exchange has it empty, and leaves a T
 * that is already there alone.
 */
#include "simulator/Clock.h"

#include <ctime>

#include "simulator/Recorder.h"

namespace sim {
namespace {

std::string localTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // sizeof counts the terminating zero too, so the fourteen digits just fit.
    char text[sizeof "20240131235959"] = "";
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

}  // namespace

Clock::Clock(Recorder& recorder) {
    recorder.extend(kTime, [](Exchange& exchange) {
        if (exchange.parameters().text("T").empty()) {
            exchange.parameters().set("T", localTimeText());
        }
    });
}

}  // namespace sim
