// The dialog in which the alarm and detection pages edit an arm schedule.
#pragma once

#include <memory>

#include "trellis/records/encoding.h"
#include "vexowidget.h"

class CTimePlan;
class Ui_DlgSchedule_UI;

/// Shows a copy of the schedule in the weekly grid. `exec()` returns 0 however it ends.
class DlgSchedule : public VexoWidget {
    Q_OBJECT

public:
    explicit DlgSchedule(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~DlgSchedule() override;

    /// Call it before the dialog runs. The 7 x 8 segments at `table` are written on "OK".
    void setParam(VEXO_NET_DVR_SCHEDTIME* table);
    void setParam(VEXO_NET_DVR_SCHEDULE& schedule) { setParam(schedule[0]); }

private slots:
    void OK_clicked();
    void Cancel_clicked();
    void setTimeDlg();

private:
    std::unique_ptr<Ui_DlgSchedule_UI> m_ui;
    CTimePlan* m_grid;
    VEXO_NET_DVR_SCHEDTIME* m_table = nullptr;
    VEXO_NET_DVR_RECORDSCHED m_working[VEXO_MAX_DAYS][VEXO_MAX_SEGMENTS] = {};
};
