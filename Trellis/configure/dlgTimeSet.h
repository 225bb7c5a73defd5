// The dialog in which the arm schedule's segments are typed as clock times.
#pragma once

#include "ch_recPlan_time.h"

/// The time-segment dialog without record types, which an arm schedule lacks. It is a window without a parent.
class DlgTimeSet : public ch_recPlan_time {
    Q_OBJECT

public:
    explicit DlgTimeSet(QWidget* parent = nullptr);
};
