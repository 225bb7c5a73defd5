#include "user_DlgRight.h"

#include <algorithm>
#include <map>

#include "rowStates.h"
#include "trellis.h"
#include "ui_user_DlgRight.h"

namespace {

constexpr QSize kSize(600, 500);

/// Only this value grants a channel, whereas any but 0 grants one of the other rights.
constexpr uint8_t kGranted = 1;
constexpr uint8_t kDenied = 0;

}  // namespace

DlgUserRight::DlgUserRight(QWidget* parent, Qt::WindowFlags flags)
    : VexoWidget(parent, flags), m_ui(std::make_unique<Ui_DlgUserRight_UI>()) {
    m_ui->setupUi(contentWidget());
    setFixedSize(kSize);
    setWindowTitle(contentWidget()->windowTitle());

    bindRights();
    m_controls.listIndex(m_ui->comboBoxLocal, m_local.selection).storedBy(this, &DlgUserRight::LocalIndexChanged);
    m_controls.listIndex(m_ui->comboBoxRemote, m_remote.selection).storedBy(this, &DlgUserRight::RemoteIndexChanged);
    connect(m_ui->btnOK, &QPushButton::clicked, this, &DlgUserRight::OK_clicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &DlgUserRight::Cancel_clicked);
}

DlgUserRight::~DlgUserRight() = default;

void DlgUserRight::bindRights() {
    using Self = DlgUserRight;
    using Slots = std::map<int, void (Self::*)(bool)>;
    const auto bind = [this](const QString& boxName, uint8_t* rights, int count, const Slots& perChannel) {
        for (int right = 0; right < count; ++right) {
            Binding& binding = m_controls.check(findChild<QCheckBox*>(boxName + QString::number(right)), rights[right]);
            if (perChannel.count(right) != 0) {
                binding.storedBy(this, perChannel.at(right));
            }
        }
    };
    bind("checkLocalRight", m_copy.byLocalRight, VEXO_LOCAL_RIGHT_COUNT,
         {{VEXO_LOCAL_RIGHT_PTZ, &Self::LocalPTZ_clicked},
          {VEXO_LOCAL_RIGHT_RECORD, &Self::LocalRecord_clicked},
          {VEXO_LOCAL_RIGHT_PLAYBACK, &Self::LocalPlayback_clicked},
          {VEXO_LOCAL_RIGHT_BACKUP, &Self::LocalBackup_clicked}});
    bind("checkRemoteRight", m_copy.byRemoteRight, VEXO_REMOTE_RIGHT_COUNT,
         {{VEXO_REMOTE_RIGHT_PTZ, &Self::RemotePTZ_clicked},
          {VEXO_REMOTE_RIGHT_RECORD, &Self::RemoteRec_clicked},
          {VEXO_REMOTE_RIGHT_PLAYBACK, &Self::RemotePlayback_clicked},
          {VEXO_REMOTE_RIGHT_PREVIEW, &Self::RemotePreview_clicked}});
}

int DlgUserRight::SetUser(VEXO_NET_DVR_USER_INFO_V2* user, CSys_D* sys) {
    m_target = user;
    m_copy = *user;
    m_channelCount = sys->channelCount();
    if (!sys->hasIpChannels()) {
        withdrawWidgets({m_ui->checkLocalRight7, m_ui->checkRemoteRight12});
    }
    fillTable(*m_ui->tableLocalChannel, m_ui->comboBoxLocal, m_local, &DlgUserRight::CheckBoxAll_clicked,
              &DlgUserRight::CheckBox_clicked);
    fillTable(*m_ui->tableRemoteChannel, m_ui->comboBoxRemote, m_remote, &DlgUserRight::CheckBoxAllRemote_clicked,
              &DlgUserRight::CheckBoxRemote_clicked);
    m_controls.refresh();
    return 0;
}

void DlgUserRight::fillTable(QTableWidget& widget, QWidget* previous, ChannelTable& table, Slot allClicked,
                             Slot channelClicked) {
    // The table is one Tab stop, inside which the arrow keys go from box to box: a stop for each of up to 64 channels
    // would keep Tab there as long. The boxes follow the table in the chain, for Tab to go on from the one focused.
    setTabOrder(previous, &widget);
    previous = &widget;
    const auto addBox = [&widget, &previous](const QString& text) {
        auto* box = new QCheckBox(text);
        box->setFocusPolicy(Qt::ClickFocus);
        const int row = widget.rowCount();
        widget.insertRow(row);
        widget.setCellWidget(row, 0, box);
        setTabOrder(previous, box);
        previous = box;
        return box;
    };

    table.all = addBox(tr("All"));
    const auto allGranted = [this, &table] {
        return std::count(table.shown(), table.shown() + m_channelCount, kGranted) == m_channelCount;
    };
    m_controls.check(table.all, {allGranted, {}}).storedBy(this, allClicked);

    for (int channel = 0; channel < m_channelCount; ++channel) {
        table.boxes.push_back(addBox(QString::number(channel + 1)));
        const auto right = [&table, channel]() -> uint8_t& { return table.shown()[channel]; };
        m_controls.check(table.boxes.back(), right, kGranted, kDenied).storedBy(this, channelClicked);
    }
}

void DlgUserRight::ChannelTable::storeBoxes() const {
    for (std::size_t channel = 0; channel < boxes.size(); ++channel) {
        const bool on = boxes[channel]->isChecked();
        if (on != (shown()[channel] == kGranted)) {
            shown()[channel] = on ? kGranted : kDenied;
        }
    }
}

void DlgUserRight::setChannels(uint8_t* channels, bool on) const {
    std::fill_n(channels, m_channelCount, on ? kGranted : kDenied);
}

void DlgUserRight::setRight(uint8_t& right, uint8_t* channels, bool on) const {
    right = on ? kGranted : kDenied;
    setChannels(channels, on);
}

void DlgUserRight::OK_clicked() {
    *m_target = m_copy;
    done(0);
}

void DlgUserRight::Cancel_clicked() {
    done(0);
}

void DlgUserRight::LocalIndexChanged(int index) {
    m_local.selection = index;
}

void DlgUserRight::CheckBox_clicked() {
    m_local.storeBoxes();
}

void DlgUserRight::CheckBoxAll_clicked() {
    setChannels(m_local.shown(), m_local.all->isChecked());
}

void DlgUserRight::RemoteIndexChanged(int index) {
    m_remote.selection = index;
}

void DlgUserRight::CheckBoxRemote_clicked() {
    m_remote.storeBoxes();
}

void DlgUserRight::CheckBoxAllRemote_clicked() {
    setChannels(m_remote.shown(), m_remote.all->isChecked());
}

void DlgUserRight::LocalPTZ_clicked(bool on) {
    setRight(m_copy.byLocalRight[VEXO_LOCAL_RIGHT_PTZ], m_copy.byLocalPTZ, on);
}

void DlgUserRight::LocalRecord_clicked(bool on) {
    setRight(m_copy.byLocalRight[VEXO_LOCAL_RIGHT_RECORD], m_copy.byLocalRecord, on);
}

void DlgUserRight::LocalPlayback_clicked(bool on) {
    setRight(m_copy.byLocalRight[VEXO_LOCAL_RIGHT_PLAYBACK], m_copy.byLocalPlayback, on);
}

void DlgUserRight::LocalBackup_clicked(bool on) {
    setRight(m_copy.byLocalRight[VEXO_LOCAL_RIGHT_BACKUP], m_copy.byLocalBackup, on);
}

void DlgUserRight::RemotePTZ_clicked(bool on) {
    setRight(m_copy.byRemoteRight[VEXO_REMOTE_RIGHT_PTZ], m_copy.byRemotePTZ, on);
}

void DlgUserRight::RemoteRec_clicked(bool on) {
    setRight(m_copy.byRemoteRight[VEXO_REMOTE_RIGHT_RECORD], m_copy.byRemoteRecord, on);
}

void DlgUserRight::RemotePlayback_clicked(bool on) {
    setRight(m_copy.byRemoteRight[VEXO_REMOTE_RIGHT_PLAYBACK], m_copy.byRemotePlayback, on);
}

void DlgUserRight::RemotePreview_clicked(bool on) {
    setRight(m_copy.byRemoteRight[VEXO_REMOTE_RIGHT_PREVIEW], m_copy.byRemotePreview, on);
}

#include "moc_user_DlgRight.cpp"
