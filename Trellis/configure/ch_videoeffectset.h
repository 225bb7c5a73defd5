// The dialog in which the operator tries out and stores a channel's brightness, contrast, saturation and hue.
#pragma once

#include <memory>

#include "bindings.h"
#include "trellis/records/ability.h"
#include "trellis/records/picture.h"
#include "vexowidget.h"

class CSys_D;
class QLabel;
class Ui_ch_VideoEffectSet_UI;

/// Releasing a slider shows the colour on the channel without storing it. "OK" stores it; any other way out puts the
/// stored colour back, in the record and on the channel.
class ch_VideoEffectSet : public VexoWidget {
    Q_OBJECT

public:
    /// Edits `colour` in place. `channel` is counted from 0.
    ch_VideoEffectSet(QWidget* parent, CSys_D* sysData, int channel, VEXO_NET_DVR_COLOR* colour);
    ~ch_VideoEffectSet() override;

    /// Applies the recorder's second set of row states, which can also bring out the transparency row.
    void setVisibleAlpha();

signals:
    /// The recorder has been sent the record as it now stands.
    void recordSent();

public slots:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void onSliderBright();
    void onSliderContrast();
    void onSliderSaturation();
    void onSliderHue();
    void onPushBtnOK();
    void onPushBtnReset();
    void SaveParam();
    void OnEffect();
    void OnAlpha();
    void OnAlphaChanged();

private:
    void bindRow(QAbstractSlider* slider, QLabel* readout, uint8_t& value, void (ch_VideoEffectSet::*slot)());
    /// Applies the states of the four colour rows, which follow each other in one word.
    void gateColourRows(uint32_t DeviceSupportAbility::*word, int firstBit);
    bool isChanged() const;

    std::unique_ptr<Ui_ch_VideoEffectSet_UI> m_ui;
    CSys_D* m_device;
    int m_deviceChannel;
    VEXO_NET_DVR_COLOR* m_colour;
    VEXO_NET_DVR_COLOR m_stored;
    bool m_onTrial = false;  ///< The channel may be showing another colour than the stored one.
    Bindings m_controls{this};
};
