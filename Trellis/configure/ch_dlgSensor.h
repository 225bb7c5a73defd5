// The dialog in which the operator sets a camera's image sensor.
#pragma once

#include <QBasicTimer>
#include <memory>

#include "bindings.h"
#include "trellis/records/device.h"
#include "vexowidget.h"

class CSys_D;
class QCheckBox;
class QLabel;
class QLineEdit;
class Ui_Dlg_Sensor;

/// A camera's image sensor. Its record alone decides which rows and actions are offered, and "OK" sends it at once.
class DlgSensor : public VexoWidget {
    Q_OBJECT

public:
    explicit DlgSensor(QWidget* parent);
    ~DlgSensor() override;

    /// Reads and shows the record of a channel, counted from 0; call it once. When that fails the operator is told,
    /// and nothing can be edited or sent.
    void setParam(CSys_D* device, int channel);

protected:
    /// Makes the sensor's type blink.
    void timerEvent(QTimerEvent* event) override;

private slots:
    void DayModeChanged(int index);
    void Iris_clicked();
    void Bad_clicked();
    void OK_clicked();
    void Cancel_clicked();
    void Reboot_clicked();

private:
    /// Each binds the rows that the camera has, and withdraws the others.
    void offerDayAndNight();
    void offerLists();
    void offerLevel(QLabel* label, QCheckBox* box, int32_t& mode, QLineEdit* edit, int32_t& level, int maxLevel);
    void offerTypeAndFunctions();

    int deviceChannel() const;

    std::unique_ptr<Ui_Dlg_Sensor> m_ui;
    QBasicTimer m_blinkTimer;
    VEXO_NET_DVR_SENSORCFG m_sensor{};
    bool m_isRead = false;
    int m_channel = 0;
    CSys_D* m_device = nullptr;
    Bindings m_controls{this, [this] { return m_isRead; }};
};
