// Running an outside tool from a test.
#pragma once

#include <string>

namespace test {

/// The standard output of a shell command. The test fails unless the command succeeds.
std::string outputOf(const std::string& command);

}  // namespace test
