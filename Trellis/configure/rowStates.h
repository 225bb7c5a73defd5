// The form rows that the recorder hides or locks.
#pragma once

#include <initializer_list>

#include "trellis/records/ability.h"

class CSys_D;
class QWidget;

using Ability = DeviceSupportAbility;

/// The widgets that one two-bit state of an ability entry governs.
struct RowState {
    uint32_t Ability::*word;
    int firstBit;
    std::initializer_list<QWidget*> widgets;
};

/// Which entries count when the recorder sends several of one type.
enum class Entries { kFirst, kEvery };

/// Hides or locks the rows as the recorder's entries of that `VEXO_ABILITY_TYPE` ask.
void applyRowStates(const CSys_D& device, uint32_t type, Entries entries, std::initializer_list<RowState> rows);

/// The same for a form whose rows can only be hidden. The first entry counts.
void hideRows(const CSys_D& device, uint32_t type, std::initializer_list<RowState> rows);

/// Disables the widget for good: enabling it later has no effect.
void lockWidget(QWidget* widget);

/// Hides the widget for good: showing it later has no effect.
void withdrawWidget(QWidget* widget);
void withdrawWidgets(std::initializer_list<QWidget*> widgets);
