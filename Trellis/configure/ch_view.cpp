/*
 * Three record sets with one record per channel lie behind the page: names, overlays and colours.
 * Two groups of bindings, one for the local name and one for the picture, tie the widgets to the
 * record of the channel on show, so an edit lands in memory at once. Reading a channel goes
 * through readItem, which also asks about its sensor, and sendChanges later writes the names and
 * then the picture records. The overlay and colour dialogs work on the same records by pointer and
 * may send them on their own; the repeat bits carry that news to the next save.
 */
#include "ch_view.h"

#include <algorithm>

#include "ch_dlgOSDSet.h"
#include "ch_dlgSensor.h"
#include "ch_videoeffectset.h"
#include "rowStates.h"
#include "trellis.h"
#include "trellis/sdk/config.h"
#include "uiLog.h"
#include "ui_ch_view.h"

namespace {

using Name = VEXO_NET_DVR_CHANNAME;
using Overlays = VEXO_NET_DVR_OSDCFG;

/// In the loaded set, a bit for each channel's local name follows the channels' own bits.
constexpr int kFirstNameBit = VEXO_MAX_CHANNELS_V2;

}  // namespace

// The local name gets a group of bindings with its own test, m_names.isLoaded, because it stays
// editable when the overlays or colours of the channel could not be read.
CChView::CChView(QWidget* parent)
    : ChannelPage(parent),
      m_ui(std::make_unique<Ui_CChView_UI>()),
      m_names(*this, U7_NET_DVR_GET_CHANNAME, U7_NET_DVR_SET_CHANNAME, Addressing::channels()),
      m_overlays(*this, U7_NET_DVR_GET_OSDCFG, U7_NET_DVR_SET_OSDCFG, Addressing::channels()),
      m_colours(*this, U7_NET_DVR_GET_COLOR, U7_NET_DVR_SET_COLOR, Addressing::channels()),
      m_nameControls(this, [this] { return m_names.isLoaded(m_current); }) {
    m_ui->setupUi(this);
    // Bit c stands for channel c, and bit kFirstNameBit + c for its local name. A channel with
    // nothing but its name read therefore still makes the set non-zero, which is what
    // configure::saveLoadedPages tests before it saves a page.
    m_baLoaded.resize(kFirstNameBit + VEXO_MAX_CHANNELS_V2);
    withdrawWidgets({m_ui->label_29, m_ui->comboOSDAttrib, m_ui->checkDispWeek});

    // Connected first, so that a name being typed goes to the channel that is being left.
    connect(m_ui->comboChannelNo, qOverload<int>(&QComboBox::currentIndexChanged), &m_nameControls, &Bindings::commit);
    setUpChannels(m_ui->comboChannelNo, m_ui->btnCopy);
    bindLocalName();
    bindPicture();
}

// The destructor stands here because the unique_ptr must see the complete Ui_CChView_UI to delete
// it, and the header only declares that class.
CChView::~CChView() = default;

void CChView::clearLoaded() {
    ChannelPage::clearLoaded();
    // The repeat bits speak of the records loaded so far and go with them. A bit left over would
    // make the next save send a record that no dialog has touched since.
    m_overlaysToRepeat.reset();
    m_coloursToRepeat.reset();
}

void CChView::bindLocalName() {
    m_nameControls.check(m_ui->checkboShowChName_Local, m_names.field(&Name::ShowLocal))
        .storedBy(this, &CChView::clickCheckShowChNameLocal);
    m_nameControls.text(m_ui->editChName_Local, m_names.field(&Name::LocalName))
        .storedBy(this, &CChView::changeChNameLocal);
    m_nameControls.enabledBy(m_ui->checkboShowChName_Local, {m_ui->editChName_Local});
    m_nameControls.refresh();
}

void CChView::bindPicture() {
    m_controls.check(m_ui->checkboShowChanName, m_overlays.field(&Overlays::ShowName))
        .storedBy(this, &CChView::clickCheckShowChanName);
    m_controls.text(m_ui->editChannelName, m_overlays.field(&Overlays::OsdName)).storedBy(this, &CChView::changeChName);
    m_controls.enabledBy(m_ui->checkboShowChanName, {m_ui->editChannelName});

    // The inner function looks up m_overlays at each call and so follows the channel on show. It
    // captures index by value, since the parameter is gone by the time it runs.
    const auto attribute = [this](VEXO_OSD_ATTRIB index) {
        return [this, index]() -> uint8_t& { return m_overlays->OsdAttrib[index]; };
    };
    m_controls.check(m_ui->checkShowOsd, m_overlays.field(&Overlays::ShowOsd)).storedBy(this, &CChView::clickCheckOSD);
    m_controls.listIndex(m_ui->comboHourOsdType, attribute(VEXO_OSD_HOUR_FORMAT))
        .storedBy(this, &CChView::HourOsdTypeChanged);
    m_controls.listIndex(m_ui->comboOSDType, attribute(VEXO_OSD_DATE_FORMAT)).storedBy(this, &CChView::OSDTypeChanged);
    m_controls.enabledBy(m_ui->checkShowOsd, {m_ui->comboHourOsdType, m_ui->comboOSDType});

    m_controls.action(m_ui->btnOSDSet, this, &CChView::ClickOSDSet);
    m_controls.action(m_ui->pBtnVideoEffect, this, &CChView::VideoEffectSet);
    m_controls.action(m_ui->btnSensor, this, &CChView::SensorSet).enabledIf([this] {
        return m_sensors.test(m_current);
    });
}

void CChView::applyGating() {
    // Within Res4 the first bits go up in steps of two, which leaves two bits to a row: the row
    // that starts at 8 has bits 8 and 9. The sensor row takes its bits from another word, Res2.
    applyRowStates(*m_poSys_D, VEXO_ABILITY_GUI_CHANNEL, Entries::kEvery,
                   {
                       {&Ability::Res4, 0, {m_ui->label_2, m_ui->comboChannelNo}},
                       {&Ability::Res4, 2, {m_ui->checkboShowChName_Local}},
                       {&Ability::Res4, 4, {m_ui->label_5, m_ui->editChName_Local}},
                       {&Ability::Res4, 6, {m_ui->checkboShowChanName}},
                       {&Ability::Res4, 8, {m_ui->label, m_ui->editChannelName}},
                       {&Ability::Res4, 10, {m_ui->checkShowOsd}},
                       {&Ability::Res4, 12, {m_ui->label_21, m_ui->comboHourOsdType}},
                       {&Ability::Res4, 14, {m_ui->label_30, m_ui->comboOSDType}},
                       {&Ability::Res4, 16, {m_ui->label_31, m_ui->btnOSDSet}},
                       {&Ability::Res4, 18, {m_ui->label_3, m_ui->pBtnVideoEffect}},
                       {&Ability::Res2, 0, {m_ui->label_4, m_ui->btnSensor}},
                   });
}

bool CChView::readItem(int channel) {
    const bool complete = ChannelPage::readItem(channel);
    // The name's bit does not depend on `complete`. If channel 3 gives its name but not its
    // overlays, bit kFirstNameBit + 3 is still set and the name can be saved.
    m_baLoaded.setBit(kFirstNameBit + channel, m_names.isLoaded(channel));
    // The recorder is asked about a sensor only if the channel was read in full. Otherwise the bit
    // is cleared, so an earlier answer does not keep the button enabled.
    m_sensors.set(channel, complete && hasSensor(channel));
    return complete;
}

// Only the success of the query counts; the content of `answer` is not looked at. A failure of any
// kind therefore reads as "no sensor" until the channel is read again.
bool CChView::hasSensor(int channel) const {
    VEXO_NET_DVR_SUPPORT_QUERY query{};
    query.dwStartChannel = m_poSys_D->deviceChannel(channel);
    query.dwChannelCount = 1;
    Ability answer{};
    if (!U7_NET_DVR_GetDeviceAbility(m_poSys_D->m_userId, VEXO_ABILITY_SENSOR, &query, sizeof query, &answer,
                                     sizeof answer)) {
        UI_LOG_ERROR("ABILITY_SENSOR\n");
        return false;
    }
    return true;
}

bool CChView::sendChanges() {
    // A name that is still being typed has to reach its record before saveAll looks for changes.
    // If it cannot be stored, nothing is sent at all.
    if (!m_nameControls.commit()) {
        return false;
    }
    // What a dialog has sent goes out once more, even where an undo has made it look unchanged: sets are not
    // acknowledged, so the recorder may not have it.
    const auto saveOrRepeat = [](RecordStore& records, std::bitset<VEXO_MAX_CHANNELS_V2>& repeat, int channel) {
        if (!(repeat.test(channel) ? records.send(channel) : records.save(channel))) {
            return false;
        }
        // Reached only after a successful send, so a channel that failed keeps its bit and is sent
        // again by the next save.
        repeat.reset(channel);
        return true;
    };
    bool sent = m_names.saveAll();
    // The first failure ends the loop. If the overlays of channel 2 fail, its colours and all
    // later channels are not sent, and their repeat bits stay set.
    for (int channel = 0; sent && channel < itemCount(); ++channel) {
        sent = saveOrRepeat(m_overlays, m_overlaysToRepeat, channel) &&
               saveOrRepeat(m_colours, m_coloursToRepeat, channel);
    }
    return sent || reportSendFailure();
}

void CChView::prepareItem(int) {
    m_nameControls.refresh();
}

void CChView::itemUnreadable() {
    // The widgets are emptied first and refreshed afterwards, because the local name may have been
    // read although another record of the channel was not.
    m_ui->checkboShowChName_Local->setChecked(false);
    m_ui->editChName_Local->clear();
    m_nameControls.refresh();
}

void CChView::copyItemTo(int target) {
    // The arrow reaches the record of the channel on show, the index that of the target. Only the
    // switch is copied, so the target keeps its LocalName.
    m_names[target].ShowLocal = m_names->ShowLocal;
    // The new record is put together in a copy, since assigning the source straight to the target
    // would wipe out the target's OsdName before it could be kept.
    Overlays copy = *m_overlays;
    std::copy_n(m_overlays[target].OsdName, sizeof copy.OsdName, copy.OsdName);  // the target keeps its name
    m_overlays[target] = copy;
    m_colours.copy(m_current, target);
}

void CChView::copyToUnreadable(int target) {
    if (m_names.isLoaded(target)) {
        m_names[target].ShowLocal = m_names->ShowLocal;
    }
}

void CChView::clickCheckShowChanName(bool on) {
    m_overlays->ShowName = on;
}

void CChView::clickCheckShowChNameLocal(bool on) {
    m_names->ShowLocal = on;
}

void CChView::changeChName() {
    storeLocalText(m_overlays->OsdName, m_ui->editChannelName->text());
}

void CChView::changeChNameLocal() {
    storeLocalText(m_names->LocalName, m_ui->editChName_Local->text());
}

void CChView::clickCheckOSD(bool on) {
    m_overlays->ShowOsd = on;
}

void CChView::HourOsdTypeChanged(int index) {
    // The list index is stored as it is, so the order of the entries in the form must match the
    // values that the recorder uses.
    m_overlays->OsdAttrib[VEXO_OSD_HOUR_FORMAT] = index;
}

void CChView::OSDTypeChanged(int index) {
    m_overlays->OsdAttrib[VEXO_OSD_DATE_FORMAT] = index;
}

void CChView::ClickOSDSet() {
    DlgOSDSet dialog(this);
    connect(&dialog, &DlgOSDSet::recordSent, this, [this] { m_overlaysToRepeat.set(m_current); });
    dialog.setModal(true);
    dialog.showMaximized();
    // The dialog works on the record of m_current itself, not on a copy. The record must stay in
    // place until exec returns.
    dialog.SetCFG(&*m_overlays, m_current, m_poSys_D);
    dialog.exec();
}

void CChView::VideoEffectSet() {
    // The dialog edits the record in place, so a colour confirmed there is already in m_colours
    // when the page is saved.
    ch_VideoEffectSet dialog(this, m_poSys_D, m_current, &*m_colours);
    connect(&dialog, &ch_VideoEffectSet::recordSent, this, [this] { m_coloursToRepeat.set(m_current); });
    dialog.exec();
}

void CChView::SensorSet() {
    DlgSensor dialog(this);
    dialog.setParam(m_poSys_D, m_current);
    dialog.exec();
}

#include "moc_ch_view.cpp"
