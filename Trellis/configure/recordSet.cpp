#include "recordSet.h"

#include <algorithm>

#include "recordPage.h"
#include "trellis.h"
#include "trellis/sdk/config.h"

uint32_t Addressing::offset(int index) const {
    switch (m_kind) {
    case Kind::kChannels:
        return cfgPage::m_poSys_D->deviceChannel(index);
    case Kind::kIndexes:
        return index;
    case Kind::kFixed:
        break;
    }
    return 0;
}

RecordStore::RecordStore(RecordPage& page, uint32_t getCommand, uint32_t setCommand, Addressing addressing,
                         uint32_t size, void (*beforeSend)(void* record))
    : m_page(page),
      m_getCommand(getCommand),
      m_setCommand(setCommand),
      m_addressing(addressing),
      m_size(size),
      m_beforeSend(beforeSend) {
    page.m_recordSets.push_back(this);
}

RecordStore::Item& RecordStore::item(int index) {
    Item& item = m_items[index];
    item.working.resize(m_size);
    item.reference.resize(m_size);
    return item;
}

bool RecordStore::load(int index) {
    if (isLoaded(index)) {
        return true;
    }
    std::vector<unsigned char> read(m_size);
    uint32_t returned = 0;
    if (!U7_NET_DVR_GetDVRConfig(cfgPage::m_poSys_D->m_userId, m_getCommand, m_addressing.forGet(index), read.data(),
                                 m_size, &returned)) {
        return false;
    }
    std::copy(read.begin(), read.end(), item(index).working.begin());
    item(index).loaded = true;
    markSent(index);
    return true;
}

bool RecordStore::isLoaded(int index) const {
    const auto found = m_items.find(index);
    return found != m_items.end() && found->second.loaded;
}

bool RecordStore::isChanged(int index) const {
    return isLoaded(index) && m_items.at(index).working != m_items.at(index).reference;
}

bool RecordStore::save(int index) {
    return !isChanged(index) || send(index);
}

bool RecordStore::send(int index) {
    if (!isLoaded(index)) {
        return false;
    }
    m_beforeSend(working(index));
    if (!U7_NET_DVR_SetDVRConfig(cfgPage::m_poSys_D->m_userId, m_setCommand, m_addressing.forSet(index), working(index),
                                 m_size)) {
        return false;
    }
    markSent(index);
    return true;
}

bool RecordStore::saveAll() {
    return std::all_of(m_items.begin(), m_items.end(), [this](const auto& entry) { return save(entry.first); });
}

void RecordStore::markSent(int index) {
    Item& sent = item(index);
    std::copy(sent.working.begin(), sent.working.end(), sent.reference.begin());
}

void RecordStore::copy(int from, int to) {
    if (isLoaded(from) && isLoaded(to)) {
        std::copy_n(item(from).working.begin(), m_size, item(to).working.begin());
    }
}

void RecordStore::forget() {
    for (const auto& entry : m_items) {
        forget(entry.first);
    }
}

void RecordStore::forget(int index) {
    Item& unread = item(index);
    std::fill(unread.working.begin(), unread.working.end(), 0);
    std::fill(unread.reference.begin(), unread.reference.end(), 0);
    unread.loaded = false;
}

void* RecordStore::working(int index) {
    return item(index).working.data();
}

const void* RecordStore::reference(int index) {
    return item(index).reference.data();
}

int RecordStore::currentIndex() const {
    return m_page.m_current;
}
