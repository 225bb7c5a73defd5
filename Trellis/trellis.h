// What the user interface knows of the logged-in recorder.
#pragma once

#include <QtGlobal>

#include "trellis/records/ability.h"
#include "trellis/records/device.h"
#include "vexo_showpreview.h"

/// What the recorder wants done with a page or a form row.
enum class Visibility { kShown = 0, kHidden = 1, kDisabled = 2 };

/// The two-bit state that starts at bit `firstBit` of an ability word. The unused value 3 acts as 0.
Visibility visibilityAt(uint32_t word, int firstBit);

/// Filled as the main dialog opens, and read by every page. GUI thread only.
class CSys_D : public CShowPreview {
public:
    static constexpr int kAbilityEntries = 10;

    CSys_D() = default;
    Q_DISABLE_COPY(CSys_D)

    /// Turns to another recorder: takes its user ID and asks it for the abilities that decide what is shown.
    void attach(int userId);

    /// The recorder's counts, clamped to what the records can hold.
    int channelCount() const;
    int alarmOutputCount() const;

    /// Whether an alarm can be linked to outputs: the recorder has some, and does not hide their page.
    bool offersAlarmOutputs() const;

    /// The recorder's own number for the channel that the pages count from 0.
    int deviceChannel(int index) const;

    /// Whether the recorder's family takes IP cameras.
    bool hasIpChannels() const;
    /// False for the two device classes that have neither privacy masks nor tampering detection.
    bool offersPictureZones() const;

    /// The first entry of that `VEXO_ABILITY_TYPE`, or null.
    const DeviceSupportAbility* findAbility(uint32_t type) const;

    int m_userId = 0;
    VEXO_NET_DVR_DEVICECFG_V2 m_device{};                 ///< All zero when it could not be read.
    DeviceSupportAbility m_abilities[kAbilityEntries]{};  ///< Which groups, pages and rows are shown.
    int m_customGui = 0;                                  ///< 1 or 0; some device and network rows depend on it.
    int m_deviceClass = 0;                                ///< The serial number's first four characters, as hex.
    int m_streamFlag = 0;                                 ///< Reserved for choosing a preview's link mode.
};

/// The one instance: the recorder last passed to `showConfigMain`.
extern Q_DECL_EXPORT CSys_D m_oSys_D;

/// An empty class that hosts may refer to in order to link the library.
class Q_DECL_EXPORT Trellis {
public:
    Trellis();
    ~Trellis();
};
