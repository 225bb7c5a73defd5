// The "Device Info" page: what the recorder is, and its few device-wide settings.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/device.h"
#include "trellis/records/picture.h"

class CDeviceProtocol;
class CDeviceTime;
class CQRCodeWidget;
class Ui_CDeviceClass;

class CDevice : public RecordPage {
    Q_OBJECT

public:
    explicit CDevice(QWidget* parent);
    ~CDevice() override;

    /// The working copy of the device record; all zero until `getInfo()` has succeeded.
    const VEXO_NET_DVR_DEVICECFG_V2& record() { return *m_device; }

public slots:
    void setProtocol();
    void setTime();
    void onChkRecycleHour(bool on);
    void onQRCode();

private:
    void bindSettings();
    void bindReadouts();
    bool readItem(int index) override;
    bool sendChanges() override;
    void applyGating() override;

    std::unique_ptr<Ui_CDeviceClass> m_ui;
    RecordSet<VEXO_NET_DVR_DEVICECFG_V2> m_device;
    RecordSet<VEXO_NET_DVR_VIDEOFORMAT> m_format;
    CDeviceProtocol* m_protocolDialog;
    CQRCodeWidget* m_qrCodeDialog;
    CDeviceTime* m_timeDialog;
    bool m_awaitsHours = false;  ///< The record-time limit was switched on, and may still lack its hours.
    bool m_restartDue = false;   ///< A change that needs a restart was sent, and the operator has not been asked yet.
};
