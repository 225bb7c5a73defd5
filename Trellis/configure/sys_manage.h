// The "Configuration Recover" page: the recorder's whole configuration to a file, from a file, or back to the
// factory's.
#pragma once

#include <memory>

#include "cfgPage.h"

class Ui_SysManage_UI;

/// Each button acts at once; Save has nothing to send.
class SysManage : public cfgPage {
    Q_OBJECT

public:
    explicit SysManage(QWidget* parent);
    ~SysManage() override;

    int getInfo() override;

private slots:
    void click_Export();
    void click_Inport();
    void click_Default();

private:
    /// After a change to the whole configuration: offers the restart, or tells the operator that it failed.
    void conclude(bool changed);

    std::unique_ptr<Ui_SysManage_UI> m_ui;
};
