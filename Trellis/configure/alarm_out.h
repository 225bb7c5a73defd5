// The "Alarm Output" page: when each output is armed, and how long it stays on after an alarm.
#pragma once

#include <memory>

#include "alarmPortPage.h"
#include "trellis/records/alarm.h"

class Ui_CAlarmOut_UI;

class CAlarmOut : public AlarmPortPage {
    Q_OBJECT

public:
    explicit CAlarmOut(QWidget* parent);
    ~CAlarmOut() override;

    /// Reads every output at once. The page counts as loaded only when all of them could be read.
    int getInfo() override;

private slots:
    void ChDelayChanged(int index);
    void ClickSchedule();
    void BtnCopy_clicked();

private:
    void listPorts();
    QStringList itemNames() override;
    bool readItem(int) override { return m_allRead; }
    void copyItemTo(int target) override;
    void applyGating() override;

    std::unique_ptr<Ui_CAlarmOut_UI> m_ui;
    RecordSet<VEXO_NET_DVR_ALARMOUTCFG> m_output;
    bool m_allRead = false;
};
