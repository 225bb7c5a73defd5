// The "Display Setting" page: a channel's names, the date drawn into its picture, and the ways to its colour and to its
// camera's sensor.
#pragma once

#include <QBasicTimer>
#include <bitset>
#include <memory>

#include "recordPage.h"
#include "trellis/records/device.h"
#include "trellis/records/picture.h"
#include "vexowidget.h"

class QCheckBox;
class QLabel;
class Ui_CChView_UI;
class Ui_Dlg_Sensor;

/// A channel's local name is read first, and can be edited even when its other records cannot be read.
class CChView : public ChannelPage {
    Q_OBJECT

public:
    explicit CChView(QWidget* parent);
    ~CChView() override;

    void clearLoaded() override;

private slots:
    void clickCheckShowChanName(bool on);
    void clickCheckShowChNameLocal(bool on);
    void changeChName();
    void changeChNameLocal();
    void clickCheckOSD(bool on);
    void HourOsdTypeChanged(int index);
    void OSDTypeChanged(int index);
    void ClickOSDSet();
    void VideoEffectSet();
    void SensorSet();
    /// Copies all but the two names themselves, as far as each target can be read.
    void ClickCopy();

private:
    void bindLocalName();
    void bindPicture();

    bool readItem(int channel) override;
    bool sendChanges() override;
    void prepareItem(int channel) override;
    void itemUnreadable() override;
    void copyItemTo(int target) override;
    void applyGating() override;

    bool hasSensor(int channel) const;

    std::unique_ptr<Ui_CChView_UI> m_ui;
    RecordSet<VEXO_NET_DVR_CHANNAME> m_names;
    RecordSet<VEXO_NET_DVR_OSDCFG> m_overlays;
    RecordSet<VEXO_NET_DVR_COLOR> m_colours;
    std::bitset<VEXO_MAX_CHANNELS_V2> m_sensors;
    /// Channels whose record a dialog has sent, which Save sends again.
    std::bitset<VEXO_MAX_CHANNELS_V2> m_overlaysToRepeat;
    std::bitset<VEXO_MAX_CHANNELS_V2> m_coloursToRepeat;
    Bindings m_nameControls;
};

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
