#include "alarmEditors.h"

#include "cfgPage.h"
#include "dlgAlarmAct.h"
#include "dlgSchedule.h"

void editSchedule(QWidget* page, VEXO_NET_DVR_SCHEDULE& schedule) {
    DlgSchedule editor(page);
    editor.setParam(schedule);
    editor.exec();
}

void editLinkage(QWidget* page, VEXO_NET_DVR_HANDLEEXCEPTION& handling, unsigned char* recordChannels,
                 VEXO_NET_DVR_ALARMINCFG_V2* input) {
    DlgAlarmAct editor(page);
    editor.setParam(&handling, recordChannels, cfgPage::m_poSys_D, input);
    editor.exec();
}
