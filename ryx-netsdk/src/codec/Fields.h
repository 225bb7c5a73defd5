// How a record lies in an XML element, said once for writing and for reading.
//
// A field table is a function that lists a record's rows in wire order:
//
//     void ntp(Fields& f, VEXO_NET_DVR_NTPCFG& r) {
//         f.number(g_lpvexoXmlEnable, r.byEnable);
//         f.text(g_lpvexoXmlNTPServer, r.szServer);
//     }
//
// Walked by a writer, each row adds an attribute or a child and the record is only looked at. Walked by a reader, each
// row fills its member, never beyond the member's width, and what the answer lacks keeps its contents.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "trellis/types.h"
#include "trellis/xml_names.hpp"

class TiXmlAttribute;
class TiXmlElement;

namespace codec {

/// Names that count up: {"T"} gives T0, T1...; {"TM", 1} gives TM1, TM2...; {"ETH", 0, 2} gives ETH00, ETH01...
struct Series {
    static constexpr int kUnnumbered = -1;

    std::string_view stem;
    int first = 0;
    std::size_t digits = 1;

    std::string operator[](std::size_t index) const;
};

/// A series whose members all bear the same name.
constexpr Series allNamed(std::string_view name) {
    return {name, Series::kUnnumbered};
}

/// For children that are only ever read, and then in document order.
constexpr Series kAnyName = allNamed("");

/// ETH00, ETH01...
constexpr Series twoDigits(std::string_view stem) {
    return {stem, 0, 2};
}

/// A0, A1...: the usual names of an array's attributes.
const Series kAttributes{g_lpvexoXmlAttribute};
/// Res1, Res2...: the usual names of an array that is carried without interpretation.
const Series kReservedValues{g_lpvexoXmlRes, 1};

/// Given as a row's name, it makes the row the element's own text in place of an attribute.
constexpr std::string_view kElementText = "#text";

/// For printing and for scanning.
constexpr char kMacFormat[] = "%02x:%02x:%02x:%02x:%02x:%02x";
constexpr char kCompactTime[] = "%04d%02d%02d%02d%02d%02d";
constexpr char kDashedTime[] = "%04d-%02d-%02d %02d:%02d:%02d";

/// How a reader finds the children of a series.
enum class Find {
    InOrder,       ///< in document order, whatever their names
    FromNamed,     ///< the first by name, then its siblings whatever their names
    ByName,        ///< each by its name; a missing one is skipped
    ByNameToAGap,  ///< each by its name; a missing one ends the series
};

/// The two encodings of the protocol differ in these points, and many records mix them.
struct Style {
    bool byPosition = false;       ///< a reader takes attributes in order and ignores their names
    bool omitsZeros = false;       ///< a writer leaves out zeros and empty texts
    bool numbersChildren = false;  ///< repeated() children are D0, D1... and found by name
    bool absentMeansZero = false;  ///< a reader stores 0 for a number that the element lacks
};

/// One share of an integer that carries several members.
class Bits {
public:
    /// A member that takes as many bits as it has.
    template <class T, class = std::enable_if_t<std::is_integral_v<T>>>
    Bits(T& member) : m_member(&member), m_size(sizeof(T)), m_width(8 * sizeof(T)) {}

    /// A wider member of which only the low byte travels.
    static Bits lowByte(std::uint32_t& member) { return {&member, sizeof member, 8}; }
    /// Bits that are written as 0 and not read.
    static Bits gap(unsigned width) { return {nullptr, 0, width}; }

private:
    friend class Fields;
    Bits(void* member, std::size_t size, unsigned width) : m_member(member), m_size(size), m_width(width) {}

    void* m_member;
    std::size_t m_size;
    unsigned m_width;
};

/// One element being written or read. A child that the answer lacks is a Fields on which every row does nothing.
class Fields {
public:
    static Fields writer(TiXmlElement& element, Style style = {});
    /// `element` may be null.
    static Fields reader(const TiXmlElement* element, Style style = {});

    bool isWriter() const { return m_out != nullptr; }
    bool exists() const { return m_out || m_in; }
    /// Whether a reader's element bears that name.
    bool isNamed(std::string_view name) const;
    const Style& style() const { return m_style; }

    // These hold for the rows that follow, and for the children opened from here on.

    Fields& byName() { return set(m_style.byPosition, false); }
    Fields& byPosition() { return set(m_style.byPosition, true); }
    Fields& writingZeros() { return set(m_style.omitsZeros, false); }
    Fields& absentMeansZero(bool on = true) { return set(m_style.absentMeansZero, on); }

    // One attribute.

    /// A signed member travels with its sign; a value too wide for the member keeps its low bits.
    template <class T>
    Fields& number(std::string_view name, T& member) {
        static_assert(std::is_integral_v<T> && sizeof(T) <= sizeof(std::int32_t));
        if (const auto value = exchange(name, static_cast<std::int32_t>(member))) {
            member = static_cast<T>(*value);
        }
        return *this;
    }

    /// Written as it stands; read cut to 0..capacity.
    template <class T>
    Fields& count(std::string_view name, T& member, std::size_t capacity) {
        if (const auto value = exchange(name, static_cast<std::int32_t>(member))) {
            member = static_cast<T>(within(*value, capacity));
        }
        return *this;
    }

    /// Written up to its zero or its width; read cut to its width - 1, with zeros after it.
    template <std::size_t N>
    Fields& text(std::string_view name, char (&member)[N]) {
        return text(name, member, N);
    }
    Fields& text(std::string_view name, char* member, std::size_t width);

    /// Several members in one integer, the first in the highest bits.
    Fields& packed(std::string_view name, std::initializer_list<Bits> shares);
    /// Four bytes in one integer, the first highest.
    Fields& packedBytes(std::string_view name, std::uint8_t* four);

    /// Flags as one integer: bit i tells whether flag i is not zero.
    template <class T, std::size_t N>
    Fields& mask(std::string_view name, T (&flags)[N]) {
        static_assert(N <= kWordBits);
        return mask(name, flags, N);
    }

    /// VEXO_MACADDR_LEN bytes; one that the text lacks is read as 0.
    Fields& mac(std::string_view name, std::uint8_t* address, const char* format = kMacFormat);
    /// A part that the text lacks is read as 0.
    Fields& time(std::string_view name, VEXO_NET_DVR_TIME& member, const char* format = kCompactTime);

    // An array as a series of attributes.

    template <class T, std::size_t N>
    Fields& numbers(const Series& names, T (&members)[N]) {
        for (std::size_t i = 0; i < N && exists(); ++i) {
            number(names[i], members[i]);
        }
        return *this;
    }

    /// Four bytes to an attribute.
    template <std::size_t N>
    Fields& packedWords(const Series& names, std::uint8_t (&bytes)[N]) {
        static_assert(N % 4 == 0);
        for (std::size_t i = 0; i < N / 4; ++i) {
            packedBytes(names[i], bytes + 4 * i);
        }
        return *this;
    }

    /// 32 flags to an attribute.
    template <std::size_t N>
    Fields& masks(const Series& names, std::uint8_t (&flags)[N]) {
        static_assert(N % kWordBits == 0);
        for (std::size_t i = 0; i < N / kWordBits; ++i) {
            mask(names[i], flags + kWordBits * i, kWordBits);
        }
        return *this;
    }

    // Children. A writer always appends; they differ in what a reader looks for.

    /// The first child of that name.
    Fields child(std::string_view name);
    /// The first child, whatever its name.
    Fields firstChild(std::string_view name);
    /// The next child of that name after the one opened last; none if that one was missing.
    Fields nextChild(std::string_view name);
    /// nextChild() where attributes go by position, child() where they go by name.
    Fields laterChild(std::string_view name) { return m_style.byPosition ? nextChild(name) : child(name); }

    /// One child for each of the first `count` items, laid out by `table`.
    template <class Item, class Table>
    Fields& children(const Series& names, Find find, Item* items, std::size_t count, Table table) {
        for (std::size_t i = 0; i < count; ++i) {
            Fields item = member(names, find, i);
            if (item.exists()) {
                table(item, items[i]);
            } else if (find != Find::ByName) {
                break;
            }
        }
        return *this;
    }

    template <class Item, std::size_t N, class Table>
    Fields& children(const Series& names, Find find, Item (&items)[N], Table table) {
        return children(names, find, items, N, table);
    }

    /// One child for each text, which is its only attribute; read in document order.
    template <std::size_t N, std::size_t Width>
    Fields& textChildren(const Series& names, std::string_view attribute, char (&texts)[N][Width]) {
        return children(names, Find::InOrder, texts,
                        [attribute](Fields& f, char(&value)[Width]) { f.text(attribute, value); });
    }

    /// Children that version 1 names alike and reads in order, and version 0 numbers from 0 and reads by name.
    template <class Item, class Table>
    Fields& repeated(std::string_view name, Item* items, std::size_t count, Table table) {
        return m_style.numbersChildren ? children({name}, Find::ByName, items, count, table)
                                       : children(allNamed(name), Find::InOrder, items, count, table);
    }

    template <class Item, std::size_t N, class Table>
    Fields& repeated(std::string_view name, Item (&items)[N], Table table) {
        return repeated(name, items, N, table);
    }

    /// The rows of another table, in this element.
    template <class Table, class Record>
    Fields& with(Table table, Record& record) {
        table(*this, record);
        return *this;
    }

    // One direction only, for messages that are not records.

    /// Writes the value even where zeros are left out; a reader ignores the row.
    Fields& put(std::string_view name, std::int32_t value);
    Fields& put(std::string_view name, std::string_view value);
    /// The attribute's text, which lives as long as the document; null when it is absent, and for a writer.
    const char* take(std::string_view name);

    /// A count from a peer or a caller, as a number of items that an array of `capacity` has.
    static std::size_t within(std::int32_t count, std::size_t capacity) {
        return std::min(static_cast<std::size_t>(std::max(count, 0)), capacity);
    }

private:
    static constexpr std::size_t kWordBits = 32;

    explicit Fields(Style style) : m_style(style) {}

    Fields& set(bool& option, bool on) {
        option = on;
        return *this;
    }

    /// A writer writes `value` and returns nothing; a reader returns what is to be stored, if anything.
    std::optional<std::int32_t> exchange(std::string_view name, std::int32_t value);

    template <class T>
    Fields& mask(std::string_view name, T* flags, std::size_t count) {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < count; ++i) {
            bits |= std::uint32_t{flags[i] != 0} << i;
        }
        if (const auto value = exchange(name, static_cast<std::int32_t>(bits))) {
            for (std::size_t i = 0; i < count; ++i) {
                flags[i] = static_cast<std::uint32_t>(*value) >> i & 1;
            }
        }
        return *this;
    }

    Fields member(const Series& names, Find find, std::size_t index);
    Fields append(std::string_view name);
    Fields open(const TiXmlElement* found);

    Style m_style;
    TiXmlElement* m_out = nullptr;
    const TiXmlElement* m_in = nullptr;
    const TiXmlAttribute* m_nextAttribute = nullptr;
    const TiXmlElement* m_lastChild = nullptr;
};

}  // namespace codec
