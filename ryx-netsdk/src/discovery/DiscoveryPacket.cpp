#include "discovery/DiscoveryPacket.h"

#include <tinyxml.h>

#include <cstring>

#include "codec/CCAPStructureWrapper.h"
#include "codec/Document.h"
#include "data/CapFrame.h"

namespace discovery {
namespace {

using Codec = CCAPStructureWrapper;

struct Head {
    std::uint32_t tag;
    std::uint32_t textLength;
};

struct Layout {
    std::uint32_t tag;
    std::size_t textCapacity;
    decltype(&Codec::CreateModifyIPCReqXML) buildModify;
    decltype(&Codec::XML2DiscoveryConfigRes) readReply;
};

/// Indexed by Form.
constexpr Layout kLayouts[] = {
    {744, 2048, Codec::CreateModifyIPCReqXML, Codec::XML2DiscoveryConfigRes},
    {0xCA010000, 1024, Codec::CreateModifyIPCV2ReqXML, Codec::XML2DiscoveryConfigV2Res},
};

const Layout& layoutOf(Form form) {
    return kLayouts[static_cast<int>(form)];
}

std::uint32_t checksum(std::string_view bytes) {
    constexpr unsigned kTopBit = 0x80;
    constexpr unsigned kPolynomial = 0x21;
    std::uint8_t sum = 0;
    for (const char byte : bytes) {
        for (unsigned bit = kTopBit; bit != 0; bit >>= 1) {
            sum = static_cast<std::uint8_t>(sum << 1 ^ (byte & bit ? kPolynomial : 0));
        }
    }
    return sum;
}

template <class Value>
void append(std::string& bytes, const Value& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::optional<std::string> pack(const Layout& layout, const TiXmlDocument& doc) {
    std::string text = codec::printDocument(doc);
    if (text.size() > layout.textCapacity) {
        return std::nullopt;
    }
    std::string packet;
    append(packet, Head{layout.tag, static_cast<std::uint32_t>(text.size())});
    text.resize(layout.textCapacity);
    packet += text;
    // Cameras expect a frame's start code here, at the end.
    append(packet, vexostxCode);
    append(packet, checksum(packet));
    return packet;
}

}  // namespace

std::optional<std::string> requestPacket(Form form) {
    TiXmlDocument doc;
    return Codec::CreateDiscoveryReqXML(doc, codec::kPositionalVersion) ? pack(layoutOf(form), doc) : std::nullopt;
}

std::optional<std::string> modifyPacket(Form form, const VEXO_NET_DVR_DISCOVERYCFG& camera) {
    const Layout& layout = layoutOf(form);
    TiXmlDocument doc;
    return layout.buildModify(doc, codec::kPositionalVersion, &camera) ? pack(layout, doc) : std::nullopt;
}

std::optional<VEXO_NET_DVR_DISCOVERYCFG> readReply(std::string_view datagram) {
    Head head{};
    if (datagram.size() <= sizeof head) {
        return std::nullopt;
    }
    std::memcpy(&head, datagram.data(), sizeof head);
    for (const Layout& layout : kLayouts) {
        TiXmlDocument doc;
        TiXmlHandle message(&doc);
        VEXO_NET_DVR_DISCOVERYCFG camera{};
        if (head.tag == layout.tag && head.textLength != 0 && codec::parseDocument(datagram.substr(sizeof head), doc) &&
            layout.readReply(message, &camera)) {
            return camera;
        }
    }
    return std::nullopt;
}

}  // namespace discovery
