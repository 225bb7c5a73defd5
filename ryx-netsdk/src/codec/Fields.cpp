/*
 * Moves single values between record members and TinyXML elements, in either direction. A Fields
 * holds an element to write, an element to read, or neither, and put() and take() do nothing on
 * the wrong side, so one row function serves both ways. Integer rows pass through exchange(),
 * while texts, addresses and times call put() and take() themselves. A reader keeps two cursors,
 * the next attribute and the child opened last, so by position the rows must run in wire order.
 */
#include "codec/Fields.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstring>

namespace codec {
namespace {

/// Low-order bytes come first in a member, which is what lets Bits copy members of any width.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);

std::uint32_t lowBits(std::uint32_t value, unsigned width) {
    // The mask is built in 64 bits because a width of 32 would be an undefined shift in 32; there
    // it gives 0xFFFFFFFF.
    return static_cast<std::uint32_t>(value & ((std::uint64_t{1} << width) - 1));
}

}  // namespace

std::string Series::operator[](std::size_t index) const {
    std::string name(stem);
    if (first != kUnnumbered) {
        const std::string number = std::to_string(first + index);
        // Pads without ever cutting: with two digits 3 becomes "03" and 100 stays "100". The
        // std::min keeps the unsigned subtraction from wrapping.
        name.append(digits - std::min(digits, number.size()), '0').append(number);
    }
    return name;
}

Fields Fields::writer(TiXmlElement& element, Style style) {
    Fields fields(style);
    fields.m_out = &element;
    return fields;
}

Fields Fields::reader(const TiXmlElement* element, Style style) {
    Fields fields(style);
    fields.m_in = element;
    // Each new reader starts again at the first attribute, even on an element that was read
    // before.
    fields.m_nextAttribute = element ? element->FirstAttribute() : nullptr;
    return fields;
}

bool Fields::isNamed(std::string_view name) const {
    return m_in && name == m_in->Value();
}

Fields& Fields::put(std::string_view name, std::int32_t value) {
    return m_out ? put(name, std::to_string(value)) : *this;
}

Fields& Fields::put(std::string_view name, std::string_view value) {
    if (m_out && name == kElementText) {
        m_out->LinkEndChild(new TiXmlText(std::string(value).c_str()));
    } else if (m_out) {
        // SetAttribute() replaces an attribute of the same name, so of two rows named alike in one
        // element only the later value remains.
        m_out->SetAttribute(std::string(name).c_str(), std::string(value).c_str());
    }
    return *this;
}

const char* Fields::take(std::string_view name) {
    if (!m_in) {
        return nullptr;
    }
    // Tested before the position, so reading the element's text does not use up an attribute.
    if (name == kElementText) {
        const char* text = m_in->GetText();
        // An element without text counts as empty, not absent: a number row then stores 0 and a
        // text row clears its member.
        return text ? text : "";
    }
    if (!m_style.byPosition) {
        return m_in->Attribute(std::string(name).c_str());
    }
    // Past the last attribute the remaining rows find nothing, which lets a shorter answer leave
    // the members at the end alone.
    if (!m_nextAttribute) {
        return nullptr;
    }
    const char* value = m_nextAttribute->Value();
    m_nextAttribute = m_nextAttribute->Next();
    return value;
}

std::optional<std::int32_t> Fields::exchange(std::string_view name, std::int32_t value) {
    if (value != 0 || !m_style.omitsZeros) {
        put(name, value);
    }
    if (const char* text = take(name)) {
        // Wider than the result, so that a peer's unsigned 4294967295 arrives as -1.
        return static_cast<std::int32_t>(std::strtoll(text, nullptr, 10));
    }
    // A writer also arrives here, since take() gives it null, and leaves with nothing to store
    // because m_in is null.
    return m_in && m_style.absentMeansZero ? std::optional(0) : std::nullopt;
}

// The width must be at least 1, because the first byte is looked at and one byte is kept for the
// closing zero.
Fields& Fields::text(std::string_view name, char* member, std::size_t width) {
    if (m_out && (member[0] != '\0' || !m_style.omitsZeros)) {
        put(name, std::string_view(member, strnlen(member, width)));
    }
    if (const char* value = take(name)) {
        std::memset(member, 0, width);
        std::memcpy(member, value, strnlen(value, width - 1));
    }
    return *this;
}

// Four bytes 1, 2, 3, 4 go to shifts 24, 16, 8, 0 and make 0x01020304, or 16909060. The widths may
// add up to at most 32, and no member may be larger than four bytes, the size of the buffer it is
// copied through.
Fields& Fields::packed(std::string_view name, std::initializer_list<Bits> shares) {
    std::uint32_t word = 0;
    unsigned shift = kWordBits;
    for (const Bits& share : shares) {
        shift -= share.m_width;
        std::uint32_t value = 0;
        if (share.m_member) {
            std::memcpy(&value, share.m_member, share.m_size);
        }
        word |= lowBits(value, share.m_width) << shift;
    }

    if (const auto read = exchange(name, static_cast<std::int32_t>(word))) {
        shift = kWordBits;
        for (const Bits& share : shares) {
            shift -= share.m_width;
            const std::uint32_t value = lowBits(static_cast<std::uint32_t>(*read) >> shift, share.m_width);
            if (share.m_member) {
                // Copies the member's full size, so a lowByte() share, 8 bits of a four-byte
                // member, has its upper three bytes set to 0.
                std::memcpy(share.m_member, &value, share.m_size);
            }
        }
    }
    return *this;
}

Fields& Fields::packedBytes(std::string_view name, std::uint8_t* four) {
    return packed(name, {four[0], four[1], four[2], four[3]});
}

Fields& Fields::mac(std::string_view name, std::uint8_t* address, const char* format) {
    if (m_out) {
        char text[sizeof "0x00:0x00:0x00:0x00:0x00:0x00"];
        std::snprintf(text, sizeof text, format, address[0], address[1], address[2], address[3], address[4],
                      address[5]);
        put(name, text);
    }
    if (const char* text = take(name)) {
        // %x stores whole unsigned ints, so the parts are scanned into these and narrowed to bytes
        // afterwards.
        unsigned parts[VEXO_MACADDR_LEN] = {};
        std::sscanf(text, format, &parts[0], &parts[1], &parts[2], &parts[3], &parts[4], &parts[5]);
        std::copy(std::begin(parts), std::end(parts), address);
    }
    return *this;
}

Fields& Fields::time(std::string_view name, VEXO_NET_DVR_TIME& member, const char* format) {
    if (m_out) {
        // Room for the longest case: six numbers of 11 characters, five separators and the closing
        // zero make 72, which is 6 * 12.
        char text[6 * sizeof "-2147483648"];
        std::snprintf(text, sizeof text, format, member.dwYear, member.dwMonth, member.dwDay, member.dwHour,
                      member.dwMinute, member.dwSecond);
        put(name, text);
    }
    if (const char* text = take(name)) {
        member = {};
        std::sscanf(text, format, &member.dwYear, &member.dwMonth, &member.dwDay, &member.dwHour, &member.dwMinute,
                    &member.dwSecond);
    }
    return *this;
}

Fields Fields::child(std::string_view name) {
    return m_out ? append(name) : open(m_in ? m_in->FirstChildElement(std::string(name).c_str()) : nullptr);
}

Fields Fields::firstChild(std::string_view name) {
    return m_out ? append(name) : open(m_in ? m_in->FirstChildElement() : nullptr);
}

Fields Fields::nextChild(std::string_view name) {
    return m_out ? append(name)
                 : open(m_lastChild ? m_lastChild->NextSiblingElement(std::string(name).c_str()) : nullptr);
}

Fields Fields::member(const Series& names, Find find, std::size_t index) {
    if (m_out || find == Find::ByName || find == Find::ByNameToAGap) {
        return child(names[index]);
    }
    if (index > 0) {
        // m_lastChild is not null here: in these modes children() stops at the first missing item,
        // so the one before was found.
        return open(m_lastChild->NextSiblingElement());
    }
    return find == Find::FromNamed ? child(names[0]) : firstChild(names[0]);
}

Fields Fields::append(std::string_view name) {
    auto* element = new TiXmlElement(std::string(name).c_str());
    m_out->LinkEndChild(element);
    // The child gets a copy of the style, so later changes to the parent's style do not reach it.
    return writer(*element, m_style);
}

Fields Fields::open(const TiXmlElement* found) {
    // A failed search is recorded as well, which is why nextChild() finds nothing after a missing
    // child.
    m_lastChild = found;
    return reader(found, m_style);
}

}  // namespace codec
