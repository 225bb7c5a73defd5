// The "System Info" page: the versions in the record that the device page reads.
#pragma once

#include <memory>

#include "cfgPage.h"

class CDevice;
class Ui_CDevSystem_UI;

class CDevSystem : public cfgPage {
    Q_OBJECT

public:
    /// `device` is not owned, and lives as long as this page.
    CDevSystem(QWidget* parent, CDevice* device);
    ~CDevSystem() override;

    int getInfo() override;

private:
    void applyGating();

    std::unique_ptr<Ui_CDevSystem_UI> m_ui;
    CDevice* m_device;
};
