#include "recordPage.h"

#include <QApplication>
#include <QComboBox>
#include <algorithm>

#include "DlgCopyTo.h"
#include "trellis.h"
#include "vexoMessageBox.h"

namespace {

/// As many as the message box has room for; the others are counted.
constexpr int kUnreadableNamed = 8;

}  // namespace

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The cursor must be drawn before the read blocks this thread.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

RecordPage::RecordPage(QWidget* parent) : cfgPage(parent), m_controls(this, [this] { return isReady(); }) {}

int RecordPage::getInfo() {
    if (m_baLoaded.isNotZero()) {
        return 1;
    }
    const bool loaded = loadItem(0);
    m_controls.refresh();
    applyGating();
    return loaded || reportReadFailure();
}

int RecordPage::saveInfo() {
    return !m_baLoaded.isNotZero() || (m_controls.commit() && sendChanges());
}

void RecordPage::clearLoaded() {
    cfgPage::clearLoaded();
    for (RecordStore* set : m_recordSets) {
        set->forget();
    }
}

bool RecordPage::readItem(int index) {
    return std::all_of(m_recordSets.begin(), m_recordSets.end(), [index](auto* set) { return set->load(index); });
}

bool RecordPage::sendChanges() {
    return std::all_of(m_recordSets.begin(), m_recordSets.end(), [](auto* set) { return set->saveAll(); }) ||
           reportSendFailure();
}

bool RecordPage::isReady() const {
    return m_baLoaded.testBit(m_current);
}

bool RecordPage::loadItem(int index) {
    if (index < 0 || index >= m_baLoaded.size()) {
        return false;
    }
    if (!m_baLoaded.testBit(index) && readItem(index)) {
        m_baLoaded.setBit(index);
    }
    return m_baLoaded.testBit(index);
}

bool RecordPage::reportReadFailure() {
    return reportError(pageText("Get parameter error"));
}

bool RecordPage::reportSendFailure() {
    return reportError(pageText("Save parameter error"));
}

bool RecordPage::reportError(const QString& message) {
    QVexoMessageBox::information(this, pageText("error"), message);
    return false;
}

QString RecordPage::pageText(const char* text) const {
    return QCoreApplication::translate(metaObject()->className(), text);
}

ChannelPage::ChannelPage(QWidget* parent) : RecordPage(parent) {}

void ChannelPage::setUpChannels(QComboBox* list, QAbstractButton* copyButton) {
    m_list = list;
    connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this, &ChannelPage::ChIndexChanged);
    if (copyButton) {
        m_controls.action(copyButton, this, &ChannelPage::ClickCopy);
    }
}

int ChannelPage::getInfo() {
    if (!m_baLoaded.isNotZero()) {
        QSignalBlocker filling(m_list);
        m_list->clear();
        m_list->addItems(itemNames().mid(0, m_baLoaded.size()));
        filling.unblock();
        ChIndexChanged(0);
        applyGating();
    }
    return 1;
}

int ChannelPage::getInfoCh(int channel) {
    return loadItem(channel);
}

QStringList ChannelPage::itemNames() {
    QStringList names;
    for (int number = 1; number <= m_poSys_D->channelCount(); ++number) {
        names << pageText("Channel") + QString::number(number);
    }
    return names;
}

void ChannelPage::copyItemTo(int target) {
    for (RecordStore* set : recordSets()) {
        set->copy(m_current, target);
    }
}

bool ChannelPage::isReady() const {
    return m_current < itemCount() && RecordPage::isReady();
}

int ChannelPage::itemCount() const {
    return m_list->count();
}

void ChannelPage::ChIndexChanged(int index) {
    if (index < 0) {
        return;
    }
    if (!m_controls.commit()) {
        // The operator corrects the refused value on the channel it was typed for.
        const QSignalBlocker staying(m_list);
        m_list->setCurrentIndex(m_current);
        return;
    }
    {
        const WaitCursor waiting;
        getInfoCh(index);
    }
    m_current = index;
    if (isReady()) {
        prepareItem(index);
    }
    m_controls.refresh();
    if (!isReady() && index < itemCount()) {
        itemUnreadable();
    }
}

std::vector<int> ChannelPage::askForTargets(int count) {
    DlgCopyTo picker(this);
    picker.SetChNum(count);
    picker.exec();

    std::vector<int> targets;
    for (int index = 0; index < count; ++index) {
        if (index != m_current && picker.m_baChosen.testBit(index)) {
            targets.push_back(index);
        }
    }
    return targets;
}

void ChannelPage::readTargets(const std::vector<int>& targets) {
    for (const int target : targets) {
        getInfoCh(target);
    }
}

void ChannelPage::copyToChosen(int count) {
    const std::vector<int> targets = askForTargets(count);
    if (targets.empty()) {
        return;
    }
    QStringList unreadable;
    {
        const WaitCursor waiting;
        readTargets(targets);
        for (const int target : targets) {
            if (m_baLoaded.testBit(target)) {
                copyItemTo(target);
            } else {
                copyToUnreadable(target);
                unreadable << m_list->itemText(target);
            }
        }
    }
    if (unreadable.isEmpty()) {
        return;
    }
    QString names = unreadable.mid(0, kUnreadableNamed).join(", ");
    if (unreadable.size() > kUnreadableNamed) {
        names = pageText("%1 and %2 more").arg(names).arg(unreadable.size() - kUnreadableNamed);
    }
    reportError(pageText("Not copied to %1, which could not be read.").arg(names));
}

void ChannelPage::ClickCopy() {
    copyToChosen(itemCount());
}

#include "moc_recordPage.cpp"
