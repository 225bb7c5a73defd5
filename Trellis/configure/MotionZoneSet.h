// The grid on which the operator marks where motion is detected.
#pragma once

#include "pictureEditor.h"

/// A left drag arms the cells inside it and a drag with another button disarms them. The drag's corners snap to the
/// nearest grid lines.
class MotionZoneSet : public PictureEditor {
    Q_OBJECT

public:
    /// The part of the motion area that is shown and edited.
    static constexpr int kColumns = 22;
    static constexpr int kRows = 18;

    explicit MotionZoneSet(QWidget* parent = nullptr);

    /// Edits the 64 x 96 bytes at `scope` in place, over the preview with that handle (-1 for none).
    void SetSchedule(unsigned char* scope, int realHandle, int userId);

    QVector<QRect> marks(QSize frame) const override;

protected:
    QSize pictureSize() const override;
    void paintGuides(QPainter& painter) const override;
    void dragFinished(Qt::MouseButton released) override;

private:
    /// Cells are whole pixels; what the division leaves over lies outside the grid.
    QSize cellSize() const;
    unsigned char& cell(int row, int column) const;

    unsigned char* m_pSchedule = nullptr;
};

void MotionZoneSetCallBack(int realHandle, VEXODC* dc, unsigned frameWidth, unsigned frameHeight, int user);
