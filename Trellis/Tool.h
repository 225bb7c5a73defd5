// Restarting the recorder after a change that needs it.
#pragma once

#include <QObject>

class Tool : public QObject {
    Q_OBJECT

public:
    Tool() = delete;

    /// Sends the restart request, asking nothing and checking no right. A failure is only logged.
    static void RebootDevice();

    /// Asks the operator, with `text` as the question's first line, and restarts if the user has the right to.
    static void AskForReboot(const QString& text = {});
};
