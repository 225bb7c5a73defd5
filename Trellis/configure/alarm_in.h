// The "Alarm Input" page: the name and contact of each input, when it is armed, and what its alarm does.
#pragma once

#include <memory>

#include "alarmPortPage.h"
#include "trellis/records/alarm.h"

class Ui_CAlarmIn_UI;

class CAlarmIn : public AlarmPortPage {
    Q_OBJECT

public:
    explicit CAlarmIn(QWidget* parent);
    ~CAlarmIn() override;

private slots:
    void changeAlarmInName();
    void TypeChanged(int type);
    void clickCheckAlarmIn(bool on);
    void BtnPlan_clicked();
    void BtnCall_clicked();
    void BtnCopy_clicked();

private:
    /// What an input of each IP channel shows as its source.
    QStringList readChannelSources() const;
    QStringList itemNames() override;
    bool readItem(int index) override;
    void itemUnreadable() override;
    /// Every input that is not loaded yet, not only the targets.
    void readTargets(const std::vector<int>& targets) override;
    void copyItemTo(int target) override;

    std::unique_ptr<Ui_CAlarmIn_UI> m_ui;
    RecordSet<VEXO_NET_DVR_ALARMINCFG_V2> m_input;
};
