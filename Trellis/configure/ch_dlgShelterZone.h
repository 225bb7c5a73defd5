// The dialog in which the operator marks rectangles on a channel's picture: privacy masks, and the area that is watched
// for tampering.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "livePreview.h"
#include "trellis/records/detection.h"

class ShelterZoneSet;
class Ui_DlgShelterZone_UI;

/// `exec()` returns 0 however it ends.
class DlgShelterZone : public QDialog {
    Q_OBJECT

public:
    explicit DlgShelterZone(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~DlgShelterZone() override;

    /// Shows a copy of the `count` slots at `zones`, which are written on "OK". The preview of `channel`, counted from
    /// 0, runs until the dialog is destroyed.
    void setParam(int channel, CSys_D* device, VEXO_NET_DVR_SHELTER* zones, int count);

private slots:
    void OK_clicked();
    void Cancel_clicked();

private:
    std::unique_ptr<Ui_DlgShelterZone_UI> m_ui;
    ShelterZoneSet* m_editor;
    VEXO_NET_DVR_SHELTER* m_zones = nullptr;
    std::vector<VEXO_NET_DVR_SHELTER> m_copy;
    LivePreview m_preview;
};

/// Runs the dialog, maximized, over a page.
void editPictureZones(QWidget* page, CSys_D* device, int channel, VEXO_NET_DVR_SHELTER* zones, int count);
