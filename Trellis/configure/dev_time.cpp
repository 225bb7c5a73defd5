#include "dev_time.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>

#include "dev_dialogLayout.h"
#include "rowStates.h"
#include "trellis.h"
#include "trellis/sdk.h"
#include "vexoMessageBox.h"

namespace {

constexpr int kSpacing = 12;
constexpr int kLabelWidth = 142;

/// In the order of the "Time Format" list.
constexpr const char* kDisplayFormats[] = {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd AP hh:mm:ss"};

}  // namespace

CDeviceTime::CDeviceTime(QWidget* parent)
    : VexoWidget(parent), m_editor(new QDateTimeEdit), m_timeFormat(new QComboBox) {
    setObjectName("CDeviceTime");
    setWindowTitle(tr("Device Time"));

    // The recorder's clock has no zone: an hour that this computer's zone skips must not be skipped here.
    m_editor->setTimeSpec(Qt::UTC);
    m_editor->setWrapping(true);
    m_editor->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_timeFormat, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDeviceTime::changeHourOsdType);
    m_timeFormat->addItems({tr("24-Hour"), tr("12-Hour")});
    auto* timeFormatLabel = new QLabel(tr("Time Format"));
    auto* dateFormatLabel = new QLabel(tr("Date Format"));
    auto* dateFormat = new QComboBox;
    dateFormat->addItems(
        {tr("YYYY-MM-DD Year Month Day"), tr("MM-DD-YYYY Month Day Year"), tr("DD-MM-YYYY Day Month Year")});

    auto* body = new QWidget;
    auto* rows = new QGridLayout(body);
    rows->setContentsMargins({});
    rows->setSpacing(kSpacing);
    rows->setAlignment(Qt::AlignTop);
    rows->setColumnMinimumWidth(0, kLabelWidth);
    rows->addWidget(new QLabel(tr("Device Time")), 0, 0);
    rows->addWidget(m_editor, 0, 1);
    rows->addWidget(makeButton(tr("Modify"), this, &CDeviceTime::DTAlter), 0, 2);
    rows->addWidget(timeFormatLabel, 1, 0);
    rows->addWidget(m_timeFormat, 1, 1);
    rows->addWidget(dateFormatLabel, 2, 0);
    rows->addWidget(dateFormat, 2, 1);
    // No record holds the two formats, so they are not offered, whatever the recorder's abilities say.
    withdrawWidgets({timeFormatLabel, m_timeFormat, dateFormatLabel, dateFormat});

    QHBoxLayout* buttons = layOut(*this, body);
    QPushButton* ok = makeButton(tr("OK"), this, &CDeviceTime::OK_clicked);
    buttons->addWidget(ok);
    ok->setDefault(true);
    buttons->addWidget(makeButton(tr("Cancel"), this, &CDeviceTime::Cancel_clicked));
}

void CDeviceTime::SetParam(CSys_D* sys) {
    m_sys = sys;
    const QDateTime now = QDateTime::currentDateTime();
    m_editor->setDateTime({now.date(), now.time().addMSecs(-now.time().msec()), Qt::UTC});
    m_settled = m_editor->dateTime();
}

bool CDeviceTime::sendTime() {
    const QDate date = m_editor->date();
    const QTime time = m_editor->time();
    const VEXO_NET_DVR_TIME record{date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
    if (!U7_NET_DVR_SetDVRConfig(m_sys->m_userId, U7_NET_DVR_SET_TIME, U7_NET_DVR_NO_CHANNEL, &record, sizeof record)) {
        m_settled = {};
        QVexoMessageBox::information(this, {}, tr("Operation Fail"));
        return false;
    }
    m_settled = m_editor->dateTime();
    return true;
}

void CDeviceTime::DTAlter() {
    m_editor->interpretText();
    if (sendTime()) {
        QVexoMessageBox::information(this, {}, tr("Operation Complete"));
    }
}

void CDeviceTime::changeHourOsdType() {
    m_editor->setDisplayFormat(kDisplayFormats[m_timeFormat->currentIndex()]);
}

void CDeviceTime::OK_clicked() {
    m_editor->interpretText();
    if (m_editor->dateTime() == m_settled || sendTime()) {
        QVexoMessageBox::information(this, tr("Warning"), tr("Save successfully"));
        done(0);
    }
}

void CDeviceTime::Cancel_clicked() {
    done(0);
}

#include "moc_dev_time.cpp"
