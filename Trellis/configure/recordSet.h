// The records of one kind that a page edits: a working copy and a reference copy of each item (channel, input, output).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "scheduleEnds.h"
#include "trellis/commands.h"

class RecordPage;

/// How an item's index becomes the channel argument of the SDK's get and set.
class Addressing {
public:
    /// The index plus the recorder's first channel number.
    static Addressing channels() { return {Kind::kChannels, 0, 0}; }
    /// The index as it is.
    static Addressing indexes() { return {Kind::kIndexes, 0, 0}; }
    /// A device-wide record, which is always item 0.
    static Addressing fixed(uint32_t getChannel, uint32_t setChannel) { return {Kind::kFixed, getChannel, setChannel}; }
    static Addressing fixed(uint32_t channel) { return fixed(channel, channel); }
    /// The usual one: read with no channel, and written with channel 0.
    static Addressing deviceWide() { return fixed(U7_NET_DVR_NO_CHANNEL, 0); }

    uint32_t forGet(int index) const { return m_getChannel + offset(index); }
    uint32_t forSet(int index) const { return m_setChannel + offset(index); }

private:
    enum class Kind { kChannels, kIndexes, kFixed };

    Addressing(Kind kind, uint32_t get, uint32_t set) : m_kind(kind), m_getChannel(get), m_setChannel(set) {}
    uint32_t offset(int index) const;

    Kind m_kind;
    uint32_t m_getChannel;
    uint32_t m_setChannel;
};

/// What RecordSet does whatever the record's type.
class RecordStore {
public:
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    /// Reads the item unless it is loaded. False, and nothing changes, when the read fails.
    bool load(int index = 0);
    bool isLoaded(int index = 0) const;
    /// Loaded, and different from what the recorder last had.
    bool isChanged(int index = 0) const;

    /// Sends the item if it is changed. False when the send fails; it is then still changed.
    bool save(int index);
    /// The same for every item in ascending order, up to the first failure.
    bool saveAll();
    /// Sends a loaded item whether it is changed or not.
    bool send(int index = 0);
    /// Notes that the recorder has the working copy, which someone else has sent.
    void markSent(int index);

    /// Gives one loaded item the working copy of another.
    void copy(int from, int to);
    /// Makes every item unread, and drops its edits.
    void forget();
    /// The same for one item.
    void forget(int index);

protected:
    /// `beforeSend` readies a working copy that is about to be sent.
    RecordStore(RecordPage& page, uint32_t getCommand, uint32_t setCommand, Addressing addressing, uint32_t size,
                void (*beforeSend)(void* record));
    ~RecordStore() = default;

    void* working(int index);
    const void* reference(int index);
    int currentIndex() const;

private:
    struct Item {
        std::vector<unsigned char> working;
        std::vector<unsigned char> reference;
        bool loaded = false;
    };

    Item& item(int index);

    const RecordPage& m_page;
    uint32_t m_getCommand;
    uint32_t m_setCommand;
    Addressing m_addressing;
    uint32_t m_size;
    void (*m_beforeSend)(void* record);
    std::map<int, Item> m_items;
};

/// A member of a RecordPage, which reads and saves its sets in the order of their declaration.
///
/// A record stays at one address for the set's life. An unread one is all zero, and is never sent whatever is written
/// into it.
template <class Record>
class RecordSet : public RecordStore {
public:
    RecordSet(RecordPage& page, uint32_t getCommand, uint32_t setCommand, Addressing addressing)
        : RecordStore(page, getCommand, setCommand, addressing, sizeof(Record), &readyToSend) {}

    /// An item's working copy.
    Record& operator[](int index) { return *static_cast<Record*>(working(index)); }
    /// The working copy of the item on show.
    Record& operator*() { return (*this)[currentIndex()]; }
    Record* operator->() { return &**this; }

    /// The item as the recorder last had it.
    const Record& stored(int index = 0) { return *static_cast<const Record*>(reference(index)); }

    /// A member of the item on show, for a binding: field(&Record::struOuter, &Outer::byInner).
    template <class... Members>
    auto field(Members... path) {
        return [ this, path... ]() -> auto& {
            return ((**this).*....*path);
        };
    }

private:
    static void readyToSend(void* record) { endSchedulesBeforeMidnight(*static_cast<Record*>(record), 0); }
};
