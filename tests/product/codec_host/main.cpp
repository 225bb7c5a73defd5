// Writes a voice record into a set request, reads one from an answer, takes a device's message out of another and
// gives its payload back, and prints a name of the protocol.
#include <trellis/codec.hpp>

#include <cstdio>
#include <cstring>

namespace {

const char kAnswer[] =
    "<MESSAGE VERSION=\"1\"><HEADER TYPE=\"16444\"/><Result CODE=\"0\"/><PARAMETERS X=\"2\"/></MESSAGE>";

void printRequest() {
    VEXO_NET_DVR_VOICECFG voice;
    std::memset(&voice, 0, sizeof voice);
    voice.byAudioType = 3;

    TiXmlDocument request;
    TiXmlElement* message = CCAPStructureWrapper::CreateXMLHeaderReq(request, 0x413C, 1);
    TiXmlElement* parameters = new TiXmlElement(g_lpvexoXmlParameters);
    message->LinkEndChild(parameters);
    CCAPStructureWrapper::VoiceConfig2XML(1, parameters, -1, reinterpret_cast<unsigned char*>(&voice), sizeof voice);

    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    request.Accept(&printer);
    std::printf("Request: %s\n", printer.CStr());
}

bool printAnswer() {
    TiXmlDocument answer;
    answer.Parse(kAnswer);
    TiXmlHandle handle(&answer);
    TiXmlElement* parameters = CCAPStructureWrapper::XML2Parameter(handle);
    if (!parameters) {
        return false;
    }
    VEXO_NET_DVR_VOICECFG voice;
    std::memset(&voice, 0xFF, sizeof voice);
    unsigned filled = 0;
    CCAPStructureWrapper::XML2VoiceConfig(CCAPStructureWrapper::XML2Version(handle), parameters,
                                          reinterpret_cast<unsigned char*>(&voice), sizeof voice, &filled);
    std::printf("Answer: message type %d, result %d, audio type %d, %u bytes\n",
                CCAPStructureWrapper::XML2MessageType(handle), CCAPStructureWrapper::XML2ResultCode(handle),
                voice.byAudioType, filled);
    return true;
}

bool printMessage() {
    TiXmlDocument answer;
    answer.Parse(
        "<MESSAGE VERSION=\"1\"><HEADER TYPE=\"24576\"/><Result CODE=\"0\"/>"
        "<PARAMETERS CMD=\"7\" CONTENT=\"YWJj\" SIZE=\"3\"/></MESSAGE>");
    TiXmlHandle handle(&answer);
    unsigned command = 0;
    unsigned char* payload = nullptr;
    unsigned size = 0;
    if (!CCAPStructureWrapper::XML2SendMessageRes(handle, &command, &payload, &size)) {
        return false;
    }
    std::printf("Message %u: %u bytes, \"%.*s\"\n", command, size, static_cast<int>(size),
                reinterpret_cast<const char*>(payload));
    vexo_free(payload);
    vexo_free(nullptr);
    return vexo_malloc(0) == nullptr;
}

}  // namespace

int main() {
    printRequest();
    if (!printAnswer()) {
        std::fputs("The answer has no parameters\n", stderr);
        return 1;
    }
    if (!printMessage()) {
        std::fputs("The message has no payload, or a block of no bytes is not null\n", stderr);
        return 1;
    }
    std::printf("The time server travels as \"%s\"\n", g_lpvexoXmlNTPServer);
    return 0;
}
