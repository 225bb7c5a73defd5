// The dialog of the device page that lists the recorder's camera protocols. It is made once, given fresh data with
// `SetParam()` before every run, and ends with the result 0.
#pragma once

#include <QList>

#include "trellis/records/protocols.h"
#include "vexowidget.h"

class CSys_D;
class QCheckBox;

/// Lists the IP-camera protocols that the recorder speaks. Nothing that is ticked here is sent.
class CDeviceProtocol : public VexoWidget {
    Q_OBJECT

public:
    explicit CDeviceProtocol(QWidget* parent);

    /// Reads the list, which stays empty when that fails.
    void SetParam(CSys_D* sys);

private slots:
    void CheckBox_clicked();
    void OK_clicked();
    void Cancel_clicked();

private:
    QList<QCheckBox*> m_boxes;
    VEXO_NET_DVR_IPC_PROTO_LIST m_protocols{};
    QCheckBox* m_plugAndPlay;
};
