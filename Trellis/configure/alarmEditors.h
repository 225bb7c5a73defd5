// Runs the two editors that every kind of alarm has. Each writes into the record only on "OK".
#pragma once

#include "trellis/records/alarm.h"

class QWidget;

void editSchedule(QWidget* page, VEXO_NET_DVR_SCHEDULE& schedule);

/// The editor offers recording only when given `recordChannels`, and PTZ actions only when given an `input`.
void editLinkage(QWidget* page, VEXO_NET_DVR_HANDLEEXCEPTION& handling, unsigned char* recordChannels = nullptr,
                 VEXO_NET_DVR_ALARMINCFG_V2* input = nullptr);
