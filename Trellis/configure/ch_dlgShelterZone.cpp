#include "ch_dlgShelterZone.h"

#include <algorithm>

#include "ShelterZoneSet.h"
#include "trellis.h"
#include "ui_DlgShelterZone.h"

DlgShelterZone::DlgShelterZone(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui_DlgShelterZone_UI>()), m_editor(new ShelterZoneSet(this)) {
    m_ui->setupUi(this);
    m_ui->gridLayout->addWidget(m_editor, 0, 0);
    setFixedSize(size());
    connect(m_ui->btnOK, &QPushButton::clicked, this, &DlgShelterZone::OK_clicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &DlgShelterZone::Cancel_clicked);
}

DlgShelterZone::~DlgShelterZone() = default;

void DlgShelterZone::setParam(int channel, CSys_D* device, VEXO_NET_DVR_SHELTER* zones, int count) {
    m_zones = zones;
    m_copy.assign(zones, zones + count);
    m_editor->SetRects(m_copy.data(), count, m_preview.start(*device, channel, m_editor), device->m_userId);
}

void DlgShelterZone::OK_clicked() {
    std::copy(m_copy.begin(), m_copy.end(), m_zones);
    done(0);
}

void DlgShelterZone::Cancel_clicked() {
    done(0);
}

void editPictureZones(QWidget* page, CSys_D* device, int channel, VEXO_NET_DVR_SHELTER* zones, int count) {
    DlgShelterZone editor(page);
    editor.setModal(true);
    editor.showMaximized();
    editor.setParam(channel, device, zones, count);
    editor.exec();
}

#include "moc_ch_dlgShelterZone.cpp"
