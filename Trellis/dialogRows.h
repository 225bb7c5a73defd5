// The rows and margins that the general dialogs share.
#pragma once

#include <QBoxLayout>
#include <QMargins>
#include <QSpacerItem>

constexpr QMargins kFormMargins(4, 4, 4, 4);

inline QSpacerItem* horizontalSpacer() {
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

/// A row that keeps what is added to it at the right.
inline QHBoxLayout* rightAlignedRow() {
    auto* row = new QHBoxLayout;
    row->addItem(horizontalSpacer());
    return row;
}
