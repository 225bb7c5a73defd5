// A small host application: it logs in to a recorder and runs the configuration dialog.

#include <termios.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "trellis/dialog.h"
#include "trellis/sdk.h"

namespace {

constexpr int kUsageError = 2;

/// A line from standard input; on a terminal it is asked for and not echoed.
std::string readPassword(const char* user) {
    termios normal{};
    const bool terminal = tcgetattr(STDIN_FILENO, &normal) == 0;
    if (terminal) {
        termios silent = normal;
        silent.c_lflag = (silent.c_lflag & ~ECHO) | ECHONL;
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
        std::cerr << "Password for " << user << ": " << std::flush;
    }
    std::string password;
    std::getline(std::cin, password);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSANOW, &normal);
    }
    return password;
}

/// The dialog outlives `showConfigMain`, and its pages must go before the login that they use.
void deleteDialog() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "configure") {
            delete window;
            return;
        }
    }
}

int configureRecorder(const char* address, uint16_t port, const char* user, const std::string& password) {
    VEXO_NET_DVR_DEVICEINFO device{};
    const int32_t userId = U7_NET_DVR_Login(address, port, user, password.c_str(), &device);
    if (userId < 0) {
        std::cerr << "Cannot log in to " << address << ':' << port << ": " << U7_NET_DVR_GetErrorMsg() << '\n';
        return EXIT_FAILURE;
    }
    showConfigMain(userId);
    deleteDialog();
    U7_NET_DVR_Logout(userId);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // The SDK logs on standard output, which a file would take in blocks: a reader of the file would see nothing of the
    // session while it runs, and a signal would end the host with the last lines unwritten.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Past a file-size limit the system would end the host at the first byte of a log line, a snapshot or an export
    // too many; ignored, the write fails and the SDK and the dialog report it.
    std::signal(SIGXFSZ, SIG_IGN);
    const uint16_t port = argc == 4 ? QByteArray(argv[2]).toUShort() : 0;
    if (port == 0) {
        std::cerr << "usage: trellis-host ADDRESS PORT USER\nThe password is read from standard input.\n";
        return kUsageError;
    }
    const char* address = argv[1];
    const char* user = argv[3];
    const std::string password = readPassword(user);

    int qtArgumentCount = 1;
    const QApplication application(qtArgumentCount, argv);
    if (U7_NET_DVR_Init() == 0) {
        std::cerr << "Cannot start the network SDK\n";
        return EXIT_FAILURE;
    }
    const int status = configureRecorder(address, port, user, password);
    U7_NET_DVR_Cleanup();
    return status;
}
