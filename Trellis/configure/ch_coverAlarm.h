// The "Tampering Alarm" page: whether a channel raises an alarm when its camera is covered, and what the alarm does.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/detection.h"

class Ui_CChCoverAlarm_UI;

/// The record has no enable flag of its own: level 0 is off. So the enable box is ticked exactly when the level is not
/// 0, and while it is ticked the slider does not go down to 0.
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
    void applyGating() override;

    std::unique_ptr<Ui_CChCoverAlarm_UI> m_ui;
    RecordSet<VEXO_NET_DVR_HIDEALARM> m_tampering;
};
