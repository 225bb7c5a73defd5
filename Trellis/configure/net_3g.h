// The network page's "3G" dialog: which modem the recorder has, what it dials and when.
#pragma once

#include <memory>

#include "bindings.h"
#include "trellis/records/network.h"
#include "vexowidget.h"

class CSys_D;
class Ui_CNet3G_UI;

class CNet3G : public VexoWidget {
    Q_OBJECT

public:
    explicit CNet3G(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~CNet3G() override;

    /// Shows a copy of the record, which "OK" writes back, and asks the recorder for its modem types. Call it before
    /// each opening.
    void SetParam(VEXO_NET_DVR_3G_CFG* record, CSys_D* system);

private slots:
    void OK_clicked();
    void Cancel_clicked();
    void closeEvent(QCloseEvent* event) override;
    void DeviceIndexChanged(int index);

private:
    void listModems(int userId);

    std::unique_ptr<Ui_CNet3G_UI> m_ui;
    VEXO_NET_DVR_3G_CFG* m_target = nullptr;
    VEXO_NET_DVR_3G_CFG m_copy{};
    VEXO_NET_DVR_3GDEVICE_CFG m_modems{};
    int m_modemIndex = -1;  ///< -1 while the record names a modem that the list lacks.
    Bindings m_controls{this};
};
