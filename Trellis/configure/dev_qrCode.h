// The dialog of the device page that shows the serial number as a QR code. It is made once, given fresh data with
// `SetParam()` before every run, and ends with the result 0.
#pragma once

#include "vexowidget.h"

/// Paints one image as a square in its middle.
class QImageWiget : public QWidget {
    Q_OBJECT

public:
    explicit QImageWiget(QWidget* parent);

    /// The caller keeps the image alive. Null paints nothing.
    void setImage(QImage* image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage* m_image = nullptr;
};

/// The place for a QR code of the serial number. The library has no encoder, so its image area stays empty.
class CQRCodeWidget : public VexoWidget {
    Q_OBJECT

public:
    explicit CQRCodeWidget(QWidget* parent);

    void SetParam(char* text);

private slots:
    void OK_clicked();
};
