// recorder-sim: the simulated recorder as a program. It prints its control port on one line once it is listening,
// and runs until it is interrupted or terminated.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "simulator/Recorder.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kLastControlPort = 65533;
constexpr int kMostChannels = 64;
constexpr int kLastFirstChannel = 255;

void printUsage(std::FILE* out) {
    const sim::Options defaults;
    std::fprintf(out,
                 "usage: recorder-sim [OPTION VALUE]...\n"
                 "Simulates a recorder on %s and prints its control port.\n\n"
                 "  --port N              the control port; the next two are used too (default 0: any free ones)\n"
                 "  --user NAME           the administrator's name (default %s)\n"
                 "  --password TEXT       and password (default %s)\n"
                 "  --channels N          1 to %d (default %d)\n"
                 "  --first-channel N     the number of the first channel (default %d)\n"
                 "  --server-version N    0 or 1 (default %d)\n"
                 "  --playback-version N  0 or 1 (default %d)\n",
                 sim::Recorder::kAddress, defaults.user.c_str(), defaults.password.c_str(), kMostChannels,
                 defaults.channels, defaults.firstChannel, defaults.serverVersion, defaults.playbackVersion);
}

template <class Number>
bool readNumber(std::string_view text, int least, int most, Number& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() && number >= least && number <= most;
}

bool readOption(std::string_view name, std::string_view value, sim::Options& options) {
    if (name == "--user" || name == "--password") {
        (name == "--user" ? options.user : options.password) = value;
        return true;
    }
    return (name == "--port" && readNumber(value, 0, kLastControlPort, options.port)) ||
           (name == "--channels" && readNumber(value, 1, kMostChannels, options.channels)) ||
           (name == "--first-channel" && readNumber(value, 0, kLastFirstChannel, options.firstChannel)) ||
           (name == "--server-version" && readNumber(value, 0, 1, options.serverVersion)) ||
           (name == "--playback-version" && readNumber(value, 0, 1, options.playbackVersion));
}

void runUntilSignalled(const sim::Options& options) {
    // Blocked before any thread starts, so that they all leave these signals to sigwait.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    for (const int each : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&endSignals, each);
    }
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    const sim::Recorder recorder(options);
    std::printf("%d\n", recorder.port());
    std::fflush(stdout);
    int received = 0;
    sigwait(&endSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    sim::Options options;
    options.keepJournal = false;
    for (int i = 1; i < argc; i += 2) {
        if (std::string_view(argv[i]) == "--help") {
            printUsage(stdout);
            return EXIT_SUCCESS;
        }
        if (i + 1 == argc || !readOption(argv[i], argv[i + 1], options)) {
            std::fprintf(stderr, "recorder-sim: unknown option, or bad or missing value: %s\n", argv[i]);
            printUsage(stderr);
            return kExitUsage;
        }
    }
    try {
        runUntilSignalled(options);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "recorder-sim: %s\n", failure.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
