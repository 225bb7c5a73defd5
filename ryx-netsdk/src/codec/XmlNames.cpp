// The texts of the protocol's names, which hosts read from here too.
#include "trellis/xml_names.hpp"

#define TRELLIS_XML_NAME(name, text) const char g_lpvexoXml##name[] = text;
#include "trellis/xml_names.def"
#undef TRELLIS_XML_NAME
