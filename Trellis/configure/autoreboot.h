// The "Auto Reboot" page: when the recorder restarts by itself.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/device.h"

class QDateTime;
class Ui_AutoReboot_UI;

class AutoReboot : public RecordPage {
    Q_OBJECT

public:
    explicit AutoReboot(QWidget* parent);
    ~AutoReboot() override;

    /// The plan's first restart that is not before `now`; invalid when there is none. Both are wall-clock times, held
    /// as UTC so that no zone moves them.
    static QDateTime nextMaintenance(const VEXO_NET_DVR_AUTOREBOOTCFG& plan, const QDateTime& now);

public slots:
    /// Shows the rows that the chosen mode needs.
    void changeEnableState();
    /// Works out the "Next Maintenance" line.
    void updateLineEditInfo();

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Sends the plan whether it has changed or not.
    bool sendChanges() override;

    void bindOnceTime();
    void setMode(uint8_t mode);
    void setWeekday(int day, bool on);
    /// The time of day of the current mode. A weekly plan has one for each day, and shows that of its first.
    QTime timeOfDay();
    void setTimeOfDay(QTime time);

    std::unique_ptr<Ui_AutoReboot_UI> m_ui;
    RecordSet<VEXO_NET_DVR_AUTOREBOOTCFG> m_plan;
    QList<QWidget*> m_weekRow;
};
