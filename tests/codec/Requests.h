// Lets a test state, row by row, a builder's call and the request that it must give.
#pragma once

#include <functional>
#include <vector>

#include "Wire.h"

namespace wire {

struct RequestCase {
    std::function<int(TiXmlDocument&)> build;
    unsigned type;
    std::string parameters;  ///< on one line; empty for a request without PARAMETERS
};

/// A call of a builder with the arguments that follow the document.
#define BUILD(builder, ...) [&](TiXmlDocument& doc) { return CCAPStructureWrapper::builder(doc, __VA_ARGS__); }

inline void expectRequests(const std::vector<RequestCase>& cases) {
    for (const RequestCase& expected : cases) {
        SCOPED_TRACE(testing::Message() << "type 0x" << std::hex << expected.type);
        TiXmlDocument doc;
        TiXmlHandle request(&doc);
        EXPECT_EQ(expected.build(doc), 1);
        EXPECT_EQ(CCAPStructureWrapper::XML2MessageType(request), expected.type);
        EXPECT_EQ(parametersOf(doc), expected.parameters);
    }
}

/// The document that a builder leaves behind when it returns `result`.
inline std::string built(const std::function<int(TiXmlDocument&)>& build, int result = 1) {
    TiXmlDocument doc;
    EXPECT_EQ(build(doc), result);
    return oneLine(doc);
}

}  // namespace wire
