#include "numberedBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <algorithm>

void NumberedBoxes::build(QGridLayout& grid, int count, const QString& objectName, QWidget* previous, int columns) {
    // A short row keeps the pitch of a full one.
    for (int column = 0; column < columns; ++column) {
        grid.setColumnStretch(column, 1);
    }
    for (int i = 0; i < count; ++i) {
        auto* box = new QCheckBox(QString::number(i + 1));
        box->setObjectName(objectName.arg(i));
        grid.addWidget(box, i / columns, i % columns);
        QWidget::setTabOrder(previous, box);
        previous = box;
        m_boxes.append(box);
    }
}

bool NumberedBoxes::allChecked() const {
    return !m_boxes.isEmpty() &&
           std::all_of(m_boxes.begin(), m_boxes.end(), [](const QCheckBox* box) { return box->isChecked(); });
}

void NumberedBoxes::setAllChecked(bool checked) {
    for (QCheckBox* box : boxes()) {
        box->setChecked(checked);
    }
}

void NumberedBoxes::load(const uint8_t* flags) {
    for (int i = 0; i < m_boxes.size(); ++i) {
        m_boxes[i]->setChecked(flags[i] != 0);
    }
}

void NumberedBoxes::store(uint8_t* flags) const {
    for (int i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i]->isChecked() != (flags[i] != 0)) {
            flags[i] = m_boxes[i]->isChecked();
        }
    }
}
