// The codec between the SDK's records and the XML messages of the recorder's protocol, for a C++ host that builds or
// reads those messages itself. The SDK's C functions need none of it.
//
// These rules hold throughout.
//
// - Every member is static, and the codec has no state: any thread may call any member on documents, elements,
//   handles and buffers that the caller owns. A `message` is a handle on a parsed document. Elements that a member
//   creates are owned by the document into which it links them.
// - The documents are those of the TinyXML that libTrellis is linked with, and a host links the same library: through
//   CMake it links Trellis::codec, through pkg-config it asks for trellis and tinyxml.
// - Builders and parsers return 1, or 0 for a null argument or an answer without the parts they need.
// - "VERSION" 1 writes every attribute in a fixed order and reads attributes by position; version 0 leaves out zeros
//   and reads by name. Some records have one encoding for both, or code only version 1.
// - A record writer adds nothing when `size` is not its record's size. A record reader fills no more than `size`
//   bytes and reports in `*filled` the bytes filled; most report 0 for a buffer that is not their record's size.
// - A record writer or reader given a null pointer writes nothing and leaves `*filled` as it was. The exception is
//   the two readers that never report a byte count, XML2AutoSwitchCfg and XML2NetDevConnectCfg: they read their one
//   value whether or not `filled` is null.
// - Documents carry passwords in the clear, so never log one.
#pragma once

#include <tinyxml.h>

#include "trellis/allocation.h"
#include "trellis/records.h"
#include "trellis/xml_names.hpp"

class TRELLIS_CXX_API CCAPStructureWrapper {
public:
    /// Adds a record's attributes and children to `parent`; adds nothing when size or version do not fit the record.
    typedef void RecordWriter(int version, TiXmlElement* parent, int channel, unsigned char* record, unsigned size);
    /// Fills a record from `element` and reports the bytes filled.
    typedef void RecordReader(int version, TiXmlElement* element, unsigned char* record, unsigned size,
                              unsigned* filled);

    CCAPStructureWrapper() = delete;

    // The envelope. A `message` is a handle on a parsed document.

    /// Returns MESSAGE, which the document owns.
    static TiXmlElement* CreateXMLHeaderReq(TiXmlDocument& doc, unsigned type, unsigned version);
    /// A request without PARAMETERS.
    static int CreateCommonReqXML(TiXmlDocument& doc, unsigned type, unsigned version);
    static TiXmlElement* XML2Parameter(TiXmlHandle& message);
    static TiXmlElement* XML2ParameterV2(TiXmlHandle& message);
    /// 65535 when the message does not say.
    static int XML2MessageType(TiXmlHandle& message);
    /// -1 when the message does not say.
    static int XML2ResultCode(TiXmlHandle& message);
    /// -1 when the message does not say.
    static int XML2Channel(TiXmlHandle& message);
    /// 0 when the message does not say.
    static int XML2Version(TiXmlHandle& message);
    /// The first attribute of PARAMETERS, whatever its name; `value` stays as it is when there is none.
    static int XML2CommonParamRes(TiXmlHandle& message, int& value);

    // Configuration. For the array types the channel is a channel mask.

    static int CreateGetConfigReqXML(TiXmlDocument& doc, unsigned version, unsigned type, unsigned channel);
    /// An unknown type or a record of the wrong size gives 1 and an empty PARAMETERS.
    static int CreateSetConfigReqXML(TiXmlDocument& doc, unsigned version, unsigned type, unsigned channel,
                                     unsigned char* record, unsigned size);
    /// Reads the record that the answer's own type and version name.
    static int XML2GetConfigRes(TiXmlHandle& message, void* record, unsigned size, unsigned* filled);

    // The writer and reader of each record of trellis/commands.def, whose rows name them and their records; the two
    // above choose them by the message type. Where a record is sent for several channels at once, the buffer holds
    // one record for each set bit of the mask, in channel order.

#define U7_RECORD(NAME, get, getType, set, setType, Record, Writer, Reader, ...) \
    static RecordWriter Writer;                                                  \
    static RecordReader Reader;
#define U7_RECORD_GET(NAME, get, getType, Record, Reader, ...) static RecordReader Reader;
#define U7_LIST U7_RECORD
#define U7_LIST_GET U7_RECORD_GET
#define U7_ARRAY(NAME, get, getType, set, setType, Record, maskBits, Writer, Reader, ...) \
    static RecordWriter Writer;                                                           \
    static RecordReader Reader;
#include "trellis/commands.def"

    // The version-1 form of a typed record, without its channel.

    static void PicConfig2XMLV2(TiXmlElement* parent, unsigned version, VEXO_NET_DVR_PICCFG* record);
    static void PicConfigV2XMLV2(TiXmlElement* parent, unsigned version, VEXO_NET_DVR_PICCFG_V2* record);
    static void ShowStringConfig2XMLV2(TiXmlElement* parent, unsigned version, VEXO_NET_DVR_SHOWSTRING* record);
    static void EncConfig2XMLV2(TiXmlElement* parent, unsigned version, VEXO_NET_DVR_COMPRESSIONCFG* record);
    static void EvtEncConfig2XMLV2(TiXmlElement* parent, unsigned version, VEXO_NET_DVR_COMPRESSION_INFO* record);
    static void RecConfig2XMLV2(TiXmlElement* parent, unsigned version, VEXO_NET_DVR_RECORD* record);
    static void DecConfig2XMLV2(TiXmlElement* parent, unsigned version, VEXO_NET_DVR_DECODERCFG* record);
    static void AIConfig2XMLV2(TiXmlElement* parent, unsigned version, VEXO_NET_DVR_ALARMINCFG* record);
    static void AIConfigV22XMLV2(TiXmlElement* parent, unsigned version, VEXO_NET_DVR_ALARMINCFG_V2* record);
    static void AOConfig2XMLV2(TiXmlElement* parent, unsigned version, VEXO_NET_DVR_ALARMOUTCFG* record);

    // Device abilities. Each fills as many whole records as `size` holds, so none in a buffer that is too small.

    static void XML2MatrixAbility(TiXmlElement* parameters, unsigned version, unsigned char* record, int size);
    static void XML2EncAbility(TiXmlElement* parameters, unsigned version, unsigned char* record, int size);
    static void XML2EncAbilityV2(TiXmlElement* parameters, unsigned version, unsigned char* record, int size);
    static void XML2EncAbilitys(TiXmlElement* parameters, unsigned version, unsigned char* record, int size);
    static void XML2DeviceSupportAbility(TiXmlElement* parameters, unsigned version, unsigned char* record, int size);

    // Request builders. Each fills an empty document and returns 1, or 0 when a pointer that it needs is null or an
    // array that it needs is empty. The version is only written into the envelope, except where a comment says more.

    /// Version 1 prints the six MAC bytes in hexadecimal, version 0 as characters; other versions carry nothing.
    static int CreateLoginReqXML(TiXmlDocument& doc, unsigned version, const char* user, const char* password,
                                 int playThreadDisabled, const unsigned char* mac);
    static int CreateStartStreamReqXML(TiXmlDocument& doc, unsigned version, const VEXO_NET_DVR_STREAMREQ* requests,
                                       unsigned count);
    static int CreateStopStreamReqXML(TiXmlDocument& doc, unsigned version, const int* ids, unsigned count);
    static int CreateMakeIFrameReqXML(TiXmlDocument& doc, unsigned version, int streamType, int channel);
    /// Version 0 numbers the children and version 1 does not; other versions carry none.
    static int CreateStartPlayBackReqXML(TiXmlDocument& doc, unsigned version, const VEXO_NET_DVR_PLAYBACKREQ* requests,
                                         unsigned count);
    /// Only version 1 carries the requests.
    static int CreateStartPlayBack_V2ReqXML(TiXmlDocument& doc, unsigned version,
                                            const VEXO_NET_DVR_PLAYBACKREQ_V3* requests, unsigned count);
    /// Version 1 puts the handles into a child of their own; other versions than 0 and 1 carry no handles.
    static int CreateControlPlayBackReqXML(TiXmlDocument& doc, unsigned version, const int* handles, unsigned count,
                                           const PLAYBACKCONTROL* control);
    static int CreateControlPlayBack_V2ReqXML(TiXmlDocument& doc, unsigned version, int handle,
                                              const PLAYBACKCONTROL* control);
    static int CreateStopPlayBackReqXML(TiXmlDocument& doc, unsigned version, const int* handles, unsigned count);
    static int CreateStopPlayBack_V2ReqXML(TiXmlDocument& doc, unsigned version, int handle);
    static int CreateStartFileDownLoadReqXML(TiXmlDocument& doc, unsigned version,
                                             const VEXO_NET_DVR_FILEDOWNLOADREQ* requests, unsigned count);
    static int CreateStopFileDownLoadReqXML(TiXmlDocument& doc, unsigned version, const int* handles, unsigned count);
    /// Version 0 numbers the children and version 1 does not; other versions carry none.
    static int CreateStartFindFileReqXML(TiXmlDocument& doc, unsigned version, const VEXO_NET_DVR_FINDFILEREQ* requests,
                                         unsigned count);
    static int CreateStopFindFileReqXML(TiXmlDocument& doc, unsigned version, const int* ids, unsigned count);
    static int CreateFindFile4MonthlyReqXML(TiXmlDocument& doc, unsigned version, int year, int month, int day);
    static int CreateStartFindLogReqXML(TiXmlDocument& doc, unsigned version, int mode, int majorType, int minorType,
                                        const VEXO_NET_DVR_TIME* begin, const VEXO_NET_DVR_TIME* end, int smartOnly);
    static int CreateGetLogContentReqXML(TiXmlDocument& doc, unsigned version, int firstEntry, int count);

    static int CreatePTZControlReqXML(TiXmlDocument& doc, unsigned version, int channel, int command, int stop,
                                      int speed);
    static int CreatePTZTransReqXML(TiXmlDocument& doc, unsigned version, int channel, const void* data, int length);
    static int CreatePTZPresetReqXML(TiXmlDocument& doc, unsigned version, int channel, int command, int preset);
    /// p1 and p2 are bytes and p3 has 16 bits: the three travel as one integer.
    static int CreatePTZCruiseReqXML(TiXmlDocument& doc, unsigned version, int channel, int command, unsigned p1,
                                     unsigned p2, unsigned p3);
    static int CreatePTZTrackReqXML(TiXmlDocument& doc, unsigned version, int channel, int command);
    static int CreatePTZ3DReqXML(TiXmlDocument& doc, unsigned version, int channel, unsigned x, unsigned y,
                                 unsigned scale);
    static int CreatePTZProtocolV2ReqXML(TiXmlDocument& doc, unsigned version, int channel);
    static int CreateCruiseArrayReqXML(TiXmlDocument& doc, unsigned version, int channel, int cruise);

    static int CreateSetOsdReqXML(TiXmlDocument& doc, unsigned version, const VEXO_NET_DVR_OSDCFG_V2* osd);
    static int CreateSetBFRateReqXML(TiXmlDocument& doc, unsigned version, int channel, int streamType, int bitRate,
                                     int frameRate);
    static int CreateSetBFRateV2ReqXML(TiXmlDocument& doc, unsigned version, int channels0, int channels1,
                                       int streamType, int bitRate, int frameRate);
    /// Also returns 0 when every entry is unused.
    static int CreateEnableAudioReqXML(TiXmlDocument& doc, unsigned version,
                                       const ENABLE_AUDIO_PARAM (&entries)[VEXO_ENABLE_AUDIO_ENTRIES]);
    static int CreateGetVideoEffectReqXML(TiXmlDocument& doc, unsigned version, int channel);
    static int CreateGetVideoEffectV2ReqXML(TiXmlDocument& doc, unsigned version, int channel);
    static int CreateSetVideoEffectReqXML(TiXmlDocument& doc, unsigned version, int channel, int packedColor);
    static int CreateSetVideoEffectV2ReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                            const VEXO_NET_DVR_COLOR_V2* color);
    static int CreateCaptureJpegReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                       const VEXO_NET_DVR_JPEGPARA* jpeg);
    static int CreateSensorIrisCalReqXML(TiXmlDocument& doc, unsigned version, unsigned channel);
    static int CreateSensorIrisCalExReqXML(TiXmlDocument& doc, unsigned version, unsigned channel);
    static int CreateSensorBadPixelDetectReqXML(TiXmlDocument& doc, unsigned version, unsigned channel);
    static int CreateSetVGAModeReqXML(TiXmlDocument& doc, unsigned version, const VEXO_NET_DVR_VGAPARAM* mode);
    static int CreateGetVGAModeReqXML(TiXmlDocument& doc, unsigned version);
    static int CreateGetVGAModeAbilityReqXML(TiXmlDocument& doc, unsigned version);

    /// What `content` holds depends on the ability. The encoding abilities of one channel need a 4-byte channel number
    /// that lies 0 to 63 above `firstChannel`, and return 0 without one; the others go out without unfitting content.
    static int CreateGetDeviceAbilityReqXML(TiXmlDocument& doc, unsigned version, int abilityType, const void* content,
                                            int size, int firstChannel);
    static int CreateManagerHostProtocolArrayReqXML(TiXmlDocument& doc, unsigned version);
    static int CreateDDNSServiceAbilityReqXML(TiXmlDocument& doc, unsigned version);
    static int CreateGetIPCProtocolListReqXML(TiXmlDocument& doc, unsigned version);
    static int CreateNetProcolReqXML(TiXmlDocument& doc, unsigned version, int kind);
    static int CreateStartFormatReqXML(TiXmlDocument& doc, unsigned version, int disk);
    static int CreateStartRecordReqXML(TiXmlDocument& doc, unsigned version, int channel, int recordType);
    static int CreateStopRecordReqXML(TiXmlDocument& doc, unsigned version, int channel);
    static int CreateSetAlarmOutReqXML(TiXmlDocument& doc, unsigned version, int output, int state);
    /// The type is always that of the alarm switch, 0x3020, whatever `type` says.
    static int CreateEnableAlarmReqXML(TiXmlDocument& doc, unsigned type, unsigned version, int enable);
    /// A null record gives an empty request.
    static int CreateSetRTSPReqXML(TiXmlDocument& doc, unsigned version, const VEXO_NET_DVR_RTSPCFG* rtsp);
    static int CreateGetChannelBitRateReqXML(TiXmlDocument& doc, unsigned version, int channel);
    static int CreateGetChannelsBitRateReqXML(TiXmlDocument& doc, unsigned version, int channels);
    static int CreateGetChannelsBitRateV2ReqXML(TiXmlDocument& doc, unsigned version, int channels0, int channels1);
    static int CreateRecordStatusReqXML(TiXmlDocument& doc, unsigned version);
    static int CreateRecordStatusV2ReqXML(TiXmlDocument& doc, unsigned version);

    static int CreateSendMessageReqXML(TiXmlDocument& doc, unsigned version, unsigned command, const void* data,
                                       unsigned length);
    static int CreateSendRemoteControlReqXML(TiXmlDocument& doc, unsigned version, unsigned command, const void* data,
                                             unsigned length);
    static int CreateRecvRemoteControlReqXML(TiXmlDocument& doc, unsigned version, unsigned command, const void* data,
                                             unsigned length);
    static int CreateStartSerialReqXML(TiXmlDocument& doc, unsigned version, int serialType);
    static int CreateSendSerialDataReqXML(TiXmlDocument& doc, unsigned version, int channel, const void* data,
                                          unsigned length);
    static int CreateSend2232PortReqXML(TiXmlDocument& doc, unsigned version, const void* data, unsigned length);
    static int CreateSend2SerialPortReqXML(TiXmlDocument& doc, unsigned version, int serialType, int port,
                                           const void* data, unsigned length);

    // Answer parsers. Each returns 1 once it has read the answer, however little that held, and 0 for an answer
    // without PARAMETERS. An output whose value is absent keeps what it held, unless a comment gives a default.
    // A null output gives 0, except where a comment says "lenient": then it gives 1, and nothing is read.

    /// The two texts receive up to VEXO_IPV4_LEN bytes each and `mac` six.
    static int XML2LoginRes(TiXmlHandle& message, int& serverVersion, unsigned short& port,
                            VEXO_NET_DVR_DEVICECFG* device, char* text1, char* text2, unsigned char* mac,
                            unsigned& value, int& serverVersionDate, int& playBackVersion);
    static int XML2StartStreamRes(TiXmlHandle& message, int (&ids)[VEXO_MAX_STREAM_REQUESTS]);
    static int XML2StartFindFileRes(TiXmlHandle& message, int (&ids)[VEXO_MAX_FIND_REQUESTS]);
    static int XML2StartPlayBackRes(TiXmlHandle& message, int* ids, unsigned count);
    /// Also returns 0 without a handle.
    static int XML2StartPlayBack_V2Res(TiXmlHandle& message, int* handle);
    /// Also returns 0 for a count of 0.
    static int XML2ControlPlayBackRes(TiXmlHandle& message, int* values, unsigned count);
    /// `count` is the device's figure; no more than `capacity` entries are filled, and `filled` is raised for each.
    static int XML2GetLogContentRes(TiXmlHandle& message, VEXO_NET_DVR_LOGV2* entries, int* count, unsigned capacity,
                                    unsigned* filled = nullptr);
    /// Zeroes the record first.
    static int XML2GetCruiseArrayRes(TiXmlHandle& message, VEXO_NET_DVR_CRUISE_RET* cruise);
    /// Zeroes the record first.
    static int XML2GetPTZProtocolArrayRes(TiXmlHandle& message, VEXO_NET_DVR_PTZCFG* list);

    /// Lenient, as are the two later forms.
    static int XML2GetWorkStatusRes(TiXmlHandle& message, VEXO_NET_DVR_WORKSTATE* state);
    static int XML2GetWorkStatusV2Res(TiXmlHandle& message, VEXO_NET_DVR_WORKSTATE_V2* state);
    static int XML2GetWorkStatusV3Res(TiXmlHandle& message, VEXO_NET_DVR_WORKSTATE_V3* state);
    /// Lenient.
    static int XML2GetAlarmOutStatusRes(TiXmlHandle& message, VEXO_NET_DVR_ALARMOUTSTATUS* status);
    static int XML2GetFormatStatusRes(TiXmlHandle& message, int* disk, int* progress, int* state);
    static int XML2GetChannelBitRateRes(TiXmlHandle& message, int& mainRate, int& subRate);
    static int XML2GetChannelsBitRateRes(TiXmlHandle& message, int (&mainRates)[VEXO_MAX_CHANNELS],
                                         int (&subRates)[VEXO_MAX_CHANNELS]);
    static int XML2GetChannelsBitRateV2Res(TiXmlHandle& message, int (&mainRates)[VEXO_MAX_CHANNELS_V2],
                                           int (&subRates)[VEXO_MAX_CHANNELS_V2]);
    static int XML2GetRecordStatusRes(TiXmlHandle& message, unsigned* status);
    static int XML2GetRecordStatusV2Res(TiXmlHandle& message, unsigned* status1, unsigned* status2);
    /// `users` has room for VEXO_MAX_LOGIN_USERS. The caller's count stands in when the answer gives none.
    static int XML2GetLoginUserInfoRes(TiXmlHandle& message, int* count, VEXO_NET_DVR_LOGINUSERINFO* users);
    /// Zeroes the record first, as does the later form.
    static int XML2GetUserInfoRes(TiXmlHandle& message, VEXO_NET_DVR_USER_INFO* user);
    static int XML2GetUserInfoV2Res(TiXmlHandle& message, VEXO_NET_DVR_USER_INFO_V2* user);

    /// The answer's own ability type chooses the reader; nothing is read into a buffer too small for its record.
    static int XML2GetDeviceAbilityRes(TiXmlHandle& message, void* buffer, int size);
    static int XML2Get3GDeviceArrayRes(TiXmlHandle& message, VEXO_NET_DVR_3GDEVICE_CFG* list);
    /// Lenient. `protocol` has room for `capacity` bytes, the terminating zero among them.
    static int XML2GetNetProtocolRes(TiXmlHandle& message, char* protocol, int* value, unsigned capacity);
    /// Lenient. Absent values are 0.
    static int XML2GetIPCProtocolListRes(TiXmlHandle& message, VEXO_NET_DVR_IPC_PROTO_LIST* list);
    /// Lenient, also for a capacity of 0. `count` is the number of entries filled.
    static int XML2GetManagerHostProtocolArrayRes(TiXmlHandle& message, VEXO_NET_DVR_NET_MANAGERHOST_PROTOCOL* entries,
                                                  unsigned capacity, unsigned* count);
    /// Lenient.
    static int XML2DDNSAbilityRes(TiXmlHandle& message, VEXO_NET_DVR_DDNSSERVICE_ABILITY* ability);
    static int XML2RTSPCfgRes(TiXmlHandle& message, VEXO_NET_DVR_RTSPCFG* rtsp);

    /// Lenient.
    static int XML2GetVideoEffectRes(TiXmlHandle& message, VEXO_NET_DVR_COLOR* color);
    static int XML2GetVideoEffectV2Res(TiXmlHandle& message, VEXO_NET_DVR_COLOR_V2* color);
    /// Lenient; absent values are 0. So are the next two.
    static int XML2SensorIrisCalExRes(TiXmlHandle& message, int* irisStop);
    static int XML2SensorBadPixelDetectRes(TiXmlHandle& message, int* badPixels, int* stopThreshold);
    static int XML2GetVGAModeRes(TiXmlHandle& message, VEXO_NET_DVR_VGAPARAM* mode);
    /// Lenient, also for a capacity of 0. `count` is the device's figure, cut to the capacity.
    static int XML2GetVGAModeAbilityRes(TiXmlHandle& message, VEXO_NET_DVR_VGAPARAM* modes, unsigned capacity,
                                        unsigned* count);

    /// The caller gives `payload` back with vexo_free (trellis/allocation.h); `size` never exceeds what it holds.
    /// Returns 0 without a sound payload.
    static int XML2SendMessageRes(TiXmlHandle& message, unsigned* command, unsigned char** payload, unsigned* size);
    /// A payload announced as larger than the buffer zeroes it and gives a size of 0. Returns 0 without a sound
    /// payload.
    static int XML2RecvRemoteControlRes(TiXmlHandle& message, void* buffer, unsigned capacity, unsigned* size);

    // Matrix decoders. Channels count from 0. The parsers store 0 for an absent number and leave alone an absent text,
    // entry or block; an absent handle or status is -1.

    /// Any of the get requests; the channel is sent only with those that concern one.
    static int CreateMatrixCommonReqXML(TiXmlDocument& doc, unsigned version, unsigned type, int channel);
    static int CreateStartMatrixDynamicReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                              const VEXO_NET_DVR_PU_STREAM_CFG* source);
    static int CreateStopMatrixDynamicReqXML(TiXmlDocument& doc, unsigned version, int channel);
    static int CreateSetMatrixLoopDecChannelInfoReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                       const VEXO_NET_DVR_MATRIX_LOOP_DECINFO* loop);
    /// `type` chooses between the channel's loop decoding and the channel itself.
    static int CreateSetMatrixDecChannelEnableReqXML(TiXmlDocument& doc, unsigned version, unsigned type, int channel,
                                                     int enable);
    static int CreateSetMatrixVideoStandardReqXML(TiXmlDocument& doc, unsigned version, int channel, int standard);
    static int CreateSetMatrixTransChannelConfigReqXML(TiXmlDocument& doc, unsigned version,
                                                       const VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG* config);
    static int CreateSetMatrixPlayBackReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                             const VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY* play);
    static int CreateControlMatrixPlayBackReqXML(TiXmlDocument& doc, unsigned version, int channel, int command,
                                                 int parameter);
    static int CreateSetMatrixDisplayConfigReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                  const VEXO_NET_DVR_VGA_DISP_CHAN_CFG* display);
    static int CreateSetMatrixDecChannelControlReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                      const VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL* control);
    static int CreateStartMatrixPassiveDecodeReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                    const VEXO_NET_DVR_MATRIX_PASSIVEMODE* mode);
    static int CreateStopMatrixPassiveDecodeReqXML(TiXmlDocument& doc, unsigned version, int channel);
    static int CreateControlMatrixPassiveDecodeReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                      const VEXO_NET_DVR_PASSIVEDECODE_CONTROL* control);
    static int CreateControlMatrixDisplayReqXML(TiXmlDocument& doc, unsigned version, int channel, int command,
                                                int parameter);
    static int CreateUpLoadMatrixLogoReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                            const VEXO_NET_DVR_DISP_LOGOCFG* logo);
    static int CreateSwitchMatrixLogoReqXML(TiXmlDocument& doc, unsigned version, int channel, int on);
    static int CreateMatrixPassiveDecodeStatusReqXML(TiXmlDocument& doc, unsigned version, int channel);
    static int CreateStartPassiveDataReqXML(TiXmlDocument& doc, unsigned version,
                                            const VEXO_NET_DVR_MATRIX_PASSIVEMODE* mode);
    static int CreateStopPassiveDataReqXML(TiXmlDocument& doc, unsigned version, int handle);

    static int XML2GetMatrixDecChannelInfoRes(TiXmlHandle& message, VEXO_NET_DVR_MATRIX_DEC_CHAN_INFO* info);
    static int XML2GetMatrixLoopDecChannelInfoRes(TiXmlHandle& message, VEXO_NET_DVR_MATRIX_LOOP_DECINFO* loop);
    static int XML2GetMatrixDecChannelStatusRes(TiXmlHandle& message, VEXO_NET_DVR_MATRIX_DEC_CHAN_STATUS* status);
    static int XML2GetMatrixTarnChannelInfoRes(TiXmlHandle& message, VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG* config);
    static int XML2GetMatrixPlayBackStatusRes(TiXmlHandle& message, VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY_STATUS* status);
    static int XML2GetMatrixDispChannelConfigRes(TiXmlHandle& message, VEXO_NET_DVR_VGA_DISP_CHAN_CFG* display);
    static int XML2GetMatrixWorkStatusRes(TiXmlHandle& message, VEXO_NET_DVR_DECODER_WORK_STATUS* status);
    static int XML2GetMatrixDecChannelControlRes(TiXmlHandle& message, VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL* control);
    static int XML2GetPassiveDecodeStatusRes(TiXmlHandle& message, int* status);
    static int XML2StartMatrixPassiveDecodeRes(TiXmlHandle& message, int* handle);
    static int XML2StartPassiveDataRes(TiXmlHandle& message, int* handle);

    // Cameras and device identity. A MAC address is six bytes.

    static int CreateSearchIPCOnLanReqXML(TiXmlDocument& doc, unsigned version, const char* ip, unsigned short port);
    static int CreateSearchIPCOnWanReqXML(TiXmlDocument& doc, unsigned version, const char* ip, unsigned short port);
    static int CreateQueryIPCOnLanReqXML(TiXmlDocument& doc, unsigned version);
    static int CreateQueryIPCOnWanReqXML(TiXmlDocument& doc, unsigned version);
    static int CreateRemoteModifyIPCReqXML(TiXmlDocument& doc, unsigned version, const unsigned char* mac,
                                           const VEXO_NET_DVR_IPV4* settings);
    /// `count` is the device's figure, which may exceed the capacity; it is 0 for an answer without PARAMETERS.
    static int XML2RearchResultRes(TiXmlHandle& message, VEXO_NET_DVR_REARCH_DEVICE_INFO* cameras, unsigned capacity,
                                   unsigned* count, int* status);
    static int CreateGetMacAddrReqXML(TiXmlDocument& doc, unsigned version);
    static int CreateSetMacAddrReqXML(TiXmlDocument& doc, unsigned version, const unsigned char* mac);
    /// Also returns 0 without an address.
    static int XML2GetMacAddrRes(TiXmlHandle& message, unsigned char* mac);

    // LAN discovery. Cameras speak one of two forms: values in attributes, or (V2) as element texts. The parsers also
    // return 0 for an answer whose result code is absent or not 0.

    static int CreateDiscoveryReqXML(TiXmlDocument& doc, unsigned version);
    static int CreateModifyIPCReqXML(TiXmlDocument& doc, unsigned version, const VEXO_NET_DVR_DISCOVERYCFG* camera);
    static int CreateModifyIPCV2ReqXML(TiXmlDocument& doc, unsigned version, const VEXO_NET_DVR_DISCOVERYCFG* camera);
    static int XML2DiscoveryConfigRes(TiXmlHandle& message, VEXO_NET_DVR_DISCOVERYCFG* camera);
    static int XML2DiscoveryConfigV2Res(TiXmlHandle& message, VEXO_NET_DVR_DISCOVERYCFG* camera);

    // Documents that stand alone: cameras without an envelope, a device's registration and an alarm.

    static int CreateIPCXML(TiXmlDocument& doc, const VEXO_NET_DVR_DISCOVERYCFG* camera);
    /// Null entries are counted but not written.
    static int CreateIPCsXML(TiXmlDocument& doc, const VEXO_NET_DVR_DISCOVERYCFG* const* cameras, unsigned count);
    static int XML2IPC(TiXmlHandle& message, VEXO_NET_DVR_DISCOVERYCFG* camera);
    static int CreateRegisterReqXML(TiXmlDocument& doc, unsigned version, unsigned type,
                                    const PASSIVE_EVENT_CONTENT* device);
    /// Any pointer may be null. The size of `alarm` tells VEXO_NET_DVR_ALARM_EVENT from its later form.
    static int CreateAlarmXML(TiXmlDocument& doc, int type, const VEXO_NET_DVR_ALARM_SOURCE* alarmer, const void* alarm,
                              unsigned alarmSize, const char* jpegName);
};
