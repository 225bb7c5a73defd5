// Driving modal dialogs, whose `exec()` would otherwise block a test for ever.
//
// A dialog that opens is offered to the enclosing calls of this header, innermost first. One that nobody waits for
// fails the test and is closed.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

namespace test {

using Action = std::function<void()>;

/// Message boxes in the order of their appearance, each as "title: text".
using Messages = std::vector<std::string>;

enum class Answer { kOk, kCancel };

/// Runs `action` and returns the message boxes that it brought up. They get the `answers` in turn, and then "OK".
/// `beforeAnswer`, when given, runs as each box appears, with its place from 0, before the box is answered.
Messages messagesFrom(const Action& action, const std::vector<Answer>& answers = {},
                      const std::function<void(std::size_t)>& beforeAnswer = {});

/// Runs the event loop until a timer or a thread brings up a message box, answers it and returns it as "title: text".
std::string awaitMessage(Answer answer = Answer::kOk);

/// Runs `action`, and `body` inside the first dialog of that class that it opens. False when it opens none.
/// A dialog that `body` leaves open is cancelled.
bool ifDialogOpens(const QMetaObject& type, const Action& action, const std::function<void(QDialog&)>& body);

/// The same for a dialog that must open.
template <class Dialog = QDialog, class Body>
void inDialog(const Action& action, Body body) {
    EXPECT_TRUE(
        ifDialogOpens(Dialog::staticMetaObject, action, [&](QDialog& dialog) { body(static_cast<Dialog&>(dialog)); }))
        << Dialog::staticMetaObject.className() << " did not open";
}

/// Clicks the button that opens a dialog, and runs `body` inside it.
void inDialogOf(QWidget& opener, const std::function<void(QDialog&)>& body);

/// Runs the dialog with `exec()` and `body` inside it. Returns the result.
int run(QDialog& dialog, const Action& body);

/// Runs `action` and picks `path` in the file dialog that it opens.
void pickFile(const Action& action, const std::string& path);

/// Starts the watch over the application's dialogs.
void watchModalDialogs();

}  // namespace test
