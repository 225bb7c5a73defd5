// The host program, run as a process of its own against the shared library.

#include "gui/DialogTest.h"
#include "support/Command.h"
#include "support/Files.h"

namespace test {
namespace {

using Host = DialogTest;

#if defined(__SANITIZE_THREAD__)
constexpr bool kThreadSanitizer = true;
#elif defined(__has_feature)
constexpr bool kThreadSanitizer = __has_feature(thread_sanitizer);
#else
constexpr bool kThreadSanitizer = false;
#endif

TEST_F(Host, TakesThePasswordFromStandardInputAndReportsAFailedLogin) {
    const std::string port = std::to_string(recorder().port());
    const std::string output =
        outputOf("echo 'not it' | '" HOST_PROGRAM "' 127.0.0.1 " + port + " admin 2>&1 >/dev/null; echo \"status $?\"");

    EXPECT_EQ(recorder().journal().last(sim::kLogin).text("P"), "not it");
    const std::string report = "Cannot log in to 127.0.0.1:" + port + ": User name or password error\nstatus 1\n";
    EXPECT_NE(output.find(report), std::string::npos) << output;
}

// A log that may not grow fails its writes, and the host goes on to report what it did.
TEST_F(Host, RunsOnPastTheFileSizeLimit) {
    if (kThreadSanitizer) {
        // Its runtime takes every signal for itself and ends the process at SIGXFSZ, whether the host ignores or
        // blocks it, so that a write past the limit can never fail there.
        GTEST_SKIP() << "the thread sanitizer's runtime does not let a process ignore SIGXFSZ";
    }
    const TempDir folder;
    const std::string port = std::to_string(recorder().port());
    const std::string output = outputOf("ulimit -f 0; echo 'not it' | '" HOST_PROGRAM "' 127.0.0.1 " + port +
                                        " admin 2>&1 >'" + (folder / "host.log") + "'; echo \"status $?\"");

    const std::string report = "Cannot log in to 127.0.0.1:" + port + ": User name or password error\nstatus 1\n";
    EXPECT_NE(output.find(report), std::string::npos) << output;
    EXPECT_EQ(readFile(folder / "host.log"), "");
}

}  // namespace
}  // namespace test
