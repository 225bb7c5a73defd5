#include "Wire.h"

#include "codec/Document.h"

namespace wire {

std::string oneLine(const TiXmlNode& node) {
    if (node.ToText()) {
        return node.Value();
    }
    std::string inner;
    for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
        inner += oneLine(*child);
    }
    if (!node.ToElement()) {
        return inner;
    }
    std::string tag = std::string("<") + node.Value();
    for (const TiXmlAttribute* next = node.ToElement()->FirstAttribute(); next; next = next->Next()) {
        tag += std::string(" ") + next->Name() + "='" + next->Value() + "'";
    }
    return inner.empty() ? tag + "/>" : tag + ">" + inner + "</" + node.Value() + ">";
}

std::string parametersOf(const TiXmlDocument& request) {
    const TiXmlElement* message = request.RootElement();
    const TiXmlElement* parameters = message ? message->FirstChildElement("PARAMETERS") : nullptr;
    return parameters ? oneLine(*parameters) : "";
}

Answer::Answer(const std::string& parameters, int version, unsigned type) {
    const std::string text = "<MESSAGE VERSION='" + std::to_string(version) + "'><HEADER TYPE='" +
                             std::to_string(type) + "'/><Result CODE='0'/>" + parameters + "</MESSAGE>";
    EXPECT_TRUE(codec::parseDocument(text, m_doc)) << text;
}

std::string written(unsigned type, void* record, unsigned size, int channel, int version) {
    TiXmlDocument doc;
    auto* bytes = static_cast<unsigned char*>(record);
    EXPECT_EQ(CCAPStructureWrapper::CreateSetConfigReqXML(doc, version, type, channel, bytes, size), 1);
    return parametersOf(doc);
}

unsigned read(unsigned type, const std::string& parameters, void* record, unsigned size, int version) {
    unsigned filled = kUnreported;
    Answer answer(parameters, version, type);
    EXPECT_EQ(CCAPStructureWrapper::XML2GetConfigRes(answer, record, size, &filled), 1);
    return filled;
}

std::string times(int count, const std::string& text, int first) {
    std::string all;
    for (int i = first; i < first + count; ++i) {
        for (const char c : text) {
            all += c == '#' ? std::to_string(i) : std::string(1, c);
        }
    }
    return all;
}

}  // namespace wire
