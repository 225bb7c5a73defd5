// The dialog in which the motion page edits a channel's motion area.
#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "livePreview.h"
#include "trellis/records/detection.h"

class MotionZoneSet;
class Ui_DlgZoneSet_UI;

/// `exec()` returns 0 however it ends.
class DlgZoneSet : public QDialog {
    Q_OBJECT

public:
    explicit DlgZoneSet(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~DlgZoneSet() override;

    /// Shows a copy of the 64 x 96 bytes at `scope`, which are written on "OK". The preview of `channel`, counted from
    /// 0, runs until the dialog is destroyed.
    void setParam(int channel, unsigned char* scope, CSys_D* device);

private slots:
    void OK_clicked();
    void Cancel_clicked();

private:
    std::unique_ptr<Ui_DlgZoneSet_UI> m_ui;
    MotionZoneSet* m_editor;
    unsigned char* m_scope = nullptr;
    std::array<unsigned char, sizeof(VEXO_NET_DVR_MOTION_V2::MotionScope)> m_copy{};
    LivePreview m_preview;
};
