// The dialogs of the device page. Each is made once, given fresh data with `SetParam()` before every run, and ends
// with the result 0.
#pragma once

#include <QDateTime>

#include "trellis/records/protocols.h"
#include "vexowidget.h"

class CSys_D;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;

/// Sets the recorder's clock at once, without waiting for Save.
class CDeviceTime : public VexoWidget {
    Q_OBJECT

public:
    explicit CDeviceTime(QWidget* parent);

    /// Starts from this computer's clock; the recorder's own is not read.
    void SetParam(CSys_D* sys);

private slots:
    void DTAlter();
    void changeHourOsdType();
    void OK_clicked();
    void Cancel_clicked();

private:
    bool sendTime();

    CSys_D* m_sys = nullptr;
    QDateTimeEdit* m_editor;
    QComboBox* m_timeFormat;
    /// The time that "OK" need not send: the one offered at the start, or last sent. None after a failed send.
    QDateTime m_settled;
};

/// Lists the IP-camera protocols that the recorder speaks. Nothing that is ticked here is sent.
class CDeviceProtocol : public VexoWidget {
    Q_OBJECT

public:
    explicit CDeviceProtocol(QWidget* parent);

    /// Reads the list, which stays empty when that fails.
    void SetParam(CSys_D* sys);

private slots:
    void CheckBox_clicked();
    void OK_clicked();
    void Cancel_clicked();

private:
    QList<QCheckBox*> m_boxes;
    VEXO_NET_DVR_IPC_PROTO_LIST m_protocols{};
    QCheckBox* m_plugAndPlay;
};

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
