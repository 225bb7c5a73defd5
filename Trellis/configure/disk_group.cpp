/*
 * Lets the operator choose, group by group, which channels record to a disk group. Each click is
 * stored at once in the dialog's copy of the record, so switching groups loses nothing, and only
 * "OK" copies the whole back to the caller.
 */
#include "disk_group.h"

#include <algorithm>

#include "ui_disk_group.h"

DlgDiskGroup::DlgDiskGroup(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_ui(std::make_unique<Ui_DlgDiskGroup_UI>()) {
    m_ui->setupUi(this);
    connect(m_ui->btn_OK, &QPushButton::clicked, this, &DlgDiskGroup::OK_clicked);
    connect(m_ui->btn_Cancel, &QPushButton::clicked, this, &DlgDiskGroup::Cancel_clicked);
    connect(m_ui->comboBoxGroup, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DlgDiskGroup::comboHDGroupChanged);
    connect(m_ui->checkBoxAll, &QCheckBox::clicked, this, &DlgDiskGroup::CheckBoxAll_clicked);
}

DlgDiskGroup::~DlgDiskGroup() = default;

void DlgDiskGroup::SetParam(VEXO_NET_DVR_HDGROUP_CFG_V2* record, int channelCount) {
    m_target = record;
    // Filled before the list, because adding the first group already runs `comboHDGroupChanged()`,
    // which reads the copy.
    m_copy = *record;
    if (channelCount <= VEXO_MAX_CHANNELS_V2) {
        m_channels.build(*m_ui->gridLayout, channelCount, "checkBoxCH%1", m_ui->comboBoxGroup, 1);
        m_ui->gridLayout->setRowStretch(channelCount, 1);  // a few boxes stand together at the top
        if (!m_channels.boxes().isEmpty()) {
            QWidget::setTabOrder(m_channels.boxes().last(), m_ui->checkBoxAll);
        }
    }
    for (const QCheckBox* box : m_channels.boxes()) {
        connect(box, &QCheckBox::clicked, this, &DlgDiskGroup::CheckBox_clicked);
    }

    // A count beyond the array is cut to its size.
    const uint32_t groups = std::min<uint32_t>(m_copy.dwGroupCount, VEXO_MAX_DISK_GROUPS);
    for (uint32_t group = 0; group < groups; ++group) {
        m_ui->comboBoxGroup->addItem(QString::number(m_copy.struGroup[group].dwGroupNo));
    }
    // Needed when there are no groups, as the list then sends no signal.
    comboHDGroupChanged(0);
}

void DlgDiskGroup::comboHDGroupChanged(int index) {
    // The index is -1 when the list has no current item.
    if (index >= 0) {
        m_group = index;
        m_channels.load(m_copy.struGroup[m_group].byRecordChan);
        showWhetherAllAreChecked();
    }
}

void DlgDiskGroup::CheckBox_clicked() {
    m_channels.store(m_copy.struGroup[m_group].byRecordChan);
    showWhetherAllAreChecked();
}

void DlgDiskGroup::CheckBoxAll_clicked() {
    m_channels.setAllChecked(m_ui->checkBoxAll->isChecked());
    // Boxes ticked by code send no `clicked`, so the store has to be called here.
    CheckBox_clicked();
}

void DlgDiskGroup::showWhetherAllAreChecked() {
    m_ui->checkBoxAll->setChecked(m_channels.boxes().isEmpty() || m_channels.allChecked());
}

void DlgDiskGroup::OK_clicked() {
    *m_target = m_copy;
    // Both buttons end with 0, so the caller learns of a change only from the record.
    done(0);
}

void DlgDiskGroup::Cancel_clicked() {
    done(0);
}

#include "moc_disk_group.cpp"
