// The two shapes of a page that edits configuration records. A page derived from them is its form, its record sets,
// its bindings, its row states and the few rules that are its own.
#pragma once

#include <vector>

#include "bindings.h"
#include "cfgPage.h"
#include "recordSet.h"

class QComboBox;

/// Shows the wait cursor while it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY(WaitCursor)
};

/// A page of device-wide records: read once, on the first showing, and sent on Save where they differ.
class RecordPage : public cfgPage {
    Q_OBJECT

public:
    int getInfo() override;
    int saveInfo() override;
    void clearLoaded() override;

protected:
    explicit RecordPage(QWidget* parent);

    /// Reads all that the page needs to show an item; by default that item of every record set.
    virtual bool readItem(int index);
    /// Sends what changed, and tells the operator when that fails; by default set by set, item by item.
    virtual bool sendChanges();
    /// Hides and locks the rows that the recorder names. Runs after each attempt at the first read.
    virtual void applyGating() {}

    /// Whether the item on show has been read, which is when the bound controls can be used.
    virtual bool isReady() const;

    /// Reads an item unless its bit of the loaded set says that it has been.
    bool loadItem(int index);

    /// Each shows its message under the title "error", and returns false.
    bool reportReadFailure();
    bool reportSendFailure();
    bool reportError(const QString& message);

    /// A text that all pages share, translated in the context of the page's own class.
    QString pageText(const char* text) const;

    const std::vector<RecordStore*>& recordSets() const { return m_recordSets; }

    Bindings m_controls;
    int m_current = 0;  ///< The index of the item on show.

private:
    friend class RecordStore;

    std::vector<RecordStore*> m_recordSets;
};

/// A page with records for each channel (or input, or output), chosen in a list and read when first needed.
class ChannelPage : public RecordPage {
    Q_OBJECT

public:
    int getInfo() override;

    /// Makes sure that the channel is loaded; 0 when it cannot be read.
    int getInfoCh(int channel);

protected:
    explicit ChannelPage(QWidget* parent);

    /// Call it from the constructor, with the form's channel list and "Copy to.." button, if it has one.
    void setUpChannels(QComboBox* list, QAbstractButton* copyButton);

    /// The list's items; by default one for each of the recorder's channels.
    virtual QStringList itemNames();
    /// Runs when a loaded item comes on show, before the controls are filled: the place to refill lists for it.
    virtual void prepareItem(int /*index*/) {}
    /// Runs when the item chosen in the list cannot be read, after its controls have been disabled.
    virtual void itemUnreadable() {}
    /// Reads the chosen targets of a copy that are not loaded yet; by default just those.
    virtual void readTargets(const std::vector<int>& targets);
    /// Gives a loaded item the settings of the one on show; by default the whole of every record.
    virtual void copyItemTo(int target);
    /// Gives an item that could not be read what of those settings it can take all the same; by default nothing.
    virtual void copyToUnreadable(int /*target*/) {}

    bool isReady() const override;
    int itemCount() const;

    /// Offers the first `count` items in the picker, and returns those chosen, without the one on show.
    std::vector<int> askForTargets(int count);
    /// Offers the first `count` items, and copies to those chosen. The operator is told which could not be read:
    /// having chosen them, the operator would otherwise take them for copied once Save succeeds.
    void copyToChosen(int count);

protected slots:
    /// Stores what is being typed for the item on show, then shows the chosen one. After a refusal the list goes back.
    void ChIndexChanged(int index);
    /// Copies to the items chosen among all in the list.
    void ClickCopy();

private:
    QComboBox* m_list = nullptr;
};
