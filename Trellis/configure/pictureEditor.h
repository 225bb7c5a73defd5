// The base of the editors in which the operator marks parts of a channel's picture.
#pragma once

#include <QVector>

#include "dragArea.h"
#include "trellis/records/stream.h"

/// Fills the place of a channel's picture. The SDK decodes no video.
void paintPictureBackdrop(QPainter& painter, const QRect& area);

/// Paints the backdrop, the marked rectangles and the rubber band. GUI thread only.
class PictureEditor : public DragArea {
    Q_OBJECT

public:
    explicit PictureEditor(QWidget* parent);
    ~PictureEditor() override;

    /// The marked rectangles, in the pixels of a picture of that size.
    virtual QVector<QRect> marks(QSize frame) const = 0;

    /// What a draw callback does. The drawing context has no operations, so the editor that follows the stream
    /// repaints itself, with its marks at that frame's resolution.
    static void drawOverFrame(int realHandle, unsigned frameWidth, unsigned frameHeight);

    /// A CIF picture, on which each cell of the motion grid is 16 pixels square: marks and cells stay large enough to
    /// hit.
    QSize minimumSizeHint() const override;

protected:
    /// Registers `callback` for the preview's frames. Editing works just as well when that fails.
    void followStream(int realHandle, VEXO_DRAW_CALLBACK_EX callback, int userId);

    /// The rectangle, thickened where it is too thin to see or to click, as one left by a stray click is.
    static QRect noticeable(const QRect& rect);

    /// How much of the widget, from its top-left corner, stands for the picture.
    virtual QSize pictureSize() const { return size(); }
    /// Paints what lies between the backdrop and the marks.
    virtual void paintGuides(QPainter& /*painter*/) const {}

    void paintEvent(QPaintEvent* event) override;

private:
    int m_realHandle = -1;
    QSize m_frameSize;  ///< Empty until the stream shows a frame.
};
