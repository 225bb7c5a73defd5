/*
 * Converts XML text to a tree of Element values with TinyXML and prints such a tree again. Both
 * directions recurse over the children and keep the order of attributes and elements. Lookups by
 * name go from front to back, and the attribute functions share findAttribute, so they agree on
 * the first match.
 */
#include "simulator/Element.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace sim {
namespace {

Element convert(const TiXmlElement& source) {
    Element element{source.Value()};
    for (const TiXmlAttribute* each = source.FirstAttribute(); each; each = each->Next()) {
        element.attributes.emplace_back(each->Name(), each->Value());
    }
    for (const TiXmlElement* each = source.FirstChildElement(); each; each = each->NextSiblingElement()) {
        element.children.push_back(convert(*each));
    }
    // GetText gives null unless the element's first node is text; the content then stays empty.
    if (const char* content = source.GetText()) {
        element.content = content;
    }
    return element;
}

void appendEscaped(std::string& out, const std::string& text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

// Content is printed before the children, wherever it stood in the source. Names go out as they
// are; only values and content are escaped.
void append(std::string& out, const Element& element) {
    out.append("<").append(element.name);
    for (const auto& [name, value] : element.attributes) {
        out.append(" ").append(name).append("=\"");
        appendEscaped(out, value);
        out += '"';
    }
    if (element.children.empty() && element.content.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    appendEscaped(out, element.content);
    for (const Element& child : element.children) {
        append(out, child);
    }
    out.append("</").append(element.name).append(">");
}

// A template so that has and text can search a const list while set and erase get an iterator they
// can change through.
template <class Attributes>
auto findAttribute(Attributes& attributes, std::string_view name) {
    return std::find_if(attributes.begin(), attributes.end(), [&](const auto& each) { return each.first == name; });
}

}  // namespace

Element Element::parse(const std::string& xml) {
    TiXmlDocument document;
    // The legacy encoding takes each byte as a character, whatever the XML declaration says.
    document.Parse(xml.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    if (document.Error() || !document.RootElement()) {
        throw std::invalid_argument("malformed XML in line " + std::to_string(document.ErrorRow()) + ": " +
                                    document.ErrorDesc());
    }
    // convert copies everything, so the result does not depend on the document, which dies here.
    return convert(*document.RootElement());
}

std::string Element::print() const {
    std::string out;
    append(out, *this);
    return out;
}

bool Element::has(std::string_view attribute) const {
    return findAttribute(attributes, attribute) != attributes.end();
}

std::string Element::text(std::string_view attribute) const {
    const auto found = findAttribute(attributes, attribute);
    return found == attributes.end() ? "" : found->second;
}

// Only a missing attribute gives `absent`; one that is empty or not numeric gives 0. The value is
// read in 64 bits and then cut to 32, so "4294967295" gives -1.
int Element::number(std::string_view attribute, int absent) const {
    return has(attribute) ? static_cast<int>(std::strtoll(text(attribute).c_str(), nullptr, 10)) : absent;
}

Element& Element::set(const std::string& attribute, std::string value) {
    if (const auto found = findAttribute(attributes, attribute); found != attributes.end()) {
        found->second = std::move(value);
    } else {
        attributes.emplace_back(attribute, std::move(value));
    }
    return *this;
}

// Cuts to 32 bits before printing, so 4294967295 is written as "-1", and 2147483648 as
// "-2147483648".
Element& Element::set(const std::string& attribute, long long value) {
    return set(attribute, std::to_string(static_cast<std::int32_t>(value)));
}

Element& Element::erase(std::string_view attribute) {
    if (const auto found = findAttribute(attributes, attribute); found != attributes.end()) {
        attributes.erase(found);
    }
    return *this;
}

const Element* Element::find(std::string_view childName, std::size_t index) const {
    for (const Element& each : children) {
        // The name is compared first, so the index counts down only on matches. With children A,
        // B, A, index 1 drops to 0 at the first A, B is skipped, and the second A is returned.
        if (each.name == childName && index-- == 0) {
            return &each;
        }
    }
    return nullptr;
}

const Element& Element::child(std::string_view childName, std::size_t index) const {
    if (const Element* found = find(childName, index)) {
        return *found;
    }
    throw std::out_of_range(name + " has no child " + std::string(childName) + " number " + std::to_string(index));
}

Element& Element::child(std::string_view childName, std::size_t index) {
    // Casting const away is sound because this overload runs only on an element that is not const.
    return const_cast<Element&>(std::as_const(*this).child(childName, index));
}

// The reference lasts until the next child is added to the same element, since the vector may then
// move its children.
Element& Element::add(std::string childName) {
    return children.emplace_back(Element{std::move(childName)});
}

}  // namespace sim
