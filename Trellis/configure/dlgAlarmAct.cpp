#include "dlgAlarmAct.h"

#include <algorithm>

#include "rowStates.h"
#include "trellis.h"
#include "ui_DlgAlarmAct.h"

namespace {

constexpr QSize kSize(600, 500);

using AlarmInput = VEXO_NET_DVR_ALARMINCFG_V2;

struct PtzAction {
    uint8_t (AlarmInput::*enabled)[VEXO_MAX_CHANNELS_V2];
    uint8_t (AlarmInput::*number)[VEXO_MAX_CHANNELS_V2];
};

/// In the order of the type list, where they follow "No Action".
constexpr PtzAction kPtzActions[] = {
    {&AlarmInput::EnablePreset, &AlarmInput::PresetNo},
    {&AlarmInput::EnableCruise, &AlarmInput::CruiseNo},
    {&AlarmInput::EnableTrack, &AlarmInput::TrackNo},
};
constexpr int kPtzNumbers = 9;

int typeOf(const PtzAction* action) {
    return action ? int(action - kPtzActions) + 1 : 0;
}

/// The first action that is enabled for the channel, or null.
const PtzAction* ptzActionOf(const AlarmInput& input, int channel) {
    for (const PtzAction& action : kPtzActions) {
        if ((input.*action.enabled)[channel] != 0) {
            return &action;
        }
    }
    return nullptr;
}

}  // namespace

DlgAlarmAct::DlgAlarmAct(QWidget* parent, Qt::WindowFlags flags)
    : VexoWidget(parent, flags), m_ui(std::make_unique<Ui_DlgAlarmAct_UI>()) {
    m_ui->setupUi(contentWidget());
    setFixedSize(kSize);
    setWindowTitle(contentWidget()->windowTitle());
    m_actions = {{m_ui->checkboScreen, VEXO_HANDLE_MONITOR},
                 {m_ui->checkboVoice, VEXO_HANDLE_AUDIO},
                 {m_ui->checkboCenter, VEXO_HANDLE_CENTER},
                 {m_ui->checkboAlarmOut, VEXO_HANDLE_OUTPUTS},
                 {m_ui->checkboEmail, VEXO_HANDLE_EMAIL}};

    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &DlgAlarmAct::OK_clicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &DlgAlarmAct::Cancel_clicked);
    connect(m_ui->checkboAlarmOut, &QCheckBox::clicked, this, &DlgAlarmAct::CheckEnableAlarm_clicked);
    connect(m_ui->checkBoxRecordAll, &QCheckBox::clicked, this, &DlgAlarmAct::CheckBoxAll_clicked);
    connect(m_ui->comboBoxCh, indexChanged, this, &DlgAlarmAct::ChIndexChanged);
    connect(m_ui->comboBoxType, indexChanged, this, &DlgAlarmAct::PtzTypeChanged);
    connect(m_ui->comboBoxIndex, indexChanged, this, &DlgAlarmAct::PtzIndexChanged);
}

DlgAlarmAct::~DlgAlarmAct() = default;

void DlgAlarmAct::setParam(VEXO_NET_DVR_HANDLEEXCEPTION* handle, unsigned char* recordChannels, CSys_D* device,
                           VEXO_NET_DVR_ALARMINCFG_V2* alarmInput) {
    m_handle = handle;
    m_recordChannels = recordChannels;
    m_alarmInput = alarmInput;
    for (const ActionBox& action : m_actions) {
        action.box->setChecked((handle->HandleType & action.bit) != 0);
    }
    offerOutputs(*device);
    offerRecording(device->channelCount());
    offerPtz(device->channelCount());
}

void DlgAlarmAct::offerOutputs(const CSys_D& device) {
    if (!device.offersAlarmOutputs()) {
        m_ui->checkboAlarmOut->hide();
        return;
    }
    m_outputs.build(*m_ui->gridAlarmOut, device.alarmOutputCount(), "checkBoxOut%1", m_ui->checkboAlarmOut);
    m_outputs.load(m_handle->RelAlarmOut);
    CheckEnableAlarm_clicked();
}

void DlgAlarmAct::offerRecording(int channels) {
    if (!m_recordChannels) {
        withdrawWidgets({m_ui->lineRecord, m_ui->labelRecord, m_ui->checkBoxRecordAll});
        return;
    }
    m_recorded.build(*m_ui->gridRecord, channels, "checkBoxRecord%1", m_ui->checkBoxRecordAll);
    m_recorded.load(m_recordChannels);
    for (QCheckBox* box : m_recorded.boxes()) {
        connect(box, &QCheckBox::clicked, this, &DlgAlarmAct::CheckBox_clicked);
    }
    CheckBox_clicked();
}

void DlgAlarmAct::offerPtz(int channels) {
    if (!m_alarmInput || channels == 0) {
        withdrawWidgets(
            {m_ui->linePTZ, m_ui->labelPTZ, m_ui->label_Ch, m_ui->comboBoxCh, m_ui->comboBoxType, m_ui->comboBoxIndex});
        return;
    }
    m_ptzCopy = *m_alarmInput;
    // Adding the first entry selects it.
    for (int i = 0; i < channels; ++i) {
        m_ui->comboBoxCh->addItem(tr("Channel") + QString::number(i + 1));
    }
}

void DlgAlarmAct::showPtz() {
    const QSignalBlocker typeBlocker(m_ui->comboBoxType);
    const QSignalBlocker numberBlocker(m_ui->comboBoxIndex);
    const PtzAction* action = ptzActionOf(m_ptzCopy, m_ptzChannel);
    m_ui->comboBoxType->setCurrentIndex(typeOf(action));
    m_ui->comboBoxIndex->clear();
    m_ui->comboBoxIndex->setEnabled(action != nullptr);
    if (action) {
        for (int number = 1; number <= kPtzNumbers; ++number) {
            m_ui->comboBoxIndex->addItem(QString::number(number));
        }
        m_ui->comboBoxIndex->setCurrentIndex((m_ptzCopy.*action->number)[m_ptzChannel] - 1);
    }
}

int DlgAlarmAct::ChIndexChanged(int index) {
    if (index < 0) {
        return -1;
    }
    m_ptzChannel = index;
    showPtz();
    return 0;
}

int DlgAlarmAct::PtzTypeChanged(int type) {
    if (type < 0 || m_ptzChannel < 0) {
        return -1;
    }
    for (const PtzAction& action : kPtzActions) {
        (m_ptzCopy.*action.enabled)[m_ptzChannel] = typeOf(&action) == type;
    }
    showPtz();
    return 0;
}

int DlgAlarmAct::PtzIndexChanged(int index) {
    const PtzAction* action = m_ptzChannel < 0 ? nullptr : ptzActionOf(m_ptzCopy, m_ptzChannel);
    if (index < 0 || !action) {
        return -1;
    }
    (m_ptzCopy.*action->number)[m_ptzChannel] = index + 1;
    return 0;
}

void DlgAlarmAct::CheckEnableAlarm_clicked() {
    for (QCheckBox* box : m_outputs.boxes()) {
        box->setEnabled(m_ui->checkboAlarmOut->isChecked());
    }
}

void DlgAlarmAct::CheckBox_clicked() {
    m_ui->checkBoxRecordAll->setChecked(m_recorded.allChecked());
}

void DlgAlarmAct::CheckBoxAll_clicked() {
    m_recorded.setAllChecked(m_ui->checkBoxRecordAll->isChecked());
}

void DlgAlarmAct::OK_clicked() {
    if (m_handle) {
        uint32_t& bits = m_handle->HandleType;
        for (const ActionBox& action : m_actions) {
            bits = action.box->isChecked() ? bits | action.bit : bits & ~action.bit;
        }
        m_outputs.store(m_handle->RelAlarmOut);
        m_recorded.store(m_recordChannels);
    }
    // Not the whole copy: the handling and the record flags usually lie in the same record.
    if (m_ptzChannel >= 0) {
        for (const PtzAction& action : kPtzActions) {
            for (const auto field : {action.enabled, action.number}) {
                std::copy_n(m_ptzCopy.*field, VEXO_MAX_CHANNELS_V2, m_alarmInput->*field);
            }
        }
    }
    done(0);
}

void DlgAlarmAct::Cancel_clicked() {
    done(0);
}

#include "moc_dlgAlarmAct.cpp"
