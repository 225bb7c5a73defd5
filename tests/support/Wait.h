// Waiting for another thread without guessing how long it takes.
#pragma once

#include <chrono>
#include <thread>

namespace test {

/// True as soon as `condition` holds. The limit is generous: it is only ever reached by a failing test.
template <class Condition>
[[nodiscard]] bool eventually(Condition condition, std::chrono::seconds limit = std::chrono::seconds(40)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace test
