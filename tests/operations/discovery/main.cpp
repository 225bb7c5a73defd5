#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "OwnNetwork.h"

namespace {

constexpr char kMarker[] = "TRELLIS_OWN_NETWORK";

/// Runs the program again inside a new namespace; returns only where none can be made.
void restartInOwnNetwork(int argc, char** argv) {
    const std::string setUp =
        "PATH=$PATH:/usr/sbin:/sbin && ip link set lo up && ip route add 255.255.255.255/32 dev lo src 127.0.0.1";
    if (std::system(("unshare -rn sh -c '" + setUp + "'").c_str()) != 0) {
        return;
    }
    const std::string script = setUp + " && exec env " + kMarker + "=1 \"$0\" \"$@\"";
    std::vector<const char*> command = {"unshare", "-rn", "sh", "-c", script.c_str()};
    command.insert(command.end(), argv, argv + argc + 1);
    execvp(command.front(), const_cast<char**>(command.data()));
}

}  // namespace

bool hasOwnNetwork() {
    return std::getenv(kMarker) != nullptr;
}

int main(int argc, char** argv) {
    if (!hasOwnNetwork()) {
        restartInOwnNetwork(argc, argv);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
