// Runs a program's benchmarks. The report goes to standard output, and Google Benchmark's table to standard error.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "Report.h"

namespace {

// Keeps the pointer to the text and not a copy, so the text must last until main() has printed it,
// as a string literal does.
struct Result {
    const char* what;
    double figure;
    const char* relation;
    double target;
    bool met;
};

std::vector<Result> g_results;

/// The libraries still write their logs, but not between the results.
class DiscardedOutput {
public:
    DiscardedOutput() { redirectTo(open("/dev/null", O_WRONLY)); }
    ~DiscardedOutput() { redirectTo(m_original); }

private:
    static void redirectTo(int descriptor) {
        // Flushed before the switch, so that buffered text still goes where it was meant to: on
        // the way back, the libraries' last lines end in /dev/null and not in the report.
        std::fflush(stdout);
        dup2(descriptor, STDOUT_FILENO);
        close(descriptor);
    }

    // Initialised before the constructor's body runs, so it refers to the real output and not to
    // /dev/null.
    int m_original = dup(STDOUT_FILENO);
};

void runBenchmarks() {
    const DiscardedOutput quiet;
    benchmark::ConsoleReporter table(benchmark::ConsoleReporter::OO_None);
    table.SetOutputStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&table);
}

}  // namespace

void bench::atMost(const char* what, double figure, double target) {
    // A figure that is not a number, such as 0.0 / 0.0, compares false and so counts as a miss.
    g_results.push_back({what, figure, "<=", target, figure <= target});
}

void bench::atLeast(const char* what, double figure, double target) {
    g_results.push_back({what, figure, ">=", target, figure >= target});
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    runBenchmarks();
    // A run without any result fails too, for instance when a filter matches no benchmark.
    bool allMet = !g_results.empty();
    for (const Result& result : g_results) {
        std::printf("%-66s %8.2f  target %s %-5g %s\n", result.what, result.figure, result.relation, result.target,
                    result.met ? "ok" : "MISSED");
        allMet = allMet && result.met;
    }
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
