/*
 * Binds a tick box and a button to the current channel's VEXO_NET_DVR_SHELTERCFG record. Clicks on
 * either go through m_controls, which runs the slot here and then refreshes, so the slots work on
 * the record and leave the controls alone.
 */
#include "ch_cover.h"

#include "ch_dlgShelterZone.h"
#include "rowStates.h"
#include "trellis.h"
#include "ui_ch_cover.h"

CChCover::CChCover(QWidget* parent)
    : ChannelPage(parent),
      m_ui(std::make_unique<Ui_Chcover_UI>()),
      m_masks(*this, U7_NET_DVR_GET_SHELTERCFG, U7_NET_DVR_SET_SHELTERCFG, Addressing::channels()) {
    m_ui->setupUi(this);
    setUpChannels(m_ui->comboChannelNo, m_ui->btnCopy);

    // storedBy() replaces the field's setter, while its getter still decides the tick.
    m_controls.check(m_ui->checkEnable, m_masks.field(&VEXO_NET_DVR_SHELTERCFG::EnableShelter))
        .storedBy(this, &CChCover::clickCheckEnable);
    m_controls.action(m_ui->btnZone, this, &CChCover::ClickZoneSet);
    // Has to follow both bindings, because enabledBy() looks only at controls bound so far.
    m_controls.enabledBy(m_ui->checkEnable, {m_ui->btnZone});
}

CChCover::~CChCover() = default;

void CChCover::applyGating() {
    if (!m_poSys_D->offersPictureZones()) {
        lockWidget(this);
    }
    applyRowStates(*m_poSys_D, VEXO_ABILITY_GUI_CHANNEL, Entries::kFirst,
                   {
                       {&Ability::Res10, 0, {m_ui->label_2, m_ui->comboChannelNo}},
                       {&Ability::Res10, 2, {m_ui->checkEnable}},
                       {&Ability::Res10, 4, {m_ui->label_3, m_ui->btnZone}},
                   });
}

void CChCover::clickCheckEnable(bool on) {
    m_masks->EnableShelter = on;
}

void CChCover::ClickZoneSet() {
    editPictureZones(this, m_poSys_D, m_current, m_masks->ShelterArea, VEXO_MAX_SHELTERS);
}

#include "moc_ch_cover.cpp"
