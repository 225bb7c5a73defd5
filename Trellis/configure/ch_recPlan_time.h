// The dialog in which a weekly schedule is typed, day by day, as clock times.
#pragma once

#include <memory>
#include <vector>

#include "segmentEditors.h"
#include "trellis/records/encoding.h"
#include "vexowidget.h"

class QCheckBox;
class QComboBox;
class Ui_ch_recPlan_time_UI;

/// Edits a copy of the caller's table, one row for each segment of a day. `exec()` returns 0 however it ends.
class ch_recPlan_time : public VexoWidget {
    Q_OBJECT

public:
    explicit ch_recPlan_time(QWidget* parent = nullptr);
    ~ch_recPlan_time() override;

    /// Call it once, before the dialog runs. The 7 days of `table` are written on "OK".
    void SetStruRecord(VEXO_NET_DVR_RECORDSCHED (*table)[VEXO_MAX_SEGMENTS]);

    /// 1 when every ticked row starts before it ends and no two of them overlap or touch; otherwise 0.
    int checkTimeEdit() const;

public slots:
    /// Shows the day that the list names. When the rows of the edited day are refused, the list returns to that day.
    void getData();
    /// Enables the ticked rows, and empties and disables the others.
    void updateTimeEdit();
    void cpyTo();
    void OK_clicked();
    void Cancel_clicked();

protected:
    struct Row {
        QCheckBox* tick;
        SegmentEditors times;
        QComboBox* type;
    };

    std::vector<Row> m_rows;

private:
    void loadRows();
    /// Stores the rows into the edited day; or tells the operator that they are wrong, and returns false.
    bool commitRows();

    std::unique_ptr<Ui_ch_recPlan_time_UI> m_ui;
    int m_day = 0;  ///< The day that the rows hold.
    VEXO_NET_DVR_RECORDSCHED m_copy[VEXO_MAX_DAYS][VEXO_MAX_SEGMENTS] = {};
    VEXO_NET_DVR_RECORDSCHED (*m_table)[VEXO_MAX_SEGMENTS] = nullptr;
};
