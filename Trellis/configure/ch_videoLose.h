// The "Video Lost" page: whether a channel raises an alarm when its picture goes, when, and what the alarm does.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/detection.h"

class Ui_CChVideoLose_UI;

class CChVideoLose : public ChannelPage {
    Q_OBJECT

public:
    explicit CChVideoLose(QWidget* parent);
    ~CChVideoLose() override;

private slots:
    void clickCheckEnable(bool on);
    void ClickSchedule();
    void ClickAlarmAct();

private:
    void applyGating() override;

    std::unique_ptr<Ui_CChVideoLose_UI> m_ui;
    RecordSet<VEXO_NET_DVR_VILOST> m_loss;
};
