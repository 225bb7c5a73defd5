// The dialog in which the weekly schedule grid edits one segment.
#pragma once

#include "segmentEditors.h"
#include "trellis/records/encoding.h"
#include "vexowidget.h"

class QTimeEdit;

/// Edits one segment's start and stop, and checks nothing. `exec()` returns 0 however it ends.
class DlgSetTime : public VexoWidget {
    Q_OBJECT

public:
    explicit DlgSetTime(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// `segment` is written on "OK".
    void SetParam(VEXO_NET_DVR_SCHEDTIME* segment);

private slots:
    void OK_clicked();
    void Cancel_clicked();

private:
    QTimeEdit* m_startEdit;
    QTimeEdit* m_stopEdit;
    SegmentEditors m_times;
    VEXO_NET_DVR_SCHEDTIME* m_segment = nullptr;
};
