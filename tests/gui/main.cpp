// Runs the tests inside an offscreen Qt application.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <iostream>

#include "gui/Modal.h"

namespace {

/// Leaves out the offscreen platform's complaints about what it cannot do.
void printMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("This plugin does not support")) {
        std::cerr << text.toStdString() << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qInstallMessageHandler(printMessage);
    const QApplication application(argc, argv);
    QApplication::setFont(QFont("DejaVu Sans"));  // Whether a text fits must not depend on the machine.
    QApplication::setQuitOnLastWindowClosed(false);
    test::watchModalDialogs();
    return RUN_ALL_TESTS();
}
