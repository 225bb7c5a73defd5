/*
 * Collects what a shell command prints, through a pipe, and reports trouble as a non-fatal test
 * failure.
 */
#include "support/Command.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace test {

std::string outputOf(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    char block[BUFSIZ];
    while (const std::size_t got = std::fread(block, 1, sizeof block, pipe)) {
        output.append(block, got);
    }
    // The wait status is zero only after a normal exit with code 0.
    EXPECT_EQ(::pclose(pipe), 0) << command;
    return output;
}

}  // namespace test
