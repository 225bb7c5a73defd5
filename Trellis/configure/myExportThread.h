// The thread on which the "Device Log" page exports its log.
#pragma once

#include <QThread>

class DVRLog;

/// Runs one export of a page.
class MyExportThread : public QThread {
    Q_OBJECT

public:
    /// The page must outlive the run.
    void setParam(DVRLog* page) { m_page = page; }

signals:
    void ExportOver();

private:
    void run() override;

    DVRLog* m_page = nullptr;
};
