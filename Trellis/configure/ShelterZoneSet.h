// The editor for rectangles on a channel's picture.
#pragma once

#include "pictureEditor.h"
#include "trellis/records/detection.h"

/// A left drag fills the first free slot, which is one of width 0. Releasing another button frees the slots of all the
/// rectangles under the pointer.
class ShelterZoneSet : public PictureEditor {
    Q_OBJECT

public:
    explicit ShelterZoneSet(QWidget* parent = nullptr);

    /// Edits the `count` slots at `zones` in place, over the preview with that handle (-1 for none).
    void SetRects(VEXO_NET_DVR_SHELTER* zones, int count, int realHandle, int userId);

    QVector<QRect> marks(QSize frame) const override;

protected:
    void dragFinished(Qt::MouseButton released) override;

private:
    void add(const QRect& selection);
    void removeAt(QPoint point);

    VEXO_NET_DVR_SHELTER* m_pZone = nullptr;
    int m_iMaxCount = 0;
};

void ShelterZoneCallBack(int realHandle, VEXODC* dc, unsigned frameWidth, unsigned frameHeight, int user);
