#include "trellis.h"

#include <algorithm>
#include <iterator>

#include "trellis/sdk.h"
#include "uiLog.h"

namespace {

constexpr uint32_t kStateMask = 3;
constexpr int kCustomGuiBit = 4;                // Of the device group's Res4.
constexpr uint32_t kOutputPageHidden = 1 << 1;  // In the alarm group's Res1.
constexpr int kFamilyMask = 0xF0;
constexpr int kIpFamilies[] = {0x10, 0x30, 0x50};

}  // namespace

CSys_D m_oSys_D;

Visibility visibilityAt(uint32_t word, int firstBit) {
    const uint32_t state = word >> firstBit & kStateMask;
    return state == kStateMask ? Visibility::kShown : static_cast<Visibility>(state);
}

void CSys_D::attach(int userId) {
    m_userId = userId;
    if (U7_NET_DVR_GetDeviceAbility(userId, VEXO_ABILITY_GUI, nullptr, 0, m_abilities, sizeof m_abilities) == 0) {
        UI_LOG_ERROR("VEXOMID_DEVICESUPPORT_ABILITY_CUSTOM_GUI\n");
        std::fill(std::begin(m_abilities), std::end(m_abilities), DeviceSupportAbility{});
    }
    const DeviceSupportAbility* device = findAbility(VEXO_ABILITY_GUI_DEVICE);
    m_customGui = device != nullptr && (device->Res4 >> kCustomGuiBit & kStateMask) == 0 ? 1 : 0;
}

int CSys_D::channelCount() const {
    return std::min<int>(m_device.byChannelCount, VEXO_MAX_CHANNELS_V2);
}

int CSys_D::alarmOutputCount() const {
    return std::min<int>(m_device.byAlarmOutCount, VEXO_MAX_ALARMOUT);
}

bool CSys_D::offersAlarmOutputs() const {
    const auto hidesThem = [](const DeviceSupportAbility& entry) {
        return entry.AbilityType == VEXO_ABILITY_GUI_ALARM && (entry.Res1 & kOutputPageHidden) != 0;
    };
    return alarmOutputCount() > 0 && std::none_of(std::begin(m_abilities), std::end(m_abilities), hidesThem);
}

int CSys_D::deviceChannel(int index) const {
    return index + m_device.byStartChannel;
}

bool CSys_D::hasIpChannels() const {
    return std::count(std::begin(kIpFamilies), std::end(kIpFamilies), m_deviceClass & kFamilyMask) != 0;
}

bool CSys_D::offersPictureZones() const {
    constexpr int kClassesWithout[] = {0x102, 0x504};
    return std::count(std::begin(kClassesWithout), std::end(kClassesWithout), m_deviceClass) == 0;
}

const DeviceSupportAbility* CSys_D::findAbility(uint32_t type) const {
    for (const DeviceSupportAbility& entry : m_abilities) {
        if (entry.AbilityType == type) {
            return &entry;
        }
    }
    return nullptr;
}

Trellis::Trellis() = default;
Trellis::~Trellis() = default;
