// The "Update" page: sends new firmware, follows the recorder's progress and restarts it at the end.
#pragma once

#include <QBasicTimer>
#include <memory>

#include "cfgPage.h"

class configure;
class Ui_SysUpdate_UI;

/// While an upgrade runs, the operator can neither stop it, leave the page nor close the dialog.
class SysUpdate : public cfgPage {
    Q_OBJECT

public:
    /// `dialog` is the one that holds the page.
    SysUpdate(QWidget* parent, configure& dialog);
    ~SysUpdate() override;

    /// 0 on the first showing, which empties the file name.
    int getInfo() override;

    /// 1 unlocks the page's controls and the dialog's navigation; any other value locks them.
    void setPageEnabled(int enable);

private slots:
    void on_comboBox_currentIndexChanged(int index);
    void on_pushButton_setnetworktype_clicked();
    void on_pushButton_browse_clicked();
    void on_pushButton_update_clicked();
    void on_pushButton_cancel_clicked();
    void on_lineEdit_textChanged();
    void timerEvent(QTimerEvent* event) override;

private:
    static constexpr int kNoUpgrade = -1;

    /// Tells the operator, closes the upgrade and unlocks.
    void finish(const QString& title, const QString& message);

    configure& m_dialog;
    std::unique_ptr<Ui_SysUpdate_UI> m_ui;
    QString m_fileName;
    int m_networkEnvironment = 0;  ///< 0 LAN, 1 WAN.
    int m_handle = kNoUpgrade;
    QBasicTimer m_pollTimer;  ///< Runs only while there is an upgrade.
};
