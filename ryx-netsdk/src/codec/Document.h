// Whole CAP messages: from text, to text, and the envelope of a request.
#pragma once

#include <string>
#include <string_view>

class TiXmlDocument;
class TiXmlElement;

namespace codec {

constexpr int kMaxNesting = 64;
constexpr int kMaxAttributes = 1024;  ///< of one element; the largest record has half as many

/// Parses text from a peer, up to its first zero byte; nothing else may hand such text to TinyXML, which recurses once
/// for each level of nesting and takes quadratic time over an element's attributes. False for text that is not well
/// formed or passes the limits above.
bool parseDocument(std::string_view text, TiXmlDocument& doc);

/// The text of a message as it travels, indented with tabs.
std::string printDocument(const TiXmlDocument& doc);

/// Builds the envelope of a request and returns its empty PARAMETERS.
TiXmlElement& newRequest(TiXmlDocument& doc, unsigned type, unsigned version);

}  // namespace codec
