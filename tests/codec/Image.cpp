#include "Image.h"

#include <algorithm>
#include <numeric>

#include "codec/Document.h"

namespace wire {
namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;
using Change = void(Attributes&);

void changeAll(TiXmlElement& element, Change change) {
    Attributes attributes;
    while (const TiXmlAttribute* first = element.FirstAttribute()) {
        attributes.emplace_back(first->Name(), first->Value());
        element.RemoveAttribute(attributes.back().first.c_str());
    }
    change(attributes);
    for (const auto& [name, value] : attributes) {
        element.SetAttribute(name.c_str(), value.c_str());
    }
    for (TiXmlElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        changeAll(*child, change);
    }
}

std::string changed(const std::string& xml, Change change) {
    TiXmlDocument doc;
    if (!codec::parseDocument(xml, doc)) {
        ADD_FAILURE() << "not well formed: " << xml;
        return xml;
    }
    changeAll(*doc.RootElement(), change);
    return oneLine(doc);
}

}  // namespace

Image& Image::numbers(std::size_t offset, std::size_t width, const std::vector<std::int64_t>& values) {
    for (const std::int64_t value : values) {
        for (std::size_t byte = 0; byte < width; ++byte) {
            m_bytes.at(offset++) = static_cast<unsigned char>(value >> 8 * byte);
        }
    }
    return *this;
}

Image& Image::text(std::size_t offset, std::size_t width, std::string value) {
    value.resize(width);
    return u8(offset, {value.begin(), value.end()});
}

std::string Image::written(unsigned type, int version, int channel) {
    return wire::written(type, data(), size(), channel, version);
}

unsigned Image::read(unsigned type, const std::string& parameters, int version) {
    return wire::read(type, parameters, data(), size(), version);
}

testing::AssertionResult Image::equals(const Image& expected) const {
    const auto [mine, theirs] =
        std::mismatch(m_bytes.begin(), m_bytes.end(), expected.m_bytes.begin(), expected.m_bytes.end());
    if (mine == m_bytes.end() || theirs == expected.m_bytes.end()) {
        return testing::AssertionResult(size() == expected.size());
    }
    return testing::AssertionFailure() << "byte " << mine - m_bytes.begin() << " is " << +*mine << ", not " << +*theirs;
}

testing::AssertionResult Image::isReadFrom(unsigned type, const std::string& parameters, int version) const {
    Image actual(size());
    const unsigned filled = actual.read(type, parameters, version);
    return filled == size() ? actual.equals(*this) : testing::AssertionFailure() << filled << " bytes reported";
}

std::vector<std::int64_t> counting(int count, int first) {
    std::vector<std::int64_t> values(count);
    std::iota(values.begin(), values.end(), first);
    return values;
}

std::string renamed(const std::string& xml) {
    return changed(xml, [](Attributes& attributes) {
        for (auto& attribute : attributes) {
            attribute.first.insert(0, "not");
        }
    });
}

std::string reversed(const std::string& xml) {
    return changed(xml, [](Attributes& attributes) { std::reverse(attributes.begin(), attributes.end()); });
}

void expectStandard(unsigned setType, unsigned getType, Image record, const std::string& version1,
                    const std::string& version0) {
    EXPECT_EQ(record.written(setType, 1), version1);
    EXPECT_EQ(record.written(setType, 0), version0);
    EXPECT_EQ(record.written(setType, 2), "<PARAMETERS/>");
    EXPECT_TRUE(record.isReadFrom(getType, renamed(version1), 1));
    EXPECT_TRUE(record.isReadFrom(getType, reversed(version0), 0));
}

void expectUnversioned(unsigned setType, unsigned getType, Image record, const std::string& xml,
                       std::string (*disguise)(const std::string&)) {
    for (const int version : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "type " << std::hex << setType << ", version " << version);
        EXPECT_EQ(record.written(setType, version), xml);
        EXPECT_TRUE(record.isReadFrom(getType, disguise(xml), version));
    }
}

}  // namespace wire
