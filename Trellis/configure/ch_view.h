// The "Display Setting" page: a channel's names, the date drawn into its picture, and the ways to its colour and to its
// camera's sensor.
#pragma once

#include <bitset>
#include <memory>

#include "recordPage.h"
#include "trellis/records/device.h"
#include "trellis/records/picture.h"

class Ui_CChView_UI;

/// A channel's local name is read first, and can be edited even when its other records cannot be read.
class CChView : public ChannelPage {
    Q_OBJECT

public:
    explicit CChView(QWidget* parent);
    ~CChView() override;

    void clearLoaded() override;

private slots:
    void clickCheckShowChanName(bool on);
    void clickCheckShowChNameLocal(bool on);
    void changeChName();
    void changeChNameLocal();
    void clickCheckOSD(bool on);
    void HourOsdTypeChanged(int index);
    void OSDTypeChanged(int index);
    void ClickOSDSet();
    void VideoEffectSet();
    void SensorSet();

private:
    void bindLocalName();
    void bindPicture();

    bool readItem(int channel) override;
    bool sendChanges() override;
    void prepareItem(int channel) override;
    void itemUnreadable() override;
    /// Copies all but the two names themselves.
    void copyItemTo(int target) override;
    /// Only the switch of the local name, which is read first, so that a target may have it alone.
    void copyToUnreadable(int target) override;
    void applyGating() override;

    bool hasSensor(int channel) const;

    std::unique_ptr<Ui_CChView_UI> m_ui;
    RecordSet<VEXO_NET_DVR_CHANNAME> m_names;
    RecordSet<VEXO_NET_DVR_OSDCFG> m_overlays;
    RecordSet<VEXO_NET_DVR_COLOR> m_colours;
    std::bitset<VEXO_MAX_CHANNELS_V2> m_sensors;
    /// Channels whose record a dialog has sent, which Save sends again.
    std::bitset<VEXO_MAX_CHANNELS_V2> m_overlaysToRepeat;
    std::bitset<VEXO_MAX_CHANNELS_V2> m_coloursToRepeat;
    Bindings m_nameControls;
};
