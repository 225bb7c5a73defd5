#include "ch_motion_dlgZone.h"

#include <algorithm>

#include "MotionZoneSet.h"
#include "trellis.h"
#include "ui_DlgZoneSet.h"

DlgZoneSet::DlgZoneSet(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui_DlgZoneSet_UI>()), m_editor(new MotionZoneSet(this)) {
    m_ui->setupUi(this);
    m_ui->gridLayout->addWidget(m_editor, 0, 0);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &DlgZoneSet::OK_clicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &DlgZoneSet::Cancel_clicked);
}

DlgZoneSet::~DlgZoneSet() = default;

void DlgZoneSet::setParam(int channel, unsigned char* scope, CSys_D* device) {
    m_scope = scope;
    std::copy_n(scope, m_copy.size(), m_copy.begin());
    m_editor->SetSchedule(m_copy.data(), m_preview.start(*device, channel, m_editor), device->m_userId);
}

void DlgZoneSet::OK_clicked() {
    if (m_scope) {
        std::copy(m_copy.begin(), m_copy.end(), m_scope);
    }
    done(0);
}

void DlgZoneSet::Cancel_clicked() {
    done(0);
}

#include "moc_ch_motion_dlgZone.cpp"
