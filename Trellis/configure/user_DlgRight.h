// The account page's "User Privilege" dialog: what one account may do, at the recorder and over the network.
#pragma once

#include <memory>
#include <vector>

#include "bindings.h"
#include "trellis/records/user.h"
#include "vexowidget.h"

class CSys_D;
class QCheckBox;
class QTableWidget;
class Ui_DlgUserRight_UI;

class DlgUserRight : public VexoWidget {
    Q_OBJECT

public:
    explicit DlgUserRight(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~DlgUserRight() override;

    /// Shows a copy of the account, which "OK" writes back. Call it once, before `exec()`. Returns 0.
    int SetUser(VEXO_NET_DVR_USER_INFO_V2* user, CSys_D* sys);

private slots:
    void OK_clicked();
    void Cancel_clicked();

    void LocalIndexChanged(int index);
    void CheckBox_clicked();
    void CheckBoxAll_clicked();
    void RemoteIndexChanged(int index);
    void CheckBoxRemote_clicked();
    void CheckBoxAllRemote_clicked();

    // The rights that are also kept for each channel. Granting or denying one does so for every channel.
    void LocalPTZ_clicked(bool on);
    void LocalRecord_clicked(bool on);
    void LocalPlayback_clicked(bool on);
    void LocalBackup_clicked(bool on);
    void RemotePTZ_clicked(bool on);
    void RemoteRec_clicked(bool on);
    void RemotePlayback_clicked(bool on);
    void RemotePreview_clicked(bool on);

private:
    using Slot = void (DlgUserRight::*)();

    /// The local or the remote channel table, which shows one per-channel right at a time.
    struct ChannelTable {
        std::vector<uint8_t*> rights;  ///< Arrays of the copy, in the order of the selector's items.
        int selection = 0;
        QCheckBox* all = nullptr;
        std::vector<QCheckBox*> boxes{};

        uint8_t* shown() const { return rights[selection]; }
        /// Writes the channels whose boxes contradict them.
        void storeBoxes() const;
    };

    void bindRights();
    /// In the tab order the boxes follow `previous`.
    void fillTable(QTableWidget& widget, QWidget* previous, ChannelTable& table, Slot allClicked, Slot channelClicked);
    void setChannels(uint8_t* channels, bool on) const;
    void setRight(uint8_t& right, uint8_t* channels, bool on) const;

    std::unique_ptr<Ui_DlgUserRight_UI> m_ui;
    VEXO_NET_DVR_USER_INFO_V2* m_target = nullptr;
    VEXO_NET_DVR_USER_INFO_V2 m_copy{};
    ChannelTable m_local{
        {m_copy.byLocalPlayback, m_copy.byLocalRecord, m_copy.byLocalPTZ, m_copy.byLocalBackup, m_copy.byLocalPreview}};
    ChannelTable m_remote{{m_copy.byRemotePlayback, m_copy.byRemoteRecord, m_copy.byRemotePTZ, m_copy.byRemotePreview}};
    int m_channelCount = 0;
    Bindings m_controls{this};
};
