#include "ch_videoeffectset.h"

#include <cstring>

#include "rowStates.h"
#include "trellis.h"
#include "trellis/commands.h"
#include "trellis/sdk/config.h"
#include "trellis/sdk/device.h"
#include "ui_ch_videoeffectset.h"
#include "vexoMessageBox.h"

namespace {

constexpr QSize kSize(500, 350);
/// In all four values, it asks the channel for its default colour.
constexpr auto kDefaultValue = static_cast<uint32_t>(-1);

// Where the second set of row states lies in its word.
constexpr int kColourRowsBit = 14;
constexpr int kAlphaRowBit = 22;
constexpr uint32_t kStateMask = 3;

}  // namespace

ch_VideoEffectSet::ch_VideoEffectSet(QWidget* parent, CSys_D* sysData, int channel, VEXO_NET_DVR_COLOR* colour)
    : VexoWidget(parent),
      m_ui(std::make_unique<Ui_ch_VideoEffectSet_UI>()),
      m_device(sysData),
      m_deviceChannel(sysData->deviceChannel(channel)),
      m_colour(colour),
      m_stored(*colour) {
    m_ui->setupUi(contentWidget());
    setMoveEnable(true);
    setFixedSize(kSize);
    setWindowTitle(tr("Image Setting") + QString("  CH%1").arg(channel + 1));

    bindRow(m_ui->SliderBright, m_ui->labelBrightness, colour->byBrightness, &ch_VideoEffectSet::onSliderBright);
    bindRow(m_ui->SliderContrast, m_ui->labelContrast, colour->byContrast, &ch_VideoEffectSet::onSliderContrast);
    bindRow(m_ui->SliderSaturation, m_ui->labelaturation, colour->bySaturation, &ch_VideoEffectSet::onSliderSaturation);
    bindRow(m_ui->SliderHue, m_ui->labelHue, colour->byHue, &ch_VideoEffectSet::onSliderHue);
    m_controls.refresh();

    m_ui->label_5->hide();
    m_ui->SliderAlpha->hide();
    m_ui->labelAlpha->hide();
    connect(m_ui->SliderAlpha, &QSlider::sliderReleased, this, &ch_VideoEffectSet::OnAlpha);
    connect(m_ui->SliderAlpha, &QSlider::valueChanged, this, &ch_VideoEffectSet::OnAlphaChanged);
    connect(m_ui->pushBtnOK, &QPushButton::clicked, this, &ch_VideoEffectSet::onPushBtnOK);
    connect(m_ui->pushBtnReset, &QPushButton::clicked, this, &ch_VideoEffectSet::onPushBtnReset);

    gateColourRows(&Ability::Res4, 0);
}

ch_VideoEffectSet::~ch_VideoEffectSet() = default;

void ch_VideoEffectSet::bindRow(QAbstractSlider* slider, QLabel* readout, uint8_t& value,
                                void (ch_VideoEffectSet::*slot)()) {
    m_controls.slider(slider, value).storedBy(this, slot);
    m_controls.display(readout, [readout, &value] { readout->setNum(value); });
    connect(slider, &QAbstractSlider::sliderReleased, this, &ch_VideoEffectSet::OnEffect);
}

void ch_VideoEffectSet::gateColourRows(uint32_t Ability::*word, int firstBit) {
    applyRowStates(*m_device, VEXO_ABILITY_GUI_OTHER, Entries::kFirst,
                   {
                       {word, firstBit, {m_ui->label, m_ui->SliderBright, m_ui->labelBrightness}},
                       {word, firstBit + 2, {m_ui->label_2, m_ui->SliderContrast, m_ui->labelContrast}},
                       {word, firstBit + 4, {m_ui->label_3, m_ui->SliderSaturation, m_ui->labelaturation}},
                       {word, firstBit + 6, {m_ui->label_4, m_ui->SliderHue, m_ui->labelHue}},
                   });
}

void ch_VideoEffectSet::setVisibleAlpha() {
    gateColourRows(&Ability::Res3, kColourRowsBit);

    const std::initializer_list<QWidget*> alphaRow = {m_ui->label_5, m_ui->SliderAlpha, m_ui->labelAlpha};
    applyRowStates(*m_device, VEXO_ABILITY_GUI_OTHER, Entries::kFirst, {{&Ability::Res3, kAlphaRowBit, alphaRow}});
    // The row starts hidden, and the unused state leaves it so.
    const Ability* entry = m_device->findAbility(VEXO_ABILITY_GUI_OTHER);
    if (entry != nullptr && (entry->Res3 >> kAlphaRowBit & kStateMask) == 0) {
        for (QWidget* widget : alphaRow) {
            widget->show();
        }
    }
}

bool ch_VideoEffectSet::isChanged() const {
    return std::memcmp(m_colour, &m_stored, sizeof m_stored) != 0;
}

void ch_VideoEffectSet::onSliderBright() {
    m_colour->byBrightness = m_ui->SliderBright->value();
}

void ch_VideoEffectSet::onSliderContrast() {
    m_colour->byContrast = m_ui->SliderContrast->value();
}

void ch_VideoEffectSet::onSliderSaturation() {
    m_colour->bySaturation = m_ui->SliderSaturation->value();
}

void ch_VideoEffectSet::onSliderHue() {
    m_colour->byHue = m_ui->SliderHue->value();
}

void ch_VideoEffectSet::OnAlpha() {
    OnAlphaChanged();
}

void ch_VideoEffectSet::OnAlphaChanged() {
    m_ui->labelAlpha->setNum(m_ui->SliderAlpha->value());
}

void ch_VideoEffectSet::OnEffect() {
    U7_NET_DVR_SetVideoEffect(m_device->m_userId, m_deviceChannel, m_colour->byBrightness, m_colour->byContrast,
                              m_colour->bySaturation, m_colour->byHue);
    m_onTrial = isChanged();
}

void ch_VideoEffectSet::onPushBtnReset() {
    U7_NET_DVR_SetVideoEffectV3(m_device->m_userId, m_deviceChannel, kDefaultValue, kDefaultValue, kDefaultValue,
                                kDefaultValue);
    uint32_t brightness = 0;
    uint32_t contrast = 0;
    uint32_t saturation = 0;
    uint32_t hue = 0;
    const bool known =
        U7_NET_DVR_GetVideoEffectV3(m_device->m_userId, m_deviceChannel, &brightness, &contrast, &saturation, &hue);
    if (known) {
        *m_colour = {uint8_t(brightness), uint8_t(contrast), uint8_t(saturation), uint8_t(hue)};
        m_controls.refresh();
    }
    m_onTrial = !known || isChanged();

    if (m_ui->SliderAlpha->isVisible()) {
        m_ui->SliderAlpha->setValue(m_ui->SliderAlpha->maximum());
    }
}

void ch_VideoEffectSet::SaveParam() {
    if (!U7_NET_DVR_SetDVRConfig(m_device->m_userId, U7_NET_DVR_SET_COLOR, m_deviceChannel, m_colour,
                                 sizeof *m_colour)) {
        QVexoMessageBox::information(this, tr("error"), tr("error"));
        return;
    }
    m_stored = *m_colour;
    m_onTrial = false;
    emit recordSent();
}

void ch_VideoEffectSet::onPushBtnOK() {
    if (isChanged()) {
        SaveParam();
    }
    close();
}

// QDialog's own answer to Escape would pass by closeEvent().
void ch_VideoEffectSet::reject() {
    close();
}

void ch_VideoEffectSet::closeEvent(QCloseEvent*) {
    if (isChanged() || m_onTrial) {
        *m_colour = m_stored;
        OnEffect();
    }
}

#include "moc_ch_videoeffectset.cpp"
