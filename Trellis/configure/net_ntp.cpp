#include "net_ntp.h"

#include <cstdlib>

#include "rowStates.h"
#include "trellis/commands.h"
#include "ui_net_ntp.h"

namespace {

constexpr int kWestmostZone = -12;
constexpr int kLastMinute = 59;
constexpr int kShortestInterval = 1;
constexpr int kLongestInterval = 10080;

}  // namespace

CNetNTP::CNetNTP(QWidget* parent)
    : RecordPage(parent),
      m_ui(std::make_unique<Ui_CNetNTP_UI>()),
      m_ntp(*this, U7_NET_DVR_GET_NTPCFG, U7_NET_DVR_SET_NTPCFG, Addressing::deviceWide()) {
    m_ui->setupUi(this);

    m_controls.check(m_ui->checkBoNTP, m_ntp->byEnable).storedBy(this, &CNetNTP::ClickNTP);
    m_controls.text(m_ui->editNTPAddr, latin1(m_ntp->szServer)).storedBy(this, &CNetNTP::changeServerAd);
    m_controls.number(m_ui->editNTPPort, m_ntp->wPort, 0, UINT16_MAX).storedBy(this, &CNetNTP::changePort);
    m_controls.number(m_ui->editNTFInterval, m_ntp->wInterval, kShortestInterval, kLongestInterval)
        .storedBy(this, &CNetNTP::changeInterval);
    m_controls.listIndex(m_ui->comboBox, m_ntp->cZoneHours, kWestmostZone).storedBy(this, &CNetNTP::ChangeTimeZone);
    m_controls.spin(m_ui->spinBoxH, m_ntp->cZoneHours);
    lockWidget(m_ui->spinBoxH);
    m_controls.check(m_ui->checkBoxTiny, m_adjusted).storedBy(this, &CNetNTP::ClickTiny);
    m_controls.spin(m_ui->spinBoxM, {[this] { return std::abs(m_ntp->cZoneMinutes); },
                                     [this](qint64 minutes) { valueMinChanged(static_cast<int>(minutes)); }});

    m_controls.enabledBy(m_ui->checkBoNTP, {m_ui->editNTPAddr, m_ui->editNTPPort, m_ui->editNTFInterval, m_ui->comboBox,
                                            m_ui->checkBoxTiny, m_ui->spinBoxM});
    m_controls.enabledBy(m_ui->checkBoxTiny, {m_ui->spinBoxM});
}

CNetNTP::~CNetNTP() = default;

bool CNetNTP::readItem(int index) {
    const bool read = RecordPage::readItem(index);
    m_adjusted = m_ntp->cZoneMinutes != 0;
    return read;
}

void CNetNTP::ClickNTP(bool on) {
    m_ntp->byEnable = on;
}

void CNetNTP::changeServerAd() {
    latin1(m_ntp->szServer).set(m_ui->editNTPAddr->text());
}

void CNetNTP::changePort(uint16_t port) {
    m_ntp->wPort = port;
}

void CNetNTP::changeInterval(uint16_t interval) {
    m_ntp->wInterval = interval;
}

// The minutes are never negative, whatever side of Greenwich the hours lie on: recorders count on that. A recorder
// that holds them negative is shown their magnitude, and keeps its byte until the minutes or the zone are changed.
void CNetNTP::ChangeTimeZone(int8_t hours) {
    m_ntp->cZoneHours = hours;
    valueMinChanged(m_ui->spinBoxM->value());
}

void CNetNTP::valueMinChanged(int minutes) {
    if (minutes >= 0 && minutes <= kLastMinute) {
        m_ntp->cZoneMinutes = static_cast<int8_t>(minutes);
    }
}

void CNetNTP::ClickTiny(bool on) {
    m_adjusted = on;
    if (!on) {
        m_ntp->cZoneMinutes = 0;
    }
}

#include "moc_net_ntp.cpp"
