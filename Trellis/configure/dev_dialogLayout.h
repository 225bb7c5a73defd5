// The frame that the dialogs of the device page share.
#pragma once

#include <QBoxLayout>
#include <QPushButton>

#include "vexowidget.h"

/// Gives a dialog its size and puts `body` above a row for buttons, which it returns. What is added goes to the right.
inline QHBoxLayout* layOut(VexoWidget& dialog, QWidget* body) {
    constexpr QSize kDialogSize(500, 350);
    constexpr QMargins kDialogMargins(20, 20, 20, 12);
    constexpr int kButtonSpacing = 8;

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(kButtonSpacing);
    buttons->addStretch();
    auto* column = new QVBoxLayout;
    column->setContentsMargins(kDialogMargins);
    dialog.setLayout(column);
    column->addWidget(body, 1);
    column->addLayout(buttons);
    dialog.setFixedSize(kDialogSize);
    return buttons;
}

template <class Dialog>
QPushButton* makeButton(const QString& text, Dialog* dialog, void (Dialog::*slot)()) {
    auto* button = new QPushButton(text);
    QObject::connect(button, &QPushButton::clicked, dialog, slot);
    return button;
}
