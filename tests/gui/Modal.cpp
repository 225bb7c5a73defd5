/*
 * Answers modal dialogs from inside their own event loop. An event filter notices a modal dialog
 * being shown and schedules its handling, which offers it to a stack of handlers until one
 * accepts. The calls that expect a dialog push a handler, run the caller's action and pop the
 * handler again, so nested calls are asked from the innermost outwards. None of this works until
 * the filter is installed on the application.
 */
#include "gui/Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include "gui/Input.h"

namespace test {
namespace {

/// Returns whether it dealt with the dialog.
using Handler = std::function<bool(QDialog&)>;

// The stack holds bare pointers, each valid just as long as the `runWith` call that pushed it.
std::vector<const Handler*> handlers;

void runWith(const Handler& handler, const Action& action) {
    handlers.push_back(&handler);
    // The guard also pops when the action throws, which would otherwise leave a dangling pointer
    // behind.
    const auto withdraw = qScopeGuard([] { handlers.pop_back(); });
    action();
}

/// Known by name alone, because libTrellis does not export its classes.
constexpr const char* kMessageBox = "QVexoMessageBox";

std::string describe(const QDialog& dialog) {
    if (!dialog.inherits(kMessageBox)) {
        return dialog.metaObject()->className();
    }
    QString title;
    QString text;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        (label->inherits("TitleBar") ? title : text) = label->text();
    }
    return (title.mid(1) + ": " + text).toStdString();
}

void offer(QDialog& dialog) {
    // A copy, since a handler may open further dialogs and so push to the stack, which can
    // invalidate iterators into it.
    const auto waiting = handlers;
    for (auto handler = waiting.rbegin(); handler != waiting.rend(); ++handler) {
        if ((**handler)(dialog)) {
            return;
        }
    }
    ADD_FAILURE() << "Unexpected dialog: " << describe(dialog);
}

/// Runs inside the dialog's own event loop, which no exception may cross.
void dealWith(const QPointer<QDialog>& dialog) {
    if (!dialog->isVisible()) {
        return;
    }
    try {
        offer(*dialog);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // The handler may have closed or even destroyed the dialog, and in the latter case the
    // QPointer is null. One left open is rejected, so that its `exec()` returns.
    if (dialog != nullptr && dialog->isVisible()) {
        dialog->done(QDialog::Rejected);
    }
}

class Watcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        if (dialog != nullptr && dialog->isModal()) {
            // The show event comes before `exec()` enters its loop, so the work waits for that
            // loop. With the dialog as context, the timer is dropped if the dialog is destroyed
            // first.
            QTimer::singleShot(0, dialog, [dialog] { dealWith(dialog); });
        }
        return false;
    }
};

Handler messageCollector(Messages& messages, const std::vector<Answer>& answers,
                         const std::function<void(std::size_t)>& beforeAnswer = {}) {
    return [&messages, answers, beforeAnswer](QDialog& dialog) {
        if (!dialog.inherits(kMessageBox)) {
            return false;
        }
        // The number of messages so far is the place of this box: with the answers {kCancel}, box
        // 0 is cancelled and box 1 gets "OK".
        const Answer answer = messages.size() < answers.size() ? answers[messages.size()] : Answer::kOk;
        if (beforeAnswer) {
            beforeAnswer(messages.size());
        }
        messages.push_back(describe(dialog));
        click(button(dialog, answer == Answer::kOk ? "OK" : "Cancel"));
        return true;
    };
}

}  // namespace

Messages messagesFrom(const Action& action, const std::vector<Answer>& answers,
                      const std::function<void(std::size_t)>& beforeAnswer) {
    Messages messages;
    runWith(messageCollector(messages, answers, beforeAnswer), action);
    return messages;
}

std::string awaitMessage(Answer answer) {
    Messages messages;
    runWith(messageCollector(messages, {answer}), [&] { EXPECT_TRUE(waitFor([&] { return !messages.empty(); })); });
    EXPECT_EQ(messages.size(), 1U) << testing::PrintToString(messages);
    return messages.empty() ? "" : messages.front();
}

bool ifDialogOpens(const QMetaObject& type, const Action& action, const std::function<void(QDialog&)>& body) {
    bool opened = false;
    const Handler handler = [&](QDialog& dialog) {
        // A wait for a plain QDialog would match message boxes too, so these are passed outwards
        // unless their own class was asked for.
        const bool strayMessage = dialog.inherits(kMessageBox) && qstrcmp(type.className(), kMessageBox) != 0;
        if (opened || strayMessage || type.cast(&dialog) == nullptr) {
            return false;
        }
        opened = true;
        body(dialog);
        return true;
    };
    runWith(handler, [&] {
        action();
        if (!opened) {
            QApplication::processEvents();  // A dialog that is shown, not run, is offered only now.
        }
    });
    return opened;
}

void inDialogOf(QWidget& opener, const std::function<void(QDialog&)>& body) {
    inDialog([&] { click(opener); }, body);
}

int run(QDialog& dialog, const Action& body) {
    int result = -1;
    ifDialogOpens(
        *dialog.metaObject(), [&] { result = dialog.exec(); }, [&](QDialog&) { body(); });
    return result;
}

void pickFile(const Action& action, const std::string& path) {
    inDialog<QFileDialog>(action, [&](QFileDialog& dialog) {
        find<QLineEdit>(dialog, "fileNameEdit").setText(QString::fromStdString(path));
        // QFileDialog makes `accept()` protected, while the base class has it public.
        static_cast<QDialog&>(dialog).accept();
    });
}

void watchModalDialogs() {
    qApp->installEventFilter(new Watcher(qApp));
}

}  // namespace test
