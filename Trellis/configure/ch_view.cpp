#include "ch_view.h"

#include <algorithm>

#include "ch_dlgOSDSet.h"
#include "ch_videoeffectset.h"
#include "rowStates.h"
#include "trellis.h"
#include "trellis/sdk/config.h"
#include "trellis/sdk/device.h"
#include "trellis/sdk/fixed.h"
#include "trellis/sdk/picture.h"
#include "uiLog.h"
#include "ui_Dlg_Sensor.h"
#include "ui_ch_view.h"
#include "vexoMessageBox.h"

namespace {

using Name = VEXO_NET_DVR_CHANNAME;
using Overlays = VEXO_NET_DVR_OSDCFG;

/// In the loaded set, a bit for each channel's local name follows the channels' own bits.
constexpr int kFirstNameBit = VEXO_MAX_CHANNELS_V2;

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

CChView::CChView(QWidget* parent)
    : ChannelPage(parent),
      m_ui(std::make_unique<Ui_CChView_UI>()),
      m_names(*this, U7_NET_DVR_GET_CHANNAME, U7_NET_DVR_SET_CHANNAME, Addressing::channels()),
      m_overlays(*this, U7_NET_DVR_GET_OSDCFG, U7_NET_DVR_SET_OSDCFG, Addressing::channels()),
      m_colours(*this, U7_NET_DVR_GET_COLOR, U7_NET_DVR_SET_COLOR, Addressing::channels()),
      m_nameControls(this, [this] { return m_names.isLoaded(m_current); }) {
    m_ui->setupUi(this);
    m_baLoaded.resize(kFirstNameBit + VEXO_MAX_CHANNELS_V2);
    withdrawWidgets({m_ui->label_29, m_ui->comboOSDAttrib, m_ui->checkDispWeek});

    // Connected first, so that a name being typed goes to the channel that is being left.
    connect(m_ui->comboChannelNo, qOverload<int>(&QComboBox::currentIndexChanged), &m_nameControls, &Bindings::commit);
    setUpChannels(m_ui->comboChannelNo, nullptr);
    bindLocalName();
    bindPicture();
}

CChView::~CChView() = default;

void CChView::clearLoaded() {
    ChannelPage::clearLoaded();
    m_overlaysToRepeat.reset();
    m_coloursToRepeat.reset();
}

void CChView::bindLocalName() {
    m_nameControls.check(m_ui->checkboShowChName_Local, m_names.field(&Name::ShowLocal))
        .storedBy(this, &CChView::clickCheckShowChNameLocal);
    m_nameControls.text(m_ui->editChName_Local, m_names.field(&Name::LocalName))
        .storedBy(this, &CChView::changeChNameLocal);
    m_nameControls.enabledBy(m_ui->checkboShowChName_Local, {m_ui->editChName_Local});
    m_nameControls.refresh();
}

void CChView::bindPicture() {
    m_controls.check(m_ui->checkboShowChanName, m_overlays.field(&Overlays::ShowName))
        .storedBy(this, &CChView::clickCheckShowChanName);
    m_controls.text(m_ui->editChannelName, m_overlays.field(&Overlays::OsdName)).storedBy(this, &CChView::changeChName);
    m_controls.enabledBy(m_ui->checkboShowChanName, {m_ui->editChannelName});

    const auto attribute = [this](VEXO_OSD_ATTRIB index) {
        return [this, index]() -> uint8_t& { return m_overlays->OsdAttrib[index]; };
    };
    m_controls.check(m_ui->checkShowOsd, m_overlays.field(&Overlays::ShowOsd)).storedBy(this, &CChView::clickCheckOSD);
    m_controls.listIndex(m_ui->comboHourOsdType, attribute(VEXO_OSD_HOUR_FORMAT))
        .storedBy(this, &CChView::HourOsdTypeChanged);
    m_controls.listIndex(m_ui->comboOSDType, attribute(VEXO_OSD_DATE_FORMAT)).storedBy(this, &CChView::OSDTypeChanged);
    m_controls.enabledBy(m_ui->checkShowOsd, {m_ui->comboHourOsdType, m_ui->comboOSDType});

    m_controls.action(m_ui->btnOSDSet, this, &CChView::ClickOSDSet);
    m_controls.action(m_ui->pBtnVideoEffect, this, &CChView::VideoEffectSet);
    m_controls.action(m_ui->btnSensor, this, &CChView::SensorSet).enabledIf([this] {
        return m_sensors.test(m_current);
    });
    m_controls.action(m_ui->btnCopy, this, &CChView::ClickCopy);
}

void CChView::applyGating() {
    applyRowStates(*m_poSys_D, VEXO_ABILITY_GUI_CHANNEL, Entries::kEvery,
                   {
                       {&Ability::Res4, 0, {m_ui->label_2, m_ui->comboChannelNo}},
                       {&Ability::Res4, 2, {m_ui->checkboShowChName_Local}},
                       {&Ability::Res4, 4, {m_ui->label_5, m_ui->editChName_Local}},
                       {&Ability::Res4, 6, {m_ui->checkboShowChanName}},
                       {&Ability::Res4, 8, {m_ui->label, m_ui->editChannelName}},
                       {&Ability::Res4, 10, {m_ui->checkShowOsd}},
                       {&Ability::Res4, 12, {m_ui->label_21, m_ui->comboHourOsdType}},
                       {&Ability::Res4, 14, {m_ui->label_30, m_ui->comboOSDType}},
                       {&Ability::Res4, 16, {m_ui->label_31, m_ui->btnOSDSet}},
                       {&Ability::Res4, 18, {m_ui->label_3, m_ui->pBtnVideoEffect}},
                       {&Ability::Res2, 0, {m_ui->label_4, m_ui->btnSensor}},
                   });
}

bool CChView::readItem(int channel) {
    const bool complete = ChannelPage::readItem(channel);
    m_baLoaded.setBit(kFirstNameBit + channel, m_names.isLoaded(channel));
    m_sensors.set(channel, complete && hasSensor(channel));
    return complete;
}

bool CChView::hasSensor(int channel) const {
    VEXO_NET_DVR_SUPPORT_QUERY query{};
    query.dwStartChannel = m_poSys_D->deviceChannel(channel);
    query.dwChannelCount = 1;
    Ability answer{};
    if (!U7_NET_DVR_GetDeviceAbility(m_poSys_D->m_userId, VEXO_ABILITY_SENSOR, &query, sizeof query, &answer,
                                     sizeof answer)) {
        UI_LOG_ERROR("ABILITY_SENSOR\n");
        return false;
    }
    return true;
}

bool CChView::sendChanges() {
    if (!m_nameControls.commit()) {
        return false;
    }
    // What a dialog has sent goes out once more, even where an undo has made it look unchanged: sets are not
    // acknowledged, so the recorder may not have it.
    const auto saveOrRepeat = [](RecordStore& records, std::bitset<VEXO_MAX_CHANNELS_V2>& repeat, int channel) {
        if (!(repeat.test(channel) ? records.send(channel) : records.save(channel))) {
            return false;
        }
        repeat.reset(channel);
        return true;
    };
    bool sent = m_names.saveAll();
    for (int channel = 0; sent && channel < itemCount(); ++channel) {
        sent = saveOrRepeat(m_overlays, m_overlaysToRepeat, channel) &&
               saveOrRepeat(m_colours, m_coloursToRepeat, channel);
    }
    return sent || reportSendFailure();
}

void CChView::prepareItem(int) {
    m_nameControls.refresh();
}

void CChView::itemUnreadable() {
    m_ui->checkboShowChName_Local->setChecked(false);
    m_ui->editChName_Local->clear();
    m_nameControls.refresh();
}

void CChView::ClickCopy() {
    const std::vector<int> targets = askForTargets(itemCount());
    const WaitCursor waiting;
    for (const int target : targets) {
        getInfoCh(target);
        copyItemTo(target);
    }
}

void CChView::copyItemTo(int target) {
    if (m_names.isLoaded(target)) {
        m_names[target].ShowLocal = m_names->ShowLocal;
    }
    if (m_baLoaded.testBit(target)) {
        Overlays copy = *m_overlays;
        std::copy_n(m_overlays[target].OsdName, sizeof copy.OsdName, copy.OsdName);  // the target keeps its name
        m_overlays[target] = copy;
        m_colours.copy(m_current, target);
    }
}

void CChView::clickCheckShowChanName(bool on) {
    m_overlays->ShowName = on;
}

void CChView::clickCheckShowChNameLocal(bool on) {
    m_names->ShowLocal = on;
}

void CChView::changeChName() {
    storeLocalText(m_overlays->OsdName, m_ui->editChannelName->text());
}

void CChView::changeChNameLocal() {
    storeLocalText(m_names->LocalName, m_ui->editChName_Local->text());
}

void CChView::clickCheckOSD(bool on) {
    m_overlays->ShowOsd = on;
}

void CChView::HourOsdTypeChanged(int index) {
    m_overlays->OsdAttrib[VEXO_OSD_HOUR_FORMAT] = index;
}

void CChView::OSDTypeChanged(int index) {
    m_overlays->OsdAttrib[VEXO_OSD_DATE_FORMAT] = index;
}

void CChView::ClickOSDSet() {
    DlgOSDSet dialog(this);
    connect(&dialog, &DlgOSDSet::recordSent, this, [this] { m_overlaysToRepeat.set(m_current); });
    dialog.setModal(true);
    dialog.showMaximized();
    dialog.SetCFG(&*m_overlays, m_current, m_poSys_D);
    dialog.exec();
}

void CChView::VideoEffectSet() {
    ch_VideoEffectSet dialog(this, m_poSys_D, m_current, &*m_colours);
    connect(&dialog, &ch_VideoEffectSet::recordSent, this, [this] { m_coloursToRepeat.set(m_current); });
    dialog.exec();
}

void CChView::SensorSet() {
    DlgSensor dialog(this);
    dialog.setParam(m_poSys_D, m_current);
    dialog.exec();
}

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

#include "moc_ch_view.cpp"
