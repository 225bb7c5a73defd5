#include "codec/Messages.h"

#include "codec/Document.h"

namespace codec {

Fields beginRequest(TiXmlDocument& doc, unsigned version, unsigned type, Values values) {
    Fields parameters = Fields::writer(newRequest(doc, type, version));
    for (const Value& value : values) {
        parameters.put(value.name, value.number);
    }
    return parameters;
}

int buildRequest(TiXmlDocument& doc, unsigned version, unsigned type, Values values) {
    beginRequest(doc, version, type, values);
    return 1;
}

Fields answerOf(TiXmlHandle& message) {
    return Fields::reader(CCAPStructureWrapper::XML2Parameter(message));
}

}  // namespace codec
