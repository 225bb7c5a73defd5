// The "DST Setting" page: when daylight saving begins and ends, and how far it moves the clock.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/device.h"

class Ui_dev_DST_UI;

class dev_DST : public RecordPage {
    Q_OBJECT

public:
    explicit dev_DST(QWidget* parent);
    ~dev_DST() override;

private slots:
    void checkBoxDST_clicked(bool on);

private:
    /// The controls of the moment at which daylight saving begins, or ends.
    struct MomentEditors {
        QComboBox* month;
        QComboBox* week;
        QComboBox* weekday;
        QTimeEdit* time;
    };

    void bindMoment(const MomentEditors& editors, VEXO_NET_DVR_DSTPOINT& moment);

    std::unique_ptr<Ui_dev_DST_UI> m_ui;
    RecordSet<VEXO_NET_DVR_ZONEANDDST> m_rule;
};
