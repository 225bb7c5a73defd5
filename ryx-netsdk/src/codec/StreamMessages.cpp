// Starting, steering and stopping live streams, playbacks and downloads, and the searches for recordings and log
// entries.
#include <cstring>

#include "codec/Messages.h"

using namespace codec;

namespace {

/// The later playback messages spell it differently from the name table.
constexpr char kParam[] = "Param";

void liveStream(Fields& f, VEXO_NET_DVR_STREAMREQ& r) {
    f.number(g_lpvexoXmlChannelEx, r.iChannel);
    f.number(g_lpvexoXmlModeEx, r.dwLinkMode);
    if (r.pszMultiCastIP) {
        f.put(g_lpvexoXmlIPV4, r.pszMultiCastIP);
    }
}

template <class Request, const char* timeFormat = kCompactTime>
void channelSpan(Fields& f, Request& r) {
    f.number(g_lpvexoXmlChannel, r.iChannel);
    f.time(g_lpvexoXmlBeginTime, r.struBeginTime, timeFormat);
    f.time(g_lpvexoXmlEndTime, r.struEndTime, timeFormat);
}

void fileSearch(Fields& f, VEXO_NET_DVR_FINDFILEREQ& request) {
    VEXO_NET_DVR_FINDFILECOND& r = request.struCond;
    f.number(g_lpvexoXmlChannel, r.iChannel);
    f.number(g_lpvexoXmlType, r.iFileType);
    f.number(g_lpvexoXmlLock, r.iLocked);
    f.number(g_lpvexoXmlCardNo, r.iCardNumber);
    f.text(g_lpvexoXmlSerialNo, r.szCardSerial);
    f.time(g_lpvexoXmlBeginTime, r.struBeginTime);
    f.time(g_lpvexoXmlEndTime, r.struEndTime);
}

void logEntry(Fields& f, VEXO_NET_DVR_LOGV2& r) {
    f.time(g_lpvexoXmlTimeV2, r.struTime, kDashedTime);
    f.number(g_lpvexoXmlMajor, r.dwMajorType);
    f.number(g_lpvexoXmlMinor, r.dwMinorType);
    f.text(g_lpvexoXmlPanelUser, r.szLocalUser);
    f.text(g_lpvexoXmlNetUser, r.szNetUser);
    f.text(g_lpvexoXmlIP, r.szRemoteHost);
    f.number(g_lpvexoXmlParaType, r.dwParaType);
    f.number(g_lpvexoXmlChannel, r.dwChannel);
    f.number(g_lpvexoXmlDiskNumber, r.dwDisk);
    f.number(g_lpvexoXmlAlarmInput, r.dwAlarmIn);
    f.number(g_lpvexoXmlAlarmOutput, r.dwAlarmOut);
    f.number(g_lpvexoXmlInfoLen, r.dwInfoLen);
    f.packedBytes(g_lpvexoXmlInfo, r.byInfo);
}

/// A request with one child for each item, or with none when there are no names for them.
template <class Item, class Table>
int buildList(TiXmlDocument& doc, unsigned version, unsigned type, std::optional<Series> names, const Item* items,
              unsigned count, Table table) {
    if (!items || count == 0) {
        return 0;
    }
    Fields f = beginRequest(doc, version, type);
    if (names) {
        f.children(*names, Find::InOrder, forWriting(items), count, table);
    }
    return 1;
}

std::optional<Series> nodesOf(unsigned version) {
    if (version == kNamedVersion) {
        return Series{g_lpvexoXmlNode};
    }
    return version == kPositionalVersion ? std::optional(allNamed(g_lpvexoXmlNode)) : std::nullopt;
}

void putIds(Fields f, const Series& names, const int* ids, unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        f.put(names[i], ids[i]);
    }
}

int buildStop(TiXmlDocument& doc, unsigned version, unsigned type, const Series& names, const int* ids,
              unsigned count) {
    if (!ids && count != 0) {
        return 0;
    }
    putIds(beginRequest(doc, version, type), names, ids, count);
    return 1;
}

bool readIds(TiXmlHandle& message, int* ids, unsigned count) {
    Fields f = answerOf(message).byPosition();
    for (unsigned i = 0; i < count; ++i) {
        f.number({}, ids[i]);
    }
    return f.exists();
}

enum class Input { None, Integer, Time, Unknown };

Input inputOf(std::uint32_t command) {
    switch (command) {
    case VEXO_PLAY_FASTER:
        return Input::None;
    case VEXO_PLAY_RESUME:
    case VEXO_PLAY_SLOWER:
    case VEXO_PLAY_NORMAL_SPEED:
    case VEXO_PLAY_ONE_FRAME:
    case VEXO_PLAY_SEEK:
        return Input::Time;
    case VEXO_PLAY_THROW_B_FRAMES:
    case VEXO_PLAY_SET_SPEED:
    case VEXO_PLAY_DEVICE_DEFINED:
    case VEXO_PLAY_GET_SIZE:
        return Input::Integer;
    default:
        return command >= VEXO_PLAY_START && command <= VEXO_PLAY_GET_TOTAL_SECONDS ? Input::Integer : Input::Unknown;
    }
}

void putInput(Fields& f, std::string_view name, const PLAYBACKCONTROL& control, Input input, const char* timeFormat) {
    if (!control.pInput) {
        return;
    }
    if (input == Input::Time && control.dwInputSize == sizeof(VEXO_NET_DVR_TIME)) {
        VEXO_NET_DVR_TIME time;
        std::memcpy(&time, control.pInput, sizeof time);
        f.time(name, time, timeFormat);
    } else if (input == Input::Integer) {
        // A volume has only two bytes; a caller that states no size has four.
        std::int32_t value = 0;
        const bool narrow = control.dwInputSize > 0 && control.dwInputSize < sizeof value;
        std::memcpy(&value, control.pInput, narrow ? control.dwInputSize : sizeof value);
        f.put(name, value);
    }
}

}  // namespace

int CCAPStructureWrapper::CreateStartStreamReqXML(TiXmlDocument& doc, unsigned version,
                                                  const VEXO_NET_DVR_STREAMREQ* requests, unsigned count) {
    return buildList(doc, version, MessageType::kStartStream, Series{g_lpvexoXmlNode}, requests, count, liveStream);
}

int CCAPStructureWrapper::XML2StartStreamRes(TiXmlHandle& message, int (&ids)[VEXO_MAX_STREAM_REQUESTS]) {
    return readIds(message, ids, std::size(ids));
}

int CCAPStructureWrapper::CreateStopStreamReqXML(TiXmlDocument& doc, unsigned version, const int* ids, unsigned count) {
    return buildStop(doc, version, MessageType::kStopStream, kAttributes, ids, count);
}

int CCAPStructureWrapper::CreateMakeIFrameReqXML(TiXmlDocument& doc, unsigned version, int streamType, int channel) {
    return buildRequest(doc, version, MessageType::kMakeIFrame,
                        {{g_lpvexoXmlType, streamType}, {g_lpvexoXmlChannel, channel}});
}

int CCAPStructureWrapper::CreateStartPlayBackReqXML(TiXmlDocument& doc, unsigned version,
                                                    const VEXO_NET_DVR_PLAYBACKREQ* requests, unsigned count) {
    return buildList(doc, version, MessageType::kStartPlayBack, nodesOf(version), requests, count,
                     channelSpan<VEXO_NET_DVR_PLAYBACKREQ>);
}

int CCAPStructureWrapper::XML2StartPlayBackRes(TiXmlHandle& message, int* ids, unsigned count) {
    return (ids || count == 0) && readIds(message, ids, count);
}

int CCAPStructureWrapper::CreateStartPlayBack_V2ReqXML(TiXmlDocument& doc, unsigned version,
                                                       const VEXO_NET_DVR_PLAYBACKREQ_V3* requests, unsigned count) {
    const auto names = version == kPositionalVersion ? std::optional(twoDigits(g_lpvexoXmlChannel)) : std::nullopt;
    return buildList(doc, version, MessageType::kStartPlayBackV2, names, requests, count,
                     channelSpan<VEXO_NET_DVR_PLAYBACKREQ_V3, kDashedTime>);
}

int CCAPStructureWrapper::XML2StartPlayBack_V2Res(TiXmlHandle& message, int* handle) {
    return handle && answerOf(message).number(kHandle, *handle).take(kHandle);
}

int CCAPStructureWrapper::CreateControlPlayBackReqXML(TiXmlDocument& doc, unsigned version, const int* handles,
                                                      unsigned count, const PLAYBACKCONTROL* control) {
    if (!handles || count == 0 || !control) {
        return 0;
    }
    Fields f = beginRequest(doc, version, MessageType::kControlPlayBack);
    if (version == kNamedVersion || version == kPositionalVersion) {
        putIds(version == kNamedVersion ? f : f.child(g_lpvexoXmlHandle), kAttributes, handles, count);
    }
    f.put(g_lpvexoXmlCommand, static_cast<std::int32_t>(control->dwCommand));
    putInput(f, g_lpvexoXmlParam, *control, inputOf(control->dwCommand), kCompactTime);
    return 1;
}

int CCAPStructureWrapper::XML2ControlPlayBackRes(TiXmlHandle& message, int* values, unsigned count) {
    return values && count != 0 && readIds(message, values, count);
}

int CCAPStructureWrapper::CreateControlPlayBack_V2ReqXML(TiXmlDocument& doc, unsigned version, int handle,
                                                         const PLAYBACKCONTROL* control) {
    if (!control) {
        return 0;
    }
    Fields f = beginRequest(doc, version, MessageType::kControlPlayBackV2,
                            {{kHandle, handle}, {g_lpvexoXmlCommandV2, control->dwCommand}});
    const Input input = inputOf(control->dwCommand);
    putInput(f, kParam, *control, input == Input::Unknown ? Input::Integer : input, kDashedTime);
    return 1;
}

int CCAPStructureWrapper::CreateStopPlayBackReqXML(TiXmlDocument& doc, unsigned version, const int* handles,
                                                   unsigned count) {
    return handles && buildStop(doc, version, MessageType::kStopPlayBack, kAttributes, handles, count);
}

int CCAPStructureWrapper::CreateStopPlayBack_V2ReqXML(TiXmlDocument& doc, unsigned version, int handle) {
    return buildRequest(doc, version, MessageType::kStopPlayBackV2, {{kHandle, handle}});
}

int CCAPStructureWrapper::CreateStartFileDownLoadReqXML(TiXmlDocument& doc, unsigned version,
                                                        const VEXO_NET_DVR_FILEDOWNLOADREQ* requests, unsigned count) {
    return buildList(doc, version, MessageType::kStartFileDownLoad, Series{g_lpvexoXmlNode}, requests, count,
                     channelSpan<VEXO_NET_DVR_FILEDOWNLOADREQ>);
}

int CCAPStructureWrapper::CreateStopFileDownLoadReqXML(TiXmlDocument& doc, unsigned version, const int* handles,
                                                       unsigned count) {
    return handles && buildStop(doc, version, MessageType::kStopFileDownLoad, kAttributes, handles, count);
}

int CCAPStructureWrapper::CreateStartFindFileReqXML(TiXmlDocument& doc, unsigned version,
                                                    const VEXO_NET_DVR_FINDFILEREQ* requests, unsigned count) {
    return buildList(doc, version, MessageType::kStartFindFile, nodesOf(version), requests, count, fileSearch);
}

int CCAPStructureWrapper::XML2StartFindFileRes(TiXmlHandle& message, int (&ids)[VEXO_MAX_FIND_REQUESTS]) {
    return readIds(message, ids, std::size(ids));
}

int CCAPStructureWrapper::CreateStopFindFileReqXML(TiXmlDocument& doc, unsigned version, const int* ids,
                                                   unsigned count) {
    return buildStop(doc, version, MessageType::kStopFindFile, {g_lpvexoXmlChannel}, ids, count);
}

int CCAPStructureWrapper::CreateFindFile4MonthlyReqXML(TiXmlDocument& doc, unsigned version, int year, int month,
                                                       int day) {
    return buildRequest(doc, version, MessageType::kFindFile4Monthly,
                        {{g_lpvexoXmlYear, year}, {g_lpvexoXmlMonth, month}, {g_lpvexoXmlMonthDay, day}});
}

int CCAPStructureWrapper::CreateStartFindLogReqXML(TiXmlDocument& doc, unsigned version, int mode, int majorType,
                                                   int minorType, const VEXO_NET_DVR_TIME* begin,
                                                   const VEXO_NET_DVR_TIME* end, int smartOnly) {
    if (!begin || !end) {
        return 0;
    }
    Fields f = beginRequest(doc, version, MessageType::kStartFindLog,
                            {{g_lpvexoXmlMode, mode},
                             {g_lpvexoXmlMajor, majorType},
                             {g_lpvexoXmlMinor, minorType},
                             {g_lpvexoXmlSmart, smartOnly}});
    f.time(g_lpvexoXmlBeginTime, *forWriting(begin));
    f.time(g_lpvexoXmlEndTime, *forWriting(end));
    return 1;
}

int CCAPStructureWrapper::CreateGetLogContentReqXML(TiXmlDocument& doc, unsigned version, int firstEntry, int count) {
    return buildRequest(doc, version, MessageType::kGetLogContent,
                        {{g_lpvexoXmlStartNo, firstEntry}, {g_lpvexoXmlCount, count}});
}

int CCAPStructureWrapper::XML2GetLogContentRes(TiXmlHandle& message, VEXO_NET_DVR_LOGV2* entries, int* count,
                                               unsigned capacity, unsigned* filled) {
    if (!entries || !count) {
        return 0;
    }
    return readAnswer(message, kByPosition | kReadsAnyVersion, [&](Fields& f) {
        f.number(g_lpvexoXmlCount, *count);
        f.repeated(g_lpvexoXmlNode, entries, capacity, [&](Fields& node, VEXO_NET_DVR_LOGV2& entry) {
            logEntry(node, entry);
            if (filled) {
                ++*filled;
            }
        });
    });
}
