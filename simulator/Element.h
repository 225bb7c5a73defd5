// An XML element as a plain value. Attributes keep their order, because the client reads many of them by position.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

struct Element {
    using Attribute = std::pair<std::string, std::string>;

    std::string name = "PARAMETERS";
    std::vector<Attribute> attributes{};
    std::vector<Element> children{};
    std::string content{};  ///< The text between the tags.

    /// The first element of `xml`; bytes above 127 pass as they are. Throws std::invalid_argument when malformed.
    static Element parse(const std::string& xml);
    /// On one line: <A X="1"><B/></A>.
    std::string print() const;

    bool has(std::string_view attribute) const;
    /// The value; empty when absent.
    std::string text(std::string_view attribute) const;
    /// The value as the signed decimal that the protocol writes; `absent` when there is none.
    int number(std::string_view attribute, int absent = kAbsent) const;
    /// Unlike 0 and -1, never the expected value of a test.
    static constexpr int kAbsent = -999'999'999;

    /// Replaces the value in place, or appends the attribute. A number travels as a signed 32-bit decimal.
    Element& set(const std::string& attribute, std::string value);
    Element& set(const std::string& attribute, long long value);
    Element& erase(std::string_view attribute);

    /// The `index`-th child of that name, from 0; null when there is none.
    const Element* find(std::string_view childName, std::size_t index = 0) const;
    /// The same, but throws std::out_of_range.
    const Element& child(std::string_view childName, std::size_t index = 0) const;
    Element& child(std::string_view childName, std::size_t index = 0);
    /// Appends an empty child and returns it.
    Element& add(std::string childName);
};

}  // namespace sim
