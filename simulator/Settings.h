// What the recorder stores: for each request type that reads something, the PARAMETERS of its answer.
//
// A record is named by its get type and, when there are several of the kind, an index: the channel, input, output or
// disk as it travels, or for kAbility the ability type. A set request replaces the record that its get type reads.
// Any thread may call.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "simulator/Protocol.h"

namespace sim {

class Settings {
public:
    /// The index of a record of which there is only one. It answers for every channel.
    static constexpr int kDeviceWide = -1;

    static bool isSet(int type);

    bool has(int type, int index = kDeviceWide) const;
    /// A copy of the record. Throws std::out_of_range when there is none, as the edits do.
    Element get(int type, int index = kDeviceWide) const;

    /// Creates or replaces a record; `xml` is a PARAMETERS element in the shorthand of InitialSettings.h.
    void put(int type, int index, Element record);
    void put(int type, int index, const std::string& xml);

    /// Changes a record in place: edit(0x4071, 2, [](Element& r) { r.child("D", 1).set("T0", 5); }).
    void edit(int type, int index, const std::function<void(Element&)>& change);
    void edit(int type, const std::function<void(Element&)>& change) { edit(type, kDeviceWide, change); }

    /// Forgets every record of the type.
    void erase(int type);

    /// All records as one XML document, and the reverse. load() replaces the records that the document holds; it
    /// changes nothing and gives false when `document` is not from save().
    std::string save() const;
    bool load(const std::string& document);

    /// Answers a request from the store, or stores it. A configuration get or an index that has no record is
    /// refused; any other request that concerns no record is acknowledged.
    void serve(const Request& request, Answer& answer);

private:
    using Records = std::map<int, Element>;

    // These need m_mutex held.
    const Element* find(int type, int index) const;
    const Element& at(int type, int index) const;
    void store(int type, int index, Element record);
    void serveArray(int recordType, bool write, const Request& request, Answer& answer);

    mutable std::mutex m_mutex;
    std::map<int, Records> m_records;
};

}  // namespace sim
