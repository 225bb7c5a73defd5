// The "Tampering Alarm" page: whether a channel raises an alarm when its camera is covered, and what the alarm does.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/detection.h"

class Ui_CChCoverAlarm_UI;

class CChCoverAlarm : public ChannelPage {
    Q_OBJECT

public:
    explicit CChCoverAlarm(QWidget* parent);
    ~CChCoverAlarm() override;

private slots:
    void clickCheckEnable(bool on);
    void CoverAlarmSensitiveChanged(int level);
    void ClickZoneSet();
    void ClickSchedule();
    void ClickAlarmAct();

private:
    void prepareItem(int channel) override;
    void applyGating() override;

    std::unique_ptr<Ui_CChCoverAlarm_UI> m_ui;
    RecordSet<VEXO_NET_DVR_HIDEALARM> m_tampering;
    /// The enable box. The record has only a level, which stays 0 until the operator moves the slider.
    bool m_ticked = false;
};
