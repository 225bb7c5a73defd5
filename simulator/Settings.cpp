#include "simulator/Settings.h"

#include <iterator>
#include <stdexcept>

#include "simulator/InitialSettings.h"

namespace sim {
namespace {

// Runs of consecutive set types whose records are read by consecutive get types, in order. The first and the last
// bound the sets; every type between them is one, even where no run holds it.
constexpr struct {
    int firstSet;
    int lastSet;
    int firstGet;
} kSetRuns[] = {
    {0x4101, 0x4137, 0x4001}, {0x4138, 0x413A, 0x4039}, {0x413C, 0x413C, 0x403C},
    {0x413D, 0x415C, 0x403E}, {0x415D, 0x4160, 0x405F}, {0x4161, 0x4166, 0x4064},
    {0x4167, 0x4182, 0x406C}, {0x4183, 0x4187, 0x4089}, {0x4188, 0x418C, 0x408F},
};
constexpr int kFirstGet = kSetRuns[0].firstGet;
constexpr int kFirstSet = kSetRuns[0].firstSet;
constexpr int kLastSet = kSetRuns[std::size(kSetRuns) - 1].lastSet;

// The get types that carry one record for each bit of a channel mask, with the get type of that record.
constexpr struct {
    int array;
    int record;
} kArrays[] = {
    {0x4056, 0x4003}, {0x4057, 0x4004}, {0x4058, 0x4005}, {0x4059, 0x4006}, {0x405A, 0x4008}, {0x405B, 0x4009},
    {0x405C, 0x4010}, {0x405D, 0x4011}, {0x4074, 0x4066}, {0x4075, 0x4068}, {0x4076, 0x406C}, {0x4077, 0x406F},
    {0x4078, 0x406D}, {0x4079, 0x406E}, {0x407A, 0x4070}, {0x407B, 0x4071}, {0x407C, 0x4072}, {0x407D, 0x4073},
};
constexpr int kMaskBits = 16;

int getTypeOf(int type) {
    for (const auto& run : kSetRuns) {
        if (type >= run.firstSet && type <= run.lastSet) {
            return run.firstGet + (type - run.firstSet);
        }
    }
    return type;
}

}  // namespace

bool Settings::isSet(int type) {
    return type >= kFirstSet && type <= kLastSet;
}

const Element* Settings::find(int type, int index) const {
    if (const auto records = m_records.find(type); records != m_records.end()) {
        for (const int candidate : {index, kDeviceWide}) {
            if (const auto record = records->second.find(candidate); record != records->second.end()) {
                return &record->second;
            }
        }
    }
    return nullptr;
}

const Element& Settings::at(int type, int index) const {
    if (const Element* record = find(type, index)) {
        return *record;
    }
    throw std::out_of_range("no record " + typeName(type) + " with index " + std::to_string(index));
}

Element Settings::get(int type, int index) const {
    const std::lock_guard lock(m_mutex);
    return at(type, index);
}

void Settings::put(int type, int index, Element record) {
    const std::lock_guard lock(m_mutex);
    m_records[type][index] = std::move(record);
}

void Settings::put(int type, int index, const std::string& xml) {
    put(type, index, expand(Element::parse(xml)));
}

void Settings::edit(int type, int index, const std::function<void(Element&)>& change) {
    const std::lock_guard lock(m_mutex);
    change(const_cast<Element&>(at(type, index)));
}

bool Settings::has(int type, int index) const {
    const std::lock_guard lock(m_mutex);
    return find(type, index) != nullptr;
}

void Settings::erase(int type) {
    const std::lock_guard lock(m_mutex);
    m_records.erase(type);
}

std::string Settings::save() const {
    const std::lock_guard lock(m_mutex);
    Element document{"backup"};
    for (const auto& [type, records] : m_records) {
        for (const auto& [index, record] : records) {
            document.add("record").set("type", type).set("index", index).children.push_back(record);
        }
    }
    return document.print();
}

bool Settings::load(const std::string& document) {
    Element backup;
    try {
        backup = Element::parse(document);
    } catch (const std::invalid_argument&) {
        return false;
    }
    if (backup.name != "backup") {
        return false;
    }
    for (const Element& each : backup.children) {
        if (const Element* record = each.find("PARAMETERS")) {
            put(each.number("type"), each.number("index"), *record);
        }
    }
    return true;
}

// The client reads answers by position, so the channel that a set begins with is no part of the record.
void Settings::store(int type, int index, Element record) {
    record.name = "PARAMETERS";
    record.erase("CH").erase("Channel");
    Records& records = m_records[type];
    const bool deviceWide = records.count(index) == 0 && records.count(kDeviceWide) != 0;
    records[deviceWide ? kDeviceWide : index] = std::move(record);
}

void Settings::serveArray(int recordType, bool write, const Request& request, Answer& answer) {
    auto sent = request.children.begin();
    for (int channel = 0; channel < kMaskBits; ++channel) {
        if ((request.channel() >> channel & 1) == 0) {
            continue;
        }
        if (write) {
            if (sent != request.children.end()) {
                store(recordType, channel, *sent++);
            }
        } else if (const Element* record = find(recordType, channel)) {
            answer.parameters->children.emplace_back(*record).name = "CH";
        } else {
            answer.code = kBadParameter;
        }
    }
}

void Settings::serve(const Request& request, Answer& answer) {
    const std::lock_guard lock(m_mutex);
    const int type = getTypeOf(request.type);
    const bool write = isSet(request.type);
    for (const auto& each : kArrays) {
        if (each.array == type) {
            serveArray(each.record, write, request, answer);
            return;
        }
    }
    const int index = type == kAbility ? request.number("TYPE") : request.channel();
    if (write) {
        store(type, index, request);
    } else if (const Element* record = find(type, index)) {
        answer.parameters = *record;
    } else if (m_records.count(type) != 0 || (type >= kFirstGet && type < kFirstSet)) {
        answer.code = kBadParameter;
    }
}

}  // namespace sim
