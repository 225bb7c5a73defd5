#include <cstdint>

#include "simulator/Recorder.h"

extern "C" int runHost(std::uint16_t port, const char* userName, const char* password);

int main() {
    const sim::Recorder recorder;
    return runHost(recorder.port(), recorder.options().user.c_str(), recorder.options().password.c_str());
}
