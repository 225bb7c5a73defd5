// The element and attribute names of the recorder's XML protocol, for a C++ host that builds or reads its messages
// with the codec of trellis/codec.hpp. Each name is a constant text that libTrellis holds: g_lpvexoXmlNTPServer is
// "N". Several names share a text.
#pragma once

/// What libTrellis exports to C++ hosts.
#define TRELLIS_CXX_API __attribute__((visibility("default")))

#define TRELLIS_XML_NAME(name, text) extern TRELLIS_CXX_API const char g_lpvexoXml##name[];
#include "trellis/xml_names.def"
#undef TRELLIS_XML_NAME
