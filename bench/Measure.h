// What several benchmarks need while they measure.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

/// The SDK still writes its log, but not between the results.
class DiscardedOutput {
public:
    DiscardedOutput() { redirectTo(open("/dev/null", O_WRONLY)); }
    ~DiscardedOutput() { redirectTo(m_original); }

private:
    static void redirectTo(int descriptor) {
        std::fflush(stdout);
        dup2(descriptor, STDOUT_FILENO);
        close(descriptor);
    }

    int m_original = dup(STDOUT_FILENO);
};

inline double median(std::vector<double> values) {
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace bench
