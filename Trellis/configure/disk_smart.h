// The dialog that shows one disk's S.M.A.R.T. attributes.
#pragma once

#include <QColor>

#include "trellis/records/disk.h"
#include "vexowidget.h"

class CSys_D;
class QTableWidget;

/// The text colours of a disk's health, here and in the list of disks.
inline constexpr QColor kHealthyColour(14, 182, 50);
inline constexpr QColor kFailingColour(220, 50, 50);

/// Not modal; one dialog serves every disk in turn. It only reads.
class DlgSmartAttr : public VexoWidget {
    Q_OBJECT

public:
    explicit DlgSmartAttr(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Turns to a disk, counted from 0, and returns 1. When it cannot be read, the dialog tells the operator, stays
    /// with the disk it had and returns -1.
    int setParam(int disk, CSys_D* system);

public slots:
    void OkClicked();
    /// Reads the disk on show again, with the results of `setParam`.
    int refreahSmartAtrr();

private:
    bool read(int disk, VEXO_NET_DVR_HDISK_SMARTATTR& health) const;
    void showAttribute(int row, const VEXO_NET_DVR_SMARTATTR& attribute);

    QTableWidget* m_table;
    int m_disk = -1;
    CSys_D* m_system = nullptr;
};
