// The codec between the SDK's records and the XML messages of the CAP protocol.
//
// It has no state: any thread may call any function on documents, handles and buffers that the caller owns. Builders
// and parsers return 1, or 0 for a null argument or an answer without the parts they need. No reader writes beyond the
// buffer it is given. Documents carry passwords in the clear, so never log one.
#pragma once

#include "trellis/records.h"

class TiXmlDocument;
class TiXmlElement;
class TiXmlHandle;

namespace codec {

/// The values of "VERSION".
constexpr int kNamedVersion = 0;
constexpr int kPositionalVersion = 1;

/// The channel of a device-wide record.
constexpr int kNoChannel = -1;

/// What XML2MessageType and XML2ResultCode give for a message that does not say.
constexpr int kNoMessageType = 65535;
constexpr int kNoResultCode = -1;

/// Adds a record's attributes and children to `parent`; adds nothing when size or version do not fit the record.
using RecordWriter = void(int version, TiXmlElement* parent, int channel, unsigned char* record, unsigned size);
/// Fills a record from `element` and reports the bytes filled.
using RecordReader = void(int version, TiXmlElement* element, unsigned char* record, unsigned size, unsigned* filled);

}  // namespace codec

class CCAPStructureWrapper {
public:
    CCAPStructureWrapper() = delete;

    // The envelope. A `message` is a handle on a parsed document.

    /// Returns MESSAGE, which the document owns.
    static TiXmlElement* CreateXMLHeaderReq(TiXmlDocument& doc, unsigned type, unsigned version);
    /// A request without PARAMETERS.
    static int CreateCommonReqXML(TiXmlDocument& doc, unsigned type, unsigned version);
    static TiXmlElement* XML2Parameter(TiXmlHandle& message);
    static TiXmlElement* XML2ParameterV2(TiXmlHandle& message);
    static int XML2MessageType(TiXmlHandle& message);
    static int XML2ResultCode(TiXmlHandle& message);
    static int XML2Channel(TiXmlHandle& message);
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

#define RECORD(set, get, Record, Writer, Reader) \
    static codec::RecordWriter Writer;           \
    static codec::RecordReader Reader;
#define GET_ONLY(get, Record, Reader) static codec::RecordReader Reader;
#define LIST RECORD
#define GET_ONLY_LIST GET_ONLY
#define ARRAY(set, get, Record, Writer, Reader, ...) RECORD(set, get, Record, Writer, Reader)
#include "codec/ConfigRecords.def"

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

    // Requests.

    // Answers.

    // Matrix decoders.

    // IP-camera search and discovery.
};
