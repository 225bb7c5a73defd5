#include "ch_dlgSensor.h"

#include "recordPage.h"
#include "rowStates.h"
#include "trellis.h"
#include "trellis/sdk/config.h"
#include "trellis/sdk/fixed.h"
#include "trellis/sdk/picture.h"
#include "uiLog.h"
#include "ui_Dlg_Sensor.h"
#include "vexoMessageBox.h"

namespace {

constexpr QSize kSensorDialogSize(600, 500);
constexpr int kBlinkMilliseconds = 1000;
constexpr int kAutomaticDayMode = 1;
constexpr int kMaxSwitchingDelay = 30;
constexpr int kMaxLevel = 255;
constexpr int kMaxNoiseReduction = 100;
constexpr int kRestartCamera = 111;

/// For shutter modes 1 to 19.
constexpr const char* kShutterSpeeds[] = {"1/30(1/25)", "1/60(1/50)", "Flicker", "1/250", "1/500", "1/1000", "1/2000",
                                          "1/5000",     "1/10000",    "1/50000", "x2",    "x4",    "x6",     "x8",
                                          "x10",        "x15",        "x20",     "x25",   "x30"};

const char* sensorName(uint8_t type) {
    constexpr const char* kNames[] = {"NONE", "TRS100", "TRS130", "TRS200", "TRS500"};
    return type < std::size(kNames) ? kNames[type] : "unknown";
}

}  // namespace

DlgSensor::DlgSensor(QWidget* parent) : VexoWidget(parent), m_ui(std::make_unique<Ui_Dlg_Sensor>()) {
    m_ui->setupUi(contentWidget());
    setFixedSize(kSensorDialogSize);
    setWindowTitle(contentWidget()->windowTitle());

    m_ui->cmbShutter->addItem(tr("Auto"));
    for (const char* speed : kShutterSpeeds) {
        m_ui->cmbShutter->addItem(speed);
    }

    connect(m_ui->btnIris, &QPushButton::clicked, this, &DlgSensor::Iris_clicked);
    connect(m_ui->btnBad, &QPushButton::clicked, this, &DlgSensor::Bad_clicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &DlgSensor::Cancel_clicked);
    connect(m_ui->btnReboot, &QPushButton::clicked, this, &DlgSensor::Reboot_clicked);
    m_controls.action(m_ui->btnOK, this, &DlgSensor::OK_clicked);
    m_ui->btnReboot->hide();
    m_blinkTimer.start(kBlinkMilliseconds, Qt::CoarseTimer, this);
}

DlgSensor::~DlgSensor() = default;

int DlgSensor::deviceChannel() const {
    return m_device->deviceChannel(m_channel);
}

void DlgSensor::setParam(CSys_D* device, int channel) {
    m_device = device;
    m_channel = channel;
    uint32_t returned = 0;
    m_isRead = U7_NET_DVR_GetDVRConfig(device->m_userId, U7_NET_DVR_GET_SENSORCFG, deviceChannel(), &m_sensor,
                                       sizeof m_sensor, &returned);

    offerDayAndNight();
    offerLists();
    offerLevel(m_ui->label_13, m_ui->chkSharpness, m_sensor.SPMode, m_ui->editSharpness, m_sensor.SPLevel, kMaxLevel);
    offerLevel(m_ui->label_14, m_ui->chk3DNR, m_sensor.L3DNRMode, m_ui->edit3DNR, m_sensor.L3DNRLevel,
               kMaxNoiseReduction);
    m_controls.refresh();

    if (m_isRead) {
        offerTypeAndFunctions();
    } else {
        UI_LOG_ERROR("U7_DVR_GET_SENSOR_CFG \n");
        QVexoMessageBox::information(parentWidget(), tr("error"), tr("Get parameter error"));
    }
}

void DlgSensor::offerDayAndNight() {
    m_ui->groupBox_day->setVisible(m_sensor.DNMode >= 0);
    m_controls.listIndex(m_ui->cmbDayMode, m_sensor.DNMode).storedBy(this, &DlgSensor::DayModeChanged);

    const auto isAutomatic = [this] { return m_sensor.DNMode == kAutomaticDayMode; };
    m_controls.clampedNumber(m_ui->editDayDelay, m_sensor.Delay, 0, kMaxSwitchingDelay).enabledIf(isAutomatic);
    m_controls.clampedNumber(m_ui->editDayMax, m_sensor.N2DT, 0, kMaxLevel).enabledIf(isAutomatic);
    m_controls.clampedNumber(m_ui->editNightMax, m_sensor.D2NT, 0, kMaxLevel).enabledIf(isAutomatic);
}

void DlgSensor::offerLists() {
    const struct {
        QLabel* label;
        QComboBox* list;
        int32_t& mode;
    } rows[] = {
        {m_ui->label_8, m_ui->cmbPicQuality, m_sensor.PQMode},
        {m_ui->label_5, m_ui->cmbMinor, m_sensor.MMode},
        {m_ui->label_7, m_ui->cmbAntiflicker, m_sensor.AMode},
        {m_ui->label_9, m_ui->cmbWBMode, m_sensor.WBMode},
        {m_ui->label_10, m_ui->cmbBacklight, m_sensor.BLMode},
        {m_ui->label_15, m_ui->cmb3DNRTfode, m_sensor.L3DNRTFode},
        {m_ui->label_16, m_ui->cmbWDMode, m_sensor.WDMode},
        {m_ui->label_6, m_ui->cmblGain, m_sensor.GMode},
        {m_ui->label_11, m_ui->cmbShutter, m_sensor.SMode},
        {m_ui->label_12, m_ui->cmbIris, m_sensor.IRISMode},
        {m_ui->label_17, m_ui->cmbGamma, m_sensor.GammaMode},
        {m_ui->label_18, m_ui->cmbAntiflickerFreq, m_sensor.AntiflickerFreqMode},
    };
    for (const auto& row : rows) {
        if (row.mode < 0) {
            withdrawWidgets({row.label, row.list});
        } else {
            m_controls.listIndex(row.list, row.mode);
        }
    }
    if (m_sensor.AutoSetting == VEXO_SENSOR_NOT_REPORTED) {
        withdrawWidgets({m_ui->label_21, m_ui->cmbMdiAutoCfg});
    } else {
        m_controls.listIndex(m_ui->cmbMdiAutoCfg, m_sensor.AutoSetting);
    }
    m_ui->groupBox_light->setVisible(m_sensor.GMode >= 0 || m_sensor.SMode >= 0);
    m_ui->groupBox_gama->setVisible(m_sensor.GammaMode >= 0 || m_sensor.AntiflickerFreqMode >= 0);
}

void DlgSensor::offerLevel(QLabel* label, QCheckBox* box, int32_t& mode, QLineEdit* edit, int32_t& level,
                           int maxLevel) {
    if (mode < 0) {
        withdrawWidgets({label, box, edit});
    } else {
        m_controls.check(box, mode);
        m_controls.clampedNumber(edit, level, 0, maxLevel);
    }
}

void DlgSensor::offerTypeAndFunctions() {
    if (m_sensor.SensorType == VEXO_SENSOR_NOT_REPORTED) {
        withdrawWidgets({m_ui->label_20, m_ui->label_type});
    } else {
        m_ui->label_type->setText(sensorName(m_sensor.SensorType));
    }

    const auto offers = [this](int function) {
        return (m_sensor.FunctionFlags & (function | VEXO_SENSOR_OFFERS_ALL)) != 0;
    };
    m_ui->groupBox_bad->setVisible(offers(VEXO_SENSOR_OFFERS_ALL));
    m_ui->btnReboot->setVisible(offers(VEXO_SENSOR_OFFERS_RESTART));
    if (!offers(VEXO_SENSOR_OFFERS_IRIS_CORRECTION)) {
        withdrawWidgets({m_ui->label_19, m_ui->btnIris});
    }
}

void DlgSensor::timerEvent(QTimerEvent*) {
    static bool s_isBlack = false;
    if (m_sensor.SensorType != 0) {
        s_isBlack = !s_isBlack;
        m_ui->label_type->setStyleSheet(s_isBlack ? "color: rgb(0,0,0)" : "color: rgb(255,255,255)");
    }
}

void DlgSensor::DayModeChanged(int index) {
    m_sensor.DNMode = index;
}

void DlgSensor::Iris_clicked() {
    if (!U7_NET_DVR_SensorIrisCal(m_device->m_userId, deviceChannel())) {
        UI_LOG_ERROR("SensorIrisCal\n");
    }
}

void DlgSensor::Bad_clicked() {
    const WaitCursor waiting;
    int32_t badPixels = 0;
    int32_t stopThreshold = 0;
    if (!U7_NET_DVR_SensorBadPixelDetect(m_device->m_userId, deviceChannel(), &badPixels, &stopThreshold)) {
        UI_LOG_ERROR("SensorBadPixelDetect\n");
        return;
    }
    m_ui->labBad->setText(tr("Bad Pixels") + ":" + QString::number(badPixels) + " , " + tr("Stop Threshold") + ":" +
                          QString::number(stopThreshold));
}

void DlgSensor::OK_clicked() {
    if (U7_NET_DVR_SetDVRConfig(m_device->m_userId, U7_NET_DVR_SET_SENSORCFG, deviceChannel(), &m_sensor,
                                sizeof m_sensor)) {
        done(0);
    } else {
        QVexoMessageBox::information(this, tr("error"), tr("Save parameter error"));
    }
}

void DlgSensor::Cancel_clicked() {
    done(0);
}

void DlgSensor::Reboot_clicked() {
    if (QVexoMessageBox::confirm(this, tr("Warning"), tr("are you sure to restart the camera?"))) {
        U7_NET_DVR_ControlV2(m_device->m_userId, kRestartCamera, m_device->deviceChannel(0), m_channel, 0, 0, 0, 0, 0,
                             0);
    }
}

#include "moc_ch_dlgSensor.cpp"
