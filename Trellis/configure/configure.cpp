/*
 * Builds a frameless dialog with groups of pages along the top, the pages of the chosen group down
 * the side, and one page on show. The constructor makes the frame and the pages from the page
 * table; setParam then ties them to a recorder, whose abilities and account rights decide what is
 * offered. A click leads through ShowPage, which selects, loads and then presents a page. Saving
 * walks through the loaded pages in the order of their groups and stops at the first that fails.
 * While the title area is disabled, the dialog refuses to be dismissed through reject or
 * closeEvent.
 */
#include "configure.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTextCodec>

#include "Tool.h"
#include "cfgPage.h"
#include "hostFiles.h"
#include "tabStops.h"
#include "titleBar.h"
#include "trellis/sdk.h"
#include "uiLog.h"
#include "ui_configure.h"
#include "vexoMessageBox.h"
#include "yieldingLayout.h"

namespace {

constexpr int kTitleHeight = 90;
constexpr int kNavigationSpacing = 20;
constexpr int kNavigationIndent = 10;
constexpr int kPageButtonWidth = 150;
constexpr QMargins kPageMargins(20, 16, 20, 12);
constexpr QSize kCloseButtonSize(47, 22);

constexpr int kDeviceRecordChannel = 1;
constexpr int kDeviceClassDigits = 4;
constexpr int kHexadecimal = 16;

struct GroupEntry {
    const char* label;
    const char* icon;
    VEXO_ABILITY_TYPE ability;
    int stateCount;  ///< How many pages the ability entry describes.
    int stateBits;   ///< A single bit can only hide a page.
};

// The position of an entry is its group number, so the order must agree with kSlots in
// createNavigationBar and with the group constants. The states of a group share one 32-bit word:
// the largest, with 7 pages of 2 bits, takes 14 bits.
constexpr GroupEntry kGroups[kGroupCount] = {
    {QT_TRANSLATE_NOOP("configure", "Device"), "/res/cfg_device.png", VEXO_ABILITY_GUI_DEVICE, 4, 2},
    {QT_TRANSLATE_NOOP("configure", "Channel"), "/res/cfg_chCfg.png", VEXO_ABILITY_GUI_CHANNEL, 7, 2},
    {QT_TRANSLATE_NOOP("configure", "Network"), "/res/cfg_networkCfg.png", VEXO_ABILITY_GUI_NETWORK, 5, 2},
    {QT_TRANSLATE_NOOP("configure", "Alarm"), "/res/cfg_alarmException.png", VEXO_ABILITY_GUI_ALARM, 3, 1},
    {QT_TRANSLATE_NOOP("configure", "Account"), "/res/cfg_userCfg.png", VEXO_ABILITY_GUI_ACCOUNT, 2, 1},
    {QT_TRANSLATE_NOOP("configure", "System"), "/res/cfg_sysCfg.png", VEXO_ABILITY_GUI_SYSTEM, 6, 2},
};

// The page's bits are moved down to bit 0 and cut out there. With two bits per page, position 3 is
// shifted by 6 and masked with 3, so a Res1 of 0xC0 gives 3. With one bit per page the mask is 1.
Visibility pageState(const GroupEntry& group, const DeviceSupportAbility& ability, int position) {
    const uint32_t mask = (1U << group.stateBits) - 1;
    return visibilityAt(ability.Res1 >> (position * group.stateBits) & mask, 0);
}

QWidget* namedChild(QWidget* parent, const char* name) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    return widget;
}

/// A layout without spacing or margins.
template <class Layout>
Layout* tightLayout(const char* name = "") {
    // The layout has no parent yet. The caller must hand it to a widget or to another layout,
    // which then owns it.
    auto* layout = new Layout;
    layout->setObjectName(name);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    return layout;
}

QMToolButton* mainButton(QWidget* parent, const QString& label, const char* icon) {
    auto* button = new QMToolButton(parent);
    button->setIcon(QIcon(hostFilePath(icon)));
    button->setTextInfo(label);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

}  // namespace

QMToolButton::QMToolButton(QWidget* parent) : QToolButton(parent) {
    // A click takes the focus, so a field that is still being edited is finished before Save looks at it.
    setFocusPolicy(Qt::StrongFocus);
}

void QMToolButton::setHasChose(bool chosen) {
    // select passes through every page button at each change of page, and this spares those whose
    // state stays the same a costly polish.
    if (chosen == m_bHasChose) {
        return;
    }
    m_bHasChose = chosen;
    // A style sheet looks at properties only when it is applied.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void QMToolButton::setTextInfo(const QString& text) {
    setText(text);
    setToolTip(text);
}

configure::configure(QWidget* parent, Qt::WindowFlags flags, const PageTable& table)
    : QDialog(parent, flags),
      m_titleArea(namedChild(this, "cfg_title")),
      m_pageButtonColumn(namedChild(this, "WidgetSubBtn")),
      m_pageArea(namedChild(this, "WidgetPage")) {
    // The form object may go at the end of the constructor, because the widgets that setupUi makes
    // are children of the dialog.
    Ui_configureClass form;
    form.setupUi(this);
    form.gridLayoutWidget_2->hide();  // It only carries the layout, and would cover the navigation.
    setObjectName("configure");
    setWindowTitle(tr("Remote Config"));
    Init(*form.gridLayout);
    creatPages(table);
}

// The one m_oSys_D is shared by pointer with the preview, the pages and the dialog. Attaching
// another user id therefore changes the recorder for all of them at once.
configure* configure::createFor(int userId, const PageTable& table) {
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("system"));
    m_oSys_D.attach(userId);
    CShowPreview::m_poSys_D = &m_oSys_D;

    // No parent will delete the dialog, so its lifetime is up to the caller.
    auto* dialog = new configure(nullptr, {}, table);
    // The style sheet comes before setParam, which polishes the dialog and lays it out, as pages
    // may measure themselves while they load.
    dialog->setStyleSheet(hostStyleSheet());
    dialog->setWindowIcon(QIcon("./Resources/windowIcon.ico"));
    dialog->setParam(&m_oSys_D);
    return dialog;
}

void configure::Init(QGridLayout& frame) {
    setLayout(&frame);
    frame.setContentsMargins(kFrameMargins);
    setWindowFlags(kFramelessWindow);

    auto* title = tightLayout<QGridLayout>("layoutTopAll");
    title->addLayout(createNavigationBar(), 0, 0);
    title->addLayout(createCloseCorner(), 0, 1);
    title->setColumnStretch(0, 1);
    m_titleArea->setLayout(title);
    m_titleArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_titleArea->setFixedHeight(kTitleHeight);
    // A frameless window has no title bar of the system's to drag, so eventFilter follows the
    // mouse on this area instead.
    m_titleArea->installEventFilter(this);
    frame.addWidget(m_titleArea, 0, 0);

    createPageButtons();
    auto* content = tightLayout<QHBoxLayout>("layoutConttent");
    content->addWidget(m_pageButtonColumn);
    content->addWidget(createPageScroller());
    frame.addLayout(content, 1, 0);
}

QLayout* configure::createNavigationBar() {
    // Each group button has a slot of its own, and the place in this table is the group it opens.
    constexpr void (configure::*kSlots[kGroupCount])() = {&configure::clickMain0, &configure::clickMain1,
                                                          &configure::clickMain2, &configure::clickMain3,
                                                          &configure::clickMain4, &configure::clickMain5};
    auto* bar = tightLayout<QHBoxLayout>("layoutMainbutton");
    bar->setSpacing(kNavigationSpacing);
    bar->setContentsMargins(kNavigationIndent, 0, 0, 0);
    for (int group = 0; group < kGroupCount; ++group) {
        QMToolButton* button = mainButton(m_titleArea, tr(kGroups[group].label), kGroups[group].icon);
        connect(button, &QToolButton::clicked, this, kSlots[group]);
        bar->addWidget(button);
        m_groups[group].button = button;
    }
    bar->addStretch();

    QMToolButton* save = mainButton(m_titleArea, tr("Save"), "/res/cfg_saveAll.png");
    save->setObjectName("cfg_btnSave");
    connect(save, &QToolButton::clicked, this, &configure::clickMain6);
    // Save is not one of m_groups, so readRights leaves it enabled. It covers only pages that hold
    // loaded data, and ShowPage loads only those that mayOpen allows.
    bar->addWidget(save);
    return bar;
}

QLayout* configure::createCloseCorner() {
    auto* close = new CloseButton(m_titleArea);
    close->setFixedSize(kCloseButtonSize);
    connect(close, &QToolButton::clicked, this, &configure::clickBtnClose);

    auto* corner = tightLayout<QGridLayout>("layoutTitle");
    corner->addItem(new QSpacerItem(40, 0), 0, 0);
    corner->addWidget(close, 0, 1);
    // The empty row below takes up the height, which keeps the close button at the top edge.
    corner->setRowStretch(1, 1);
    return corner;
}

QWidget* configure::createPageScroller() {
    // Below the room that a page needs, the page area scrolls, so that none of it is cut off or squeezed.
    auto* scroller = new QScrollArea(this);
    // Kept for focusNextPrevChild, which scrolls a page's control into view.
    m_pageScroller = scroller;
    scroller->setObjectName("pageScroller");
    scroller->setFrameShape(QFrame::NoFrame);
    // It would show no focus, and its arrow keys would only move the page aside.
    scroller->setFocusPolicy(Qt::NoFocus);
    // With this the page area grows along with the scroller and scrolls only when it cannot shrink
    // any further.
    scroller->setWidgetResizable(true);
    scroller->setWidget(m_pageArea);
    m_pageArea->setAutoFillBackground(false);
    keepSideRoom(*scroller, kPageMargins.left());
    return scroller;
}

void configure::createPageButtons() {
    constexpr void (configure::*kSlots[kPagesPerGroup])() = {
        &configure::clickSub0, &configure::clickSub1, &configure::clickSub2, &configure::clickSub3,
        &configure::clickSub4, &configure::clickSub5, &configure::clickSub6, &configure::clickSub7};
    auto* column = tightLayout<QVBoxLayout>();
    // One set of buttons serves all groups. They start hidden and without text, and selectGroup
    // gives them the labels and states of the group that is chosen.
    for (int position = 0; position < kPagesPerGroup; ++position) {
        auto* button = new QMToolButton(m_pageButtonColumn);
        button->setFixedWidth(kPageButtonWidth);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->hide();
        connect(button, &QToolButton::clicked, this, kSlots[position]);
        column->addWidget(button);
        m_pageButtons[position] = button;
    }
    column->addStretch();
    m_pageButtonColumn->setLayout(column);
    m_pageButtonColumn->setFixedWidth(kPageButtonWidth);
}

void configure::creatPages(const PageTable& table) {
    auto* row = tightLayout<QHBoxLayout>();
    row->setContentsMargins(kPageMargins);
    m_pageArea->setLayout(row);
    for (const PageEntry& entry : table) {
        // at() throws if the table names a position beyond the group's places, rather than writing
        // past them.
        Place& place = m_groups[entry.group].places.at(entry.position);
        // Only the address is kept, so the table must outlive the dialog.
        place.entry = &entry;
        if (entry.create != nullptr) {
            place.page = entry.create(*this);
            letColumnsYield(*place.page);
            // All pages share one row. Hidden widgets take no room in a layout, and present hides
            // the old page before it shows the new one.
            row->addWidget(place.page);
        }
    }
    // Enter in a field must not press whichever button of the page comes first: it may format a disk.
    for (QPushButton* button : m_pageArea->findChildren<QPushButton*>()) {
        // Buttons in a separate window that belongs to a page are also found here, and those keep
        // their default behaviour.
        if (button->window() == this) {
            button->setAutoDefault(false);
        }
    }
}

// The order matters: the system must be set before abilities, device data and rights are read, and
// page states and rights must be known before ShowPage picks a page.
void configure::setParam(CSys_D* system) {
    m_system = system;
    cfgPage::m_poSys_D = system;
    setPageEnabled();
    clearState();
    GetSysData();
    readRights();

    // Pages may measure themselves as they load, so the dialog is laid out first.
    ensurePolished();
    layout()->activate();

    // Without the settings right the System group is the only one that readRights can leave
    // enabled, so the dialog opens there.
    ShowPage(m_rights[VEXO_REMOTE_RIGHT_SETTINGS] ? kDeviceGroup : kSystemGroup, 0);
}

void configure::setPageEnabled() {
    // A type of 0 in the first entry means there are no abilities to apply, and the groups and
    // pages keep the states they have.
    if (m_system->m_abilities[0].AbilityType == 0) {
        return;
    }
    for (const DeviceSupportAbility& ability : m_system->m_abilities) {
        for (int index = 0; index < kGroupCount; ++index) {
            if (ability.AbilityType != kGroups[index].ability) {
                continue;
            }
            Group& group = m_groups[index];
            // Both 1 and 2 count as supported; any other value hides the group's button, and
            // ShowPage then passes the group over.
            group.shown = ability.Supported == 1 || ability.Supported == 2;
            group.button->setVisible(group.shown);
            // Positions from stateCount on are not described and keep their state. For Alarm, that
            // means only positions 0 to 2 are set.
            for (int position = 0; position < kGroups[index].stateCount; ++position) {
                group.places[position].state = pageState(kGroups[index], ability, position);
            }
        }
    }
}

void configure::clearState() {
    for (cfgPage* page : pages()) {
        page->clearLoaded();
    }
}

int configure::GetSysData() {
    VEXO_NET_DVR_DEVICECFG_V2 device{};
    uint32_t size = 0;
    // Cleared before the request, so that a failure leaves an empty record and not the data of an
    // earlier read.
    m_system->m_device = {};
    if (U7_NET_DVR_GetDVRConfig(m_system->m_userId, U7_NET_DVR_GET_DEVICECFG_V2, kDeviceRecordChannel, &device,
                                sizeof device, &size) == 0) {
        UI_LOG_ERROR("get NET_DVR_GET_DEVICECFG erro\n");
        return -1;
    }
    m_system->m_device = device;
    const char* serial = device.szSerialNumber;
    // The first four characters of the serial number are read as a hexadecimal number: "12AB"
    // gives 0x12AB, which is 4779. qstrnlen stops at the terminator or after four characters, so a
    // short serial number is not overrun. Characters that are no hexadecimal digits make the
    // result 0.
    m_system->m_deviceClass = QString::fromLatin1(serial, static_cast<int>(qstrnlen(serial, kDeviceClassDigits)))
                                  .toInt(nullptr, kHexadecimal);
    return 0;
}

void configure::readRights() {
    VEXO_NET_DVR_USER_INFO_V2 account{};
    const bool known = U7_NET_DVR_GetUserInfo_V2(m_system->m_userId, &account) != 0;
    for (int right = 0; right < VEXO_MAX_RIGHTS; ++right) {
        // If the account cannot be read, every right is denied.
        m_rights[right] = known && account.byRemoteRight[right] != 0;
    }
    const bool settings = m_rights[VEXO_REMOTE_RIGHT_SETTINGS];
    for (Group& group : m_groups) {
        group.button->setEnabled(settings);
    }
    // This follows the loop because it overrides what the loop set: the right to the log, or to
    // upgrade and format, is enough to reach the System group.
    m_groups[kSystemGroup].button->setEnabled(settings || m_rights[VEXO_REMOTE_RIGHT_LOG] ||
                                              m_rights[VEXO_REMOTE_RIGHT_UPGRADE_FORMAT]);
}

// The entry is looked at only behind isOffered, which must therefore be false for a place without
// an entry.
bool configure::mayOpen(const Place& place) const {
    return place.isOffered() && m_rights[place.entry->right];
}

// Takes the wanted page or the next one that can be opened. A hidden group gives way to the next
// one shown, and then the positions are searched upwards from the given one: if 0 may not be
// opened but 1 may, 1 opens. The search does not wrap round or go on to another group; if it finds
// nothing, the page on show stays.
void configure::ShowPage(int group, int position) {
    if (group < 0 || position < 0) {
        return;
    }
    while (group < kGroupCount && !m_groups[group].shown) {
        ++group;
    }
    if (group >= kGroupCount) {
        return;
    }
    const auto& places = m_groups[group].places;
    while (position < kPagesPerGroup && !mayOpen(places[position])) {
        ++position;
    }
    if (position >= kPagesPerGroup) {
        return;
    }

    select(group, position);
    // The page loads before it is shown, so the operator does not see it fill. The result is not
    // looked at: a page that could not load is presented all the same.
    places[position].page->getInfo();
    present(places[position]);
}

void configure::select(int group, int position) {
    selectGroup(group);
    for (QMToolButton* button : m_pageButtons) {
        button->setHasChose(button == m_pageButtons[position]);
    }
}

void configure::present(const Place& place) {
    // Last, so that nothing a page does as it loads can lift the lock.
    if (place.state == Visibility::kDisabled) {
        place.page->setEnabled(false);
    }
    // If the page is already on show, hiding and showing it again would only make it flicker.
    if (place.page != m_shownPage) {
        if (m_shownPage != nullptr) {
            m_shownPage->hide();
        }
        m_shownPage = place.page;
        place.page->show();
    }
    // What the page made as it loaded, such as a box for each disk, joins the chain where the operator sees it.
    orderTabStops(*place.page);
}

// Brings a page to the front without calling getInfo, unlike ShowPage, since loading it again in
// the middle of a save could replace edits not yet sent. A page that is not offered, or that the
// account may not open, stays where it is.
void configure::reveal(const cfgPage* page) {
    for (int group = 0; group < kGroupCount; ++group) {
        const auto& places = m_groups[group].places;
        for (int position = 0; position < kPagesPerGroup; ++position) {
            if (places[position].page == page && m_groups[group].shown && mayOpen(places[position])) {
                select(group, position);
                present(places[position]);
            }
        }
    }
}

void configure::selectGroup(int group) {
    // The page buttons are filled only when the group changes. Page states and rights must
    // therefore be settled before a group is first selected.
    if (group == m_currentGroup) {
        return;
    }
    m_currentGroup = group;
    for (int other = 0; other < kGroupCount; ++other) {
        m_groups[other].button->setHasChose(other == group);
    }
    for (int position = 0; position < kPagesPerGroup; ++position) {
        const Place& place = m_groups[group].places[position];
        QMToolButton* button = m_pageButtons[position];
        button->setTextInfo(place.entry != nullptr ? tr(place.entry->label) : QString());
        button->setVisible(place.isOffered());
        button->setEnabled(mayOpen(place));
    }
}

// The order, by group and then by position, is also the order in which the pages are saved. Places
// without a page are left out, so callers need not test for null.
std::vector<cfgPage*> configure::pages() const {
    std::vector<cfgPage*> all;
    for (const Group& group : m_groups) {
        for (const Place& place : group.places) {
            if (place.page != nullptr) {
                all.push_back(place.page);
            }
        }
    }
    return all;
}

void configure::clickSave() {
    // Only success is announced here; after a failure saveLoadedPages has merely returned false
    // and written to the log.
    if (saveLoadedPages()) {
        QVexoMessageBox::information(this, tr("Warning"), tr("Save successfully"));
    }
}

bool configure::saveLoadedPages() {
    // A restart that a page asks for would cut off the records of the pages after it.
    const Tool::RestartAtEnd restart;
    for (cfgPage* page : pages()) {
        // A page without loaded data has nothing of the recorder's to write back, and its
        // untouched widgets must not be sent as settings.
        if (!page->m_baLoaded.isNotZero()) {
            continue;
        }
        // Whatever a page says as it saves, the operator sees the page that says it.
        const QVexoMessageBox::Revealing showingThePage([this, page] { reveal(page); });
        // Here 0 means failure, the reverse of GetSysData. The pages before this one have already
        // been sent and stay so; those after it are not tried.
        if (page->saveInfo() == 0) {
            UI_LOG_ERROR("saveInfo\n");
            return false;
        }
    }
    return true;
}

void configure::clickSaveAndClose() {
    clickSave();
    clickBtnClose();
}

// Disabling the title area also disables the group buttons, Save and the close button inside it.
// CanbeClosed reads the same state, so there is no second flag to keep in step.
void configure::setNavigationEnabled(bool enabled) {
    m_titleArea->setEnabled(enabled);
    m_pageButtonColumn->setEnabled(enabled);
}

// isEnabled also takes the parents into account, so a dialog that is itself disabled cannot be
// closed this way either.
int configure::CanbeClosed() const {
    return m_titleArea->isEnabled() ? 1 : 0;
}

void configure::finishPages() {
    // Pages that were never opened are told as well, so dialogClosed must cope with a page that
    // has loaded nothing.
    for (cfgPage* page : pages()) {
        page->dialogClosed();
    }
}

void configure::clickBtnClose() {
    // This calls done and not reject, because reject is overridden below and would lead straight
    // back here. The lock is not tested; during it the close button cannot be clicked, as it lies
    // in the disabled title area.
    done(Rejected);
}

// Qt sends the Escape key here, and closeEvent does the same with a request from the window
// system, so both respect the lock.
void configure::reject() {
    if (CanbeClosed() != 0) {
        clickBtnClose();
    }
}

void configure::closeEvent(QCloseEvent* event) {
    event->ignore();  // Accepting it could end the host's application, if this were its last window.
    reject();
}

bool configure::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_titleArea) {
        m_drag.follow(*this, *event);
    }
    // The filter only watches: the event goes on as usual, so the title area still handles it
    // after the drag has seen it.
    return QDialog::eventFilter(watched, event);
}

bool configure::focusNextPrevChild(bool next) {
    // False means that Qt found no control to move to, so there is nothing to bring into view.
    if (!QDialog::focusNextPrevChild(next)) {
        return false;
    }
    // The scroller brings into view only what Tab reaches from inside it, and not a page's first control, which Tab
    // reaches from the page buttons.
    QWidget* focus = focusWidget();
    // Focus may also land on a group or page button outside the page area, and then the page
    // should not move.
    if (focus != nullptr && m_pageArea->isAncestorOf(focus)) {
        m_pageScroller->ensureWidgetVisible(focus);
    }
    return true;
}

#include "moc_configure.cpp"
