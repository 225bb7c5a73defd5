/*
 * Turns text from a peer into a TinyXML document, prints documents, builds request envelopes and
 * picks single values out of a parsed message. Incoming text is cut at its first zero byte,
 * stripped of its declaration and scanned for nesting and attribute count before TinyXML sees it.
 * The scan eats a string_view from the front through small skip helpers, which share nothing but
 * that view and a depth counter. The numeric lookups end in a Fields reader that accepts a null
 * element, so a missing part yields the default.
 */
#include "codec/Document.h"

#include <tinyxml.h>

#include "codec/CCAPStructureWrapper.h"
#include "codec/Fields.h"

using namespace codec;

namespace {

constexpr auto npos = std::string_view::npos;

bool skipPrefix(std::string_view& text, std::string_view prefix) {
    const bool found = text.substr(0, prefix.size()) == prefix;
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

// Without a match the rest of the text is used up, so the loops built on this function come to an
// end.
bool skipPast(std::string_view& text, std::string_view end) {
    const auto at = text.find(end);
    text.remove_prefix(at == npos ? text.size() : at + end.size());
    return at != npos;
}

/// Without the declaration TinyXML takes the text as plain bytes, as the recorder sends it.
std::string_view withoutProlog(std::string_view text) {
    skipPrefix(text, "\xEF\xBB\xBF");
    // For blank text the search gives npos, which std::min turns into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // Only a leading "<?" is dropped; a later one fails in skipStartTag(), where '?' cannot begin
    // a name.
    if (skipPrefix(text, "<?")) {
        skipPast(text, "?>");
    }
    return text;
}

/// TinyXML swallows whatever lies between "&#" and the next ';', which could hide tags from withinLimits().
bool referencesAreWhole(std::string_view text) {
    while (skipPast(text, "&#")) {
        // skipPrefix() runs before the search, so digits are looked for after the x: "&#x41;"
        // passes, "&#41<b>;" does not.
        const auto end = text.find_first_not_of(skipPrefix(text, "x") ? "0123456789abcdefABCDEF" : "0123456789");
        if (end == npos || text[end] != ';') {
            return false;
        }
    }
    return true;
}

/// Takes a start tag from after its '<', and counts it into `depth` unless it closes itself.
bool skipStartTag(std::string_view& text, int& depth) {
    const char first = text.empty() ? '\0' : text.front();
    // The depth rises before the test, so the 64th open element passes and the 65th fails.
    // "<!DOCTYPE" ends here too, as '!' is no letter.
    if (!(first == '_' || (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z')) || ++depth > kMaxNesting) {
        return false;
    }
    for (int attributes = 0; !text.empty() && attributes <= kMaxAttributes;) {
        const std::string_view next = text.substr(0, 1);
        text.remove_prefix(1);
        if (next == "\"" || next == "'") {
            // Quoted values are skipped whole, so that a '>' or '=' inside one neither ends the
            // tag nor counts as an attribute.
            skipPast(text, next);
        } else if (next == "=") {
            ++attributes;
        } else if (next == ">") {
            return true;
        } else if (next == "/") {
            --depth;
            return skipPrefix(text, ">");
        }
    }
    return false;
}

/// Knows only markup that it divides exactly as TinyXML does, and refuses the rest.
bool withinLimits(std::string_view text) {
    bool sound = true;
    for (int depth = 0; sound && skipPast(text, "<");) {
        if (skipPrefix(text, "!--")) {
            sound = skipPast(text, "-->");
        } else if (skipPrefix(text, "![CDATA[")) {
            sound = skipPast(text, "]]>");
        } else if (skipPrefix(text, "/")) {
            // For "<a><b/></a>" the depth runs 1, 2, 1, 0. An end tag with nothing open gives -1
            // and stops the scan; an element left open is for Parse() to report.
            sound = --depth >= 0;
        } else {
            sound = skipStartTag(text, depth);
        }
    }
    return sound;
}

TiXmlElement* partOf(TiXmlHandle& message, const char* name) {
    return message.FirstChild(g_lpvexoXmlMessage).FirstChildElement(name).ToElement();
}

int numberIn(const TiXmlElement* element, const char* name, int absent) {
    // The parameter is a local copy that number() overwrites only if the attribute is there, so it
    // is both default and result.
    Fields::reader(element).number(name, absent);
    return absent;
}

}  // namespace

bool codec::parseDocument(std::string_view text, TiXmlDocument& doc) {
    // The cut must precede the checks: Parse() gets a C string and stops at a zero byte, so both
    // have to see the same characters.
    text = withoutProlog(text.substr(0, text.find('\0')));
    // Cleared before the checks, so refused text leaves an empty document and not the previous
    // one.
    doc.Clear();
    if (!referencesAreWhole(text) || !withinLimits(text)) {
        return false;
    }
    doc.SetTabSize(0);  // turns off the tracking of rows and columns, which nothing reads
    doc.Parse(std::string(text).c_str(), nullptr, TIXML_ENCODING_LEGACY);
    return !doc.Error();
}

std::string codec::printDocument(const TiXmlDocument& doc) {
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    doc.Accept(&printer);
    return {printer.CStr(), printer.Size()};
}

TiXmlElement& codec::newRequest(TiXmlDocument& doc, unsigned type, unsigned version) {
    TiXmlElement* message = CCAPStructureWrapper::CreateXMLHeaderReq(doc, type, version);
    // LinkEndChild() gives the element to its parent, so the reference is good only while the
    // document keeps it.
    return *message->LinkEndChild(new TiXmlElement(g_lpvexoXmlParameters))->ToElement();
}

TiXmlElement* CCAPStructureWrapper::CreateXMLHeaderReq(TiXmlDocument& doc, unsigned type, unsigned version) {
    TiXmlElement* message = doc.LinkEndChild(new TiXmlElement(g_lpvexoXmlMessage))->ToElement();
    // number() returns the message and child() the new header, so the version lands on the first
    // and the type on the second.
    Fields::writer(*message).number(g_lpvexoXmlVersion, version).child(g_lpvexoXmlHeader).number(g_lpvexoXmlType, type);
    return message;
}

int CCAPStructureWrapper::CreateCommonReqXML(TiXmlDocument& doc, unsigned type, unsigned version) {
    CreateXMLHeaderReq(doc, type, version);
    return 1;
}

TiXmlElement* CCAPStructureWrapper::XML2Parameter(TiXmlHandle& message) {
    return partOf(message, g_lpvexoXmlParameters);
}

TiXmlElement* CCAPStructureWrapper::XML2ParameterV2(TiXmlHandle& message) {
    return partOf(message, g_lpvexoXmlParam);
}

int CCAPStructureWrapper::XML2MessageType(TiXmlHandle& message) {
    return numberIn(partOf(message, g_lpvexoXmlHeader), g_lpvexoXmlType, kNoMessageType);
}

int CCAPStructureWrapper::XML2ResultCode(TiXmlHandle& message) {
    return numberIn(partOf(message, g_lpvexoXmlResult), g_lpvexoXmlCode, kNoResultCode);
}

int CCAPStructureWrapper::XML2Channel(TiXmlHandle& message) {
    return numberIn(XML2Parameter(message), g_lpvexoXmlChannel, kNoChannel);
}

int CCAPStructureWrapper::XML2Version(TiXmlHandle& message) {
    return numberIn(message.FirstChild(g_lpvexoXmlMessage).ToElement(), g_lpvexoXmlVersion, kNamedVersion);
}

// Takes the first attribute whatever its name. The result tells whether the element exists: if it
// has no attributes, the result is still 1 and the value is unchanged.
int CCAPStructureWrapper::XML2CommonParamRes(TiXmlHandle& message, int& value) {
    return Fields::reader(XML2Parameter(message)).byPosition().number({}, value).exists();
}
