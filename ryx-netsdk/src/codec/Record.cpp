#include "codec/Record.h"

#include <cstring>

namespace codec {
namespace {

bool codes(Rules rules, Rule anyVersion, int version) {
    return (rules & anyVersion) || version == kPositionalVersion ||
           (version == kNamedVersion && !(rules & kOnlyVersion1));
}

Style styleOf(Rules rules, int version) {
    const bool named = version == kNamedVersion && !(rules & (kByPosition | kByName));
    Style style;
    style.byPosition = !named && !(rules & kByName);
    style.omitsZeros = named && !(rules & kWritesZeros);
    style.numbersChildren = named;
    return style;
}

}  // namespace

std::optional<Fields> beginWrite(Rules rules, std::size_t recordSize, int version, TiXmlElement* parent, int channel,
                                 const void* record, unsigned size) {
    if (!parent || !record || size != recordSize || !codes(rules, kWritesAnyVersion, version)) {
        return std::nullopt;
    }
    Fields fields = Fields::writer(*parent, styleOf(rules, version));
    if (rules & kLongChannel) {
        fields.put(g_lpvexoXmlChannelV2, channel);
    } else if ((rules & kChannelAlways) || ((rules & kChannelIfGiven) && channel != kNoChannel)) {
        fields.put(g_lpvexoXmlChannel, channel);
    }
    return fields;
}

std::optional<Fields> readerFor(Rules rules, int version, const TiXmlElement* element) {
    if (!codes(rules, kReadsAnyVersion, version)) {
        return std::nullopt;
    }
    return Fields::reader(element, styleOf(rules, version));
}

bool takesSize(Rules rules, std::size_t recordSize, std::size_t size) {
    return size == recordSize || (size > recordSize && (rules & kLargerBuffer));
}

std::optional<Fields> beginRead(Rules rules, std::size_t recordSize, int version, const TiXmlElement* element,
                                void* record, unsigned size, unsigned* filled) {
    const auto report = [&](std::uint32_t bytes, Rule silence) {
        if (!(rules & (silence | kNoByteCount))) {
            *filled = bytes;
        }
    };
    if (!element || !record || (!filled && !(rules & kNoByteCount))) {
        return std::nullopt;
    }
    if (!takesSize(rules, recordSize, size)) {
        report(0, kSilentOnSize);
        return std::nullopt;
    }

    const auto bytes = static_cast<std::uint32_t>(recordSize);
    if (rules & kSizeWord) {
        std::memcpy(record, &bytes, sizeof bytes);
    }
    const auto fields = readerFor(rules, version, element);
    report(bytes, fields ? kStandard : kSilentOnVersion);
    return fields;
}

}  // namespace codec
