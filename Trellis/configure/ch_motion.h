// The "Motion" page: whether a channel detects motion, where in its picture, when, and what the alarm does.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/detection.h"

class Ui_CChMotion_UI;

class CChMotion : public ChannelPage {
    Q_OBJECT

public:
    explicit CChMotion(QWidget* parent);
    ~CChMotion() override;

private slots:
    void clickCheckEnable(bool on);
    void MotionSensitiveChanged(int position);
    void ClickZoneSet();
    void ClickSchedule();
    void ClickAlarmAct();

private:
    void applyGating() override;

    std::unique_ptr<Ui_CChMotion_UI> m_ui;
    RecordSet<VEXO_NET_DVR_MOTION_V2> m_motion;
};
