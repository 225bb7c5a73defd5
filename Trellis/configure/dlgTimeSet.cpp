#include "dlgTimeSet.h"

#include <QComboBox>

DlgTimeSet::DlgTimeSet(QWidget* /*parent*/) {
    for (const Row& row : m_rows) {
        row.type->hide();
    }
}

#include "moc_dlgTimeSet.cpp"
