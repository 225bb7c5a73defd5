// The "Exception" page: what the recorder does about troubles of its own, such as a full disk.
#pragma once

#include <memory>

#include "recordPage.h"
#include "trellis/records/device.h"

class QCheckBox;
class Ui_AlarmException_UI;

class CAlarmException : public RecordPage {
    Q_OBJECT

public:
    explicit CAlarmException(QWidget* parent);
    ~CAlarmException() override;

private slots:
    void CheckBox_clicked();
    void CheckBoxAll_clicked(bool on);
    void ClickInvokeAlarmOut(bool on) { setAction(VEXO_HANDLE_OUTPUTS, on); }
    void ClickSoundAlarm(bool on) { setAction(VEXO_HANDLE_AUDIO, on); }
    void ClickMonitorAlarm(bool on) { setAction(VEXO_HANDLE_MONITOR, on); }
    void ClickCenterAlarm(bool on) { setAction(VEXO_HANDLE_CENTER, on); }
    void ChIndexChanged(int index);

private:
    bool readItem(int index) override;
    void applyGating() override;

    void bindAction(QCheckBox* box, VEXO_HANDLE_ACTION action, void (CAlarmException::*slot)(bool));
    void setAction(VEXO_HANDLE_ACTION action, bool on);
    void createOutputBoxes();
    bool triggersAllOutputs();
    /// The entry of the event type on show.
    VEXO_NET_DVR_HANDLEEXCEPTION& handling();

    std::unique_ptr<Ui_AlarmException_UI> m_ui;
    RecordSet<VEXO_NET_DVR_EXCEPTION> m_exceptions;
    int m_type = VEXO_EXCEPTION_KIND_DISK_FULL;
    QList<QCheckBox*> m_outputBoxes;
};
