// How every benchmark states its result: one line for each figure, beside its target.
#pragma once

#include <cstdio>

namespace bench {

class Report {
public:
    void atMost(const char* what, double figure, double target) { add(what, figure, "<=", target, figure <= target); }
    void atLeast(const char* what, double figure, double target) { add(what, figure, ">=", target, figure >= target); }

    /// The program's exit code: non-zero when a target was missed.
    int exitCode() const { return m_missed ? 1 : 0; }

private:
    void add(const char* what, double figure, const char* relation, double target, bool met) {
        std::printf("RESULT %-64s %10.2f  (target %s %g)  %s\n", what, figure, relation, target, met ? "ok" : "MISSED");
        m_missed = m_missed || !met;
    }

    bool m_missed = false;
};

}  // namespace bench
