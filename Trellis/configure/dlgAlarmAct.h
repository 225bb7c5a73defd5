// The dialog in which the alarm and detection pages edit what the recorder does when an alarm goes off.
#pragma once

#include <memory>
#include <vector>

#include "numberedBoxes.h"
#include "trellis/records/alarm.h"
#include "vexowidget.h"

class CSys_D;
class Ui_DlgAlarmAct_UI;

/// The caller's records change only on "OK", and only where the operator changed a control. `exec()` returns 0 however
/// it ends.
class DlgAlarmAct : public VexoWidget {
    Q_OBJECT

public:
    explicit DlgAlarmAct(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~DlgAlarmAct() override;

    /// Call it once, before the dialog runs. `recordChannels` holds a flag for each of 64 channels; without it the
    /// dialog offers no recording, and without `alarmInput` no PTZ linkage.
    void setParam(VEXO_NET_DVR_HANDLEEXCEPTION* handle, unsigned char* recordChannels, CSys_D* device,
                  VEXO_NET_DVR_ALARMINCFG_V2* alarmInput);

private slots:
    void OK_clicked();
    void Cancel_clicked();
    void CheckEnableAlarm_clicked();
    void CheckBox_clicked();
    void CheckBoxAll_clicked();
    // These three return 0, or -1 when there is nothing to apply the index to.
    int ChIndexChanged(int index);
    int PtzTypeChanged(int type);
    int PtzIndexChanged(int index);

private:
    struct ActionBox {
        QCheckBox* box;
        uint32_t bit;
    };

    void offerOutputs(const CSys_D& device);
    void offerRecording(int channels);
    void offerPtz(int channels);
    void showPtz();

    std::unique_ptr<Ui_DlgAlarmAct_UI> m_ui;
    std::vector<ActionBox> m_actions;
    NumberedBoxes m_outputs;
    NumberedBoxes m_recorded;

    VEXO_NET_DVR_HANDLEEXCEPTION* m_handle = nullptr;
    unsigned char* m_recordChannels = nullptr;
    VEXO_NET_DVR_ALARMINCFG_V2* m_alarmInput = nullptr;

    VEXO_NET_DVR_ALARMINCFG_V2 m_ptzCopy{};  ///< Takes the PTZ choices until "OK".
    int m_ptzChannel = -1;
};
