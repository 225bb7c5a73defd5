// The "Scheduled Record" page, which says when a channel is recorded and on what trigger, and its "Advanced" dialog.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/encoding.h"
#include "vexowidget.h"

class Ui_CChRecplan_UI;
class Ui_Dlg_RecPlanAdv;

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

/// How long recording runs before and after an event. `exec()` returns 0 however it ends.
class DlgRecAdvSet : public VexoWidget {
    Q_OBJECT

public:
    explicit DlgRecAdvSet(QWidget* parent = nullptr);
    ~DlgRecAdvSet() override;

    /// Call it before the dialog runs. `record` is written on "OK".
    void SetStruRecord(VEXO_NET_DVR_RECORD* record);

private slots:
    void OK_clicked();
    void Cancel_clicked();

private:
    std::unique_ptr<Ui_Dlg_RecPlanAdv> m_ui;
    VEXO_NET_DVR_RECORD* m_record = nullptr;
    VEXO_NET_DVR_RECORD m_copy{};
    Bindings m_controls;
};
