#include "alarm_exception.h"

#include <algorithm>

#include "trellis.h"
#include "trellis/commands.h"
#include "ui_alarm_exception.h"

CAlarmException::CAlarmException(QWidget* parent)
    : RecordPage(parent),
      m_ui(std::make_unique<Ui_AlarmException_UI>()),
      m_exceptions(*this, U7_NET_DVR_GET_EXCEPTION, U7_NET_DVR_SET_EXCEPTION, Addressing::deviceWide()) {
    m_ui->setupUi(this);

    // The form lists the types in the order of their entries.
    QComboBox* types = m_ui->comboBoxExceptionType;
    for (int type = 0; type < types->count(); ++type) {
        types->setItemData(type, type);
    }
    types->removeItem(VEXO_EXCEPTION_KIND_STANDARD_MISMATCH);
    connect(types, qOverload<int>(&QComboBox::currentIndexChanged), this, &CAlarmException::ChIndexChanged);
    m_controls.display(types);

    bindAction(m_ui->checkBoxMontiorAlarm, VEXO_HANDLE_MONITOR, &CAlarmException::ClickMonitorAlarm);
    bindAction(m_ui->checkBoxSoundAlarm, VEXO_HANDLE_AUDIO, &CAlarmException::ClickSoundAlarm);
    bindAction(m_ui->checkBoxCenterAlarm, VEXO_HANDLE_CENTER, &CAlarmException::ClickCenterAlarm);
    bindAction(m_ui->checkBoxInvokeAlarmOut, VEXO_HANDLE_OUTPUTS, &CAlarmException::ClickInvokeAlarmOut);
    m_controls.check(m_ui->checkBox, {[this] { return triggersAllOutputs(); }, {}})
        .storedBy(this, &CAlarmException::CheckBoxAll_clicked);
    m_controls.enabledBy(m_ui->checkBoxInvokeAlarmOut, {m_ui->checkBox});
}

CAlarmException::~CAlarmException() = default;

void CAlarmException::bindAction(QCheckBox* box, VEXO_HANDLE_ACTION action, void (CAlarmException::*slot)(bool)) {
    m_controls.check(box, {[this, action] { return handling().HandleType & action; }, {}}).storedBy(this, slot);
}

bool CAlarmException::readItem(int) {
    if (m_outputBoxes.isEmpty()) {
        createOutputBoxes();
    }
    m_ui->comboBoxExceptionType->setCurrentIndex(0);
    return m_exceptions.load();
}

void CAlarmException::createOutputBoxes() {
    QWidget* previous = m_ui->checkBoxInvokeAlarmOut;
    for (int output = 0; output < m_poSys_D->alarmOutputCount(); ++output) {
        auto* box = new QCheckBox(QString::number(output + 1), this);
        m_ui->horizontalLayout->addWidget(box);
        setTabOrder(previous, box);
        previous = box;
        m_outputBoxes.append(box);
        m_controls.check(box, {[this, output] { return handling().RelAlarmOut[output]; }, {}}, 1, 0)
            .storedBy(this, &CAlarmException::CheckBox_clicked);
        m_controls.enabledBy(m_ui->checkBoxInvokeAlarmOut, {box});
    }
}

void CAlarmException::applyGating() {
    if (!m_poSys_D->offersAlarmOutputs()) {
        for (QCheckBox* box : m_outputBoxes + QList{m_ui->checkBoxInvokeAlarmOut, m_ui->checkBox}) {
            box->hide();
        }
    }
}

VEXO_NET_DVR_HANDLEEXCEPTION& CAlarmException::handling() {
    return m_exceptions->struHandling[m_type];
}

void CAlarmException::setAction(VEXO_HANDLE_ACTION action, bool on) {
    uint32_t& actions = handling().HandleType;
    actions = on ? actions | action : actions & ~static_cast<uint32_t>(action);
}

bool CAlarmException::triggersAllOutputs() {
    const uint8_t* flags = handling().RelAlarmOut;
    return std::all_of(flags, flags + m_outputBoxes.size(), [](uint8_t flag) { return flag == 1; });
}

void CAlarmException::CheckBox_clicked() {
    for (int output = 0; output < m_outputBoxes.size(); ++output) {
        handling().RelAlarmOut[output] = m_outputBoxes[output]->isChecked();
    }
}

void CAlarmException::CheckBoxAll_clicked(bool on) {
    std::fill_n(handling().RelAlarmOut, m_outputBoxes.size(), on);
}

void CAlarmException::ChIndexChanged(int index) {
    m_type = m_ui->comboBoxExceptionType->itemData(index).toInt();
    m_controls.refresh();
}

#include "moc_alarm_exception.cpp"
