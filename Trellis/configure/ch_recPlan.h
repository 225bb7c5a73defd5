// The "Scheduled Record" page, which says when a channel is recorded and on what trigger.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/encoding.h"

class Ui_CChRecplan_UI;

/// "All Day Record" and its type show Monday's setting, and changing either rewrites the whole week.
class CChRecplan : public ChannelPage {
    Q_OBJECT

public:
    explicit CChRecplan(QWidget* parent);
    ~CChRecplan() override;

private slots:
    void Adv_clicked();
    void Time_clicked();
    void clickVideoRecord(bool on);
    void clickAllday(bool on);
    void TypeChanged(int type);

private:
    void addRecordTypes();
    void applyGating() override;
    void showPlan();
    VEXO_NET_DVR_RECORDDAY& monday();

    std::unique_ptr<Ui_CChRecplan_UI> m_ui;
    RecordSet<VEXO_NET_DVR_RECORD> m_plan;
    /// What the locked grid shows in all-day mode, in which a recorder need not keep the segments up to date.
    VEXO_NET_DVR_RECORD m_allDayView{};
};
