// Restarting the recorder after a change that needs it.
#pragma once

#include <QObject>

class Tool : public QObject {
    Q_OBJECT

public:
    Tool() = delete;

    /// Sends the restart request, asking nothing and checking no right. A failure is only logged.
    static void RebootDevice();

    /// Asks the operator, with `text` as the question's first line, and restarts if the user has the right to; within a
    /// `RestartAtEnd`, only as that ends.
    static void AskForReboot(const QString& text = {});

    /// While one lives, as it does through a Save, a restart that the operator agrees to waits for its end, so that
    /// what is sent meanwhile reaches the recorder before it goes down. Each question is asked where it is asked, and
    /// the restart is made once at the end when any of them was answered OK. One at a time, on the GUI thread.
    class RestartAtEnd {
    public:
        RestartAtEnd();
        /// Checks the user's right and restarts, when the operator agreed.
        ~RestartAtEnd();
        Q_DISABLE_COPY(RestartAtEnd)
    };

private:
    static void rebootWithRight();
};
