/*
 * Shows and edits a recorder's device-wide settings by binding widgets to the working copies of
 * two records, the device record and the video format. Reading fills both copies, the bound
 * controls show and alter them, and saving goes through the base page, after which this page
 * decides whether a restart must be offered. The record-time limit has no flag of its own in the
 * record, so a page member covers the time between ticking its box and entering the hours.
 */
#include "device.h"

#include <limits>
#include <utility>

#include "Tool.h"
#include "dev_protocol.h"
#include "dev_qrCode.h"
#include "dev_time.h"
#include "rowStates.h"
#include "trellis.h"
#include "trellis/commands.h"
#include "ui_device.h"

namespace {

using Device = VEXO_NET_DVR_DEVICECFG_V2;

constexpr uint32_t kChannelArgument = 1;
constexpr int kLargestDeviceId = 255;

}  // namespace

// The dialogs are children of the page, which therefore deletes them. `setupUi()` has to run
// before the two bind methods, because they take the widgets it makes.
CDevice::CDevice(QWidget* parent)
    : RecordPage(parent),
      m_ui(std::make_unique<Ui_CDeviceClass>()),
      m_device(*this, U7_NET_DVR_GET_DEVICECFG_V2, U7_NET_DVR_SET_DEVICECFG_V2, Addressing::fixed(kChannelArgument)),
      // The video format is asked for by channel: that of the first one stands for the recorder.
      m_format(*this, U7_NET_DVR_GET_VIDEOFORMAT, U7_NET_DVR_SET_VIDEOFORMAT, Addressing::channels()),
      m_protocolDialog(new CDeviceProtocol(this)),
      m_qrCodeDialog(new CQRCodeWidget(this)),
      m_timeDialog(new CDeviceTime(this)) {
    m_ui->setupUi(this);
    bindSettings();
    bindReadouts();
    connect(m_ui->btnQRCode, &QPushButton::clicked, this, &CDevice::onQRCode);
    connect(m_ui->btnProtocolSet, &QPushButton::clicked, this, &CDevice::setProtocol);
    connect(m_ui->btnTimeSet, &QPushButton::clicked, this, &CDevice::setTime);
}

// Defined here because the header only declares `Ui_CDeviceClass`, and `unique_ptr` needs the
// whole type to delete it.
CDevice::~CDevice() = default;

void CDevice::bindSettings() {
    // The bindings keep referring to this record after the method has returned, so it must stay at
    // the same address for as long as the page lives.
    Device& device = *m_device;
    m_controls.text(m_ui->editDeviceName, wholeWidth(device.szDeviceName));
    m_controls.number(
        m_ui->editYKQID,
        {[&device] { return static_cast<int32_t>(device.dwDeviceID); }, NumberField(device.dwDeviceID).set}, 1,
        kLargestDeviceId);
    m_controls.listIndex(m_ui->comboRecyle, device.byRecycleRecord);
    // Zero hours means no limit. With 0 stored, ticking the box sets only `m_awaitsHours`, which
    // keeps it ticked until, say, 48 is entered. The setter is empty because `onChkRecycleHour()`
    // does the storing.
    m_controls.check(m_ui->chkRecycleHour, {[this] { return m_awaitsHours || m_device->wRecycleHours != 0; }, {}})
        .storedBy(this, &CDevice::onChkRecycleHour);
    // Starts at 1, because 0 would switch the limit off.
    m_controls.number(m_ui->editRecycleHour, device.wRecycleHours, 1, std::numeric_limits<uint16_t>::max());
    m_controls.enabledBy(m_ui->chkRecycleHour, {m_ui->editRecycleHour});
    m_controls.check(m_ui->chkAuxRecord, device.byEnableAuxRecord, 1, 0);
    m_controls.listIndex(m_ui->comboVideoFormat, m_format->dwVideoFormat, VEXO_VIDEO_FORMAT_NTSC);
}

void CDevice::bindReadouts() {
    m_controls.readout(m_ui->editDeviceSerialNO, [this] { return latin1(m_device->szSerialNumber).get(); });
    const std::pair<QLineEdit*, uint8_t Device::*> numbers[] = {
        {m_ui->editDeviceType, &Device::byDeviceType},     {m_ui->editChannelNum, &Device::byChannelCount},
        {m_ui->editHDNum, &Device::byDiskCount},           {m_ui->editAlarmInNum, &Device::byAlarmInCount},
        {m_ui->editAlarmOutNum, &Device::byAlarmOutCount},
    };
    for (const auto& [edit, member] : numbers) {
        // The lambda holds its own accessor, since the `numbers` array is gone once this method
        // returns.
        m_controls.readout(edit, [number = m_device.field(member)] { return QString::number(number()); });
    }
}

bool CDevice::readItem(int) {
    // A fresh read shows the limit as the recorder has it, so a tick that was still waiting for
    // hours is dropped.
    m_awaitsHours = false;
    m_format.forget();  // It may have been read in an attempt that got no device record.
    // The device record is asked for only once the video format has been read.
    return m_format.load() && m_device.load();
}

bool CDevice::sendChanges() {
    // Compared before sending, because a record that has gone out no longer differs from the
    // stored one.
    const bool needsRestart = m_device->dwDeviceID != m_device.stored().dwDeviceID ||
                              m_device->byEnableAuxRecord != m_device.stored().byEnableAuxRecord;
    const bool sent = RecordPage::sendChanges();
    // The device record may have gone out even though the video format then failed.
    m_restartDue = m_restartDue || (needsRestart && !m_device.isChanged());
    // A limit that was switched on and given no hours is off on the recorder, and so it is shown.
    if (m_awaitsHours && m_device->wRecycleHours == 0 && !m_device.isChanged()) {
        m_awaitsHours = false;
        m_controls.refresh();
    }
    // The flag is cleared only when everything was sent. If the device ID goes out but the video
    // format fails, the question waits for the next save that succeeds, and is then asked once.
    if (sent && std::exchange(m_restartDue, false)) {
        Tool::AskForReboot();
    }
    return sent;
}

void CDevice::applyGating() {
    const Ui_CDeviceClass& ui = *m_ui;
    applyRowStates(*m_poSys_D, VEXO_ABILITY_GUI_DEVICE, Entries::kFirst,
                   {
                       {&Ability::Res2, 0, {ui.label_8, ui.editDeviceName}},
                       {&Ability::Res2, 2, {ui.label_25, ui.editYKQID}},
                       {&Ability::Res2, 4, {ui.label_11, ui.comboRecyle}},
                       {&Ability::Res2, 6, {ui.label_13, ui.editRecycleHour, ui.chkRecycleHour}},
                       {&Ability::Res2, 8, {ui.label_kbdType, ui.comboKbdType, ui.checkBoxKbEnable}},
                       {&Ability::Res2, 10, {ui.label_15, ui.comboBoxRS485}},
                       {&Ability::Res2, 12, {ui.label_12, ui.editDeviceSerialNO, ui.btnQRCode}},
                       {&Ability::Res2, 14, {ui.label_9, ui.editChannelNum}},
                       {&Ability::Res2, 16, {ui.label_10, ui.editAlarmInNum}},
                       {&Ability::Res2, 18, {ui.label_24, ui.editAlarmOutNum}},
                       {&Ability::Res2, 20, {ui.label_23, ui.editHDNum}},
                       {&Ability::Res2, 22, {ui.label_4, ui.comboVideoFormat}},
                       {&Ability::Res2, 24, {ui.label_5, ui.comboMode}},
                       {&Ability::Res2, 26, {ui.label_ProtocolSeet, ui.btnProtocolSet}},
                       {&Ability::Res3, 0, {ui.label_Audio, ui.comboAudio}},
                       {&Ability::Res3, 2, {ui.label_AuxRecord, ui.chkAuxRecord}},
                   });
    applyRowStates(*m_poSys_D, VEXO_ABILITY_GUI_OTHER, Entries::kEvery,
                   {{&Ability::Res3, 2, {ui.label_7, ui.sbAutoLogout, ui.label_14}}});
    // Comes after the ability entries, so that this test has the last word on the auto-logout row.
    if (m_poSys_D->m_customGui == 0) {
        withdrawWidgets({ui.label_7, ui.sbAutoLogout, ui.label_14});
    }
}

// Ticking leaves the record as it is, so that alone is no change to send. Unticking discards the
// hours: 48 becomes 0, and ticking again does not bring 48 back.
void CDevice::onChkRecycleHour(bool on) {
    m_awaitsHours = on;
    if (!on) {
        m_device->wRecycleHours = 0;
    }
}

void CDevice::setProtocol() {
    m_protocolDialog->SetParam(m_poSys_D);
    m_protocolDialog->exec();
}

void CDevice::setTime() {
    m_timeDialog->SetParam(m_poSys_D);
    m_timeDialog->exec();
}

void CDevice::onQRCode() {
    // Hands over a pointer into the working copy, not a separate string.
    m_qrCodeDialog->SetParam(m_device->szSerialNumber);
    m_qrCodeDialog->exec();
}

#include "moc_device.cpp"
