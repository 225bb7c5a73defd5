#include "alarmPortPage.h"

#include "trellis.h"
#include "trellis/sdk.h"
#include "uiLog.h"

bool AlarmPortPage::readTable(uint32_t command, void* table, uint32_t size) {
    uint32_t returned = 0;
    if (!U7_NET_DVR_GetDVRConfig(m_poSys_D->m_userId, command, 0, table, size, &returned)) {
        UI_LOG_ERROR("command %u failed with error %u\n", command, U7_NET_DVR_GetLastError());
        return false;
    }
    return true;
}

QStringList AlarmPortPage::readCameraAddresses() {
    const auto cameras = readCameraTable<VEXO_NET_DVR_NETWORKDEVICECFG_V2>(U7_NET_DVR_GET_NETWORKDEVICECFG_V2);
    QStringList addresses;
    for (int channel = 0; channel < m_poSys_D->channelCount(); ++channel) {
        addresses << localText(cameras.struDevice[channel].szIP);
    }
    return addresses;
}

void AlarmPortPage::listOwnPorts(int count) {
    m_portCount = count;
    m_sources.clear();
}

void AlarmPortPage::listCameraPort(int ipChannel, int port, const QStringList& channelSources) {
    if (ipChannel == 0) {
        return;
    }
    ++m_portCount;
    if (const QString name = channelSources.value(ipChannel - 1); !name.isEmpty()) {
        m_sources[port] = name;
    }
}

QStringList AlarmPortPage::portNumbers(int limit) const {
    QStringList numbers;
    for (int number = 1; number <= std::min(m_portCount, limit); ++number) {
        numbers << QString::number(number);
    }
    return numbers;
}

QString AlarmPortPage::source() const {
    const auto found = m_sources.find(m_current);
    return found != m_sources.end() ? found->second : pageText("Local");
}
