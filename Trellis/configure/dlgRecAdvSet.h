// The "Advanced" dialog of the "Scheduled Record" page.
#pragma once

#include <memory>

#include "bindings.h"
#include "trellis/records/encoding.h"
#include "vexowidget.h"

class Ui_Dlg_RecPlanAdv;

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
