// The dialog in which the operator drags a channel's name, and its date and time, to their places in the picture.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QPointer>
#include <memory>

#include "livePreview.h"
#include "trellis/records/picture.h"

class QDrag;
class QLabel;
class Ui_DlgOSDSet_UI;

/// The surface of the live preview.
class FrmShowChannel : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// Every drop that moves a text sends the whole record at once, so there is nothing to confirm or cancel.
class DlgOSDSet : public QDialog {
    Q_OBJECT

public:
    explicit DlgOSDSet(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~DlgOSDSet() override;

    /// Edits `record` in place; call it once. The preview of `channel`, counted from 0, runs until the dialog is
    /// destroyed.
    void SetCFG(VEXO_NET_DVR_OSDCFG* record, int channel, CSys_D* device);

signals:
    /// The recorder has been sent the record as it now stands.
    void recordSent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OK_clicked();

private:
    /// One of the two texts. Its measures are in the recorder's units.
    struct Overlay {
        QLabel* box = nullptr;  ///< Null while the text is switched off.
        QLabel* caption = nullptr;
        uint16_t* x = nullptr;
        uint16_t* y = nullptr;
        int width = 0;

        QRect area() const;
    };

    QLabel* makeBox(const char* name);
    /// Says which text a box stands for.
    QLabel* makeCaption(const char* name, const QString& text);
    void placeBoxes();
    bool isOwnDrag(const QDropEvent& event) const;
    /// Gives the dragged text the place at which its box is drawn nearest that corner, unless it would then overlap
    /// the other. False when nothing has moved.
    bool moveDraggedTo(QPoint corner);

    std::unique_ptr<Ui_DlgOSDSet_UI> m_ui;
    FrmShowChannel* m_frame;
    VEXO_NET_DVR_OSDCFG* m_record = nullptr;
    int m_channel = 0;
    CSys_D* m_device = nullptr;
    Overlay m_name;
    Overlay m_time;
    Overlay* m_dragged = nullptr;
    QPointer<QDrag> m_drag;
    LivePreview m_preview;
};
