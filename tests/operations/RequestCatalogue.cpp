#include "RequestCatalogue.h"

#include <algorithm>
#include <string>

namespace catalogue {
namespace {

#define CALL(name, ...) #name, [](Arguments & a) -> int { return U7_NET_DVR_##name(a.user, ##__VA_ARGS__); }
#define OUT(Record) a.out<VEXO_NET_DVR_##Record>()
#define IN(Record, member, ...) \
    a.in(&VEXO_NET_DVR_##Record::member, decltype(VEXO_NET_DVR_##Record::member){__VA_ARGS__})
#define HOLDS(Record, condition)                           \
    [](Arguments& a) {                                     \
        const auto& r = a.record<VEXO_NET_DVR_##Record>(); \
        return condition;                                  \
    }

using namespace std::string_literals;

/// These output words, and no others.
auto words(std::vector<std::uint32_t> expected) {
    return [=](Arguments& a) mutable {
        expected.resize(a.words.size(), kUntouched);
        return std::equal(expected.begin(), expected.end(), a.words.begin());
    };
}

const std::uint8_t kBytes[] = {'a', 'b', 'c', 0xAB, 0x0C, 0xFF};
const VEXO_NET_DVR_IPV4 kAddresses{{}, {}, 1, "10.0.0.9", "255.0.0.0", "10.0.0.1", "", ""};

const VEXO_NET_DVR_OSDCFG_V2* overlay(Arguments& a) {
    struct Overlay {
        std::uint32_t size, channel, enable;
        std::uint16_t x, y;
        char text[40];
    };
    a.record<Overlay>() = {0, a.channel(), 1, 1, 2, "Loading bay, north door"};
    return &a.record<VEXO_NET_DVR_OSDCFG_V2>();
}

std::uint32_t* bufferSize(Arguments& a, std::uint32_t size) {
    a.words[0] = size;
    return a.word(0);
}

constexpr char kFoundCameras[] = "COUNT='3' ST='5'><ND A='7'/><ND A='8'/><ND A='9'/></PARAMETERS>";

// clang-format off
const std::vector<Row> kRows = {
    // Device control.
    {CALL(RebootDVR), 0x3006, 0, nullptr},
    {CALL(ShutDownDVR), 0x3007, 0, nullptr},
    {CALL(RestoreConfig), 0x3008, 0, nullptr},
    {CALL(SaveConfig), 0x3009, 0, nullptr},
    {CALL(StartDVRRecord, a.channel(), 4), 0x100C, 0, "CH='2' TYPE='4'/>"},
    {CALL(StopDVRRecord, a.channel()), 0x100D, 0, "CH='2'/>"},
    {CALL(EnableAlarm, 1), 0x3020, 1, "EN='1'/>"},
    {CALL(SetAlarmOut, 3, 1), 0x300D, 0, "CH='3' ST='1'/>"},
    {CALL(GetAlarmOut, OUT(ALARMOUTSTATUS)), 0x300C, 0, nullptr, "ST='2'/>",
     HOLDS(ALARMOUTSTATUS, r.byOutput[0] == 0 && r.byOutput[1] == 1)},
    {CALL(SetRtspConfig, 0, IN(RTSPCFG, wPort, 554), 1), 0x3011, 0, "PORT='554' Enable='0' ..."},
    {CALL(GetRtspConfig, 0, OUT(RTSPCFG), 1), 0x3010, 0, nullptr, "PORT='8554' Enable='1'/>",
     HOLDS(RTSPCFG, r.wPort == 8554 && r.byEnable == 1)},
    {CALL(SendMessage, 7, a.needed(kBytes), 3), 0x6000, 0, "CMD='7' C='YWJj' S='3'/>"},
    {CALL(SendRemoteControl, 7, kBytes, 3), 0x6001, 0, "Command='7' Parameter='YWJj' Size='3'/>"},
    {CALL(RecvRemoteControl, 7, nullptr, 0, &a.record<std::uint8_t>(), 8, &a.words[0]), 0x6002, 0, "Command='7'/>",
     "Parameter='eHl6' Size='3'/>", [](Arguments& a) { return &a.record<char>() == "xyz"s && a.words[0] == 3; }},

    // Status.
    {CALL(GetDVRWorkState, OUT(WORKSTATE)), 0x300A, 1, nullptr, "ST='2' AI='4'/>",
     HOLDS(WORKSTATE, r.dwDeviceState == 2 && r.byAlarmIn[2] == 1)},
    {CALL(GetDVRWorkState_V2, OUT(WORKSTATE_V2)), 0x3029, 1, nullptr, "ST='2' AO='2'/>",
     HOLDS(WORKSTATE_V2, r.dwDeviceState == 2 && r.byAlarmOut[1] == 1)},
    {CALL(GetDVRWorkState_V3, OUT(WORKSTATE_V3)), 0x302E, 1, nullptr, "ST='2' AO='2'/>",
     HOLDS(WORKSTATE_V3, r.dwDeviceState == 2 && r.byAlarmOut[1] == 1)},
    {CALL(GetDVRRecordStatus, a.word(0)), 0x301F, 0, nullptr, "A='5'/>", words({5})},
    {CALL(GetDVRRecordStatus_V2, a.word(0), a.word(1)), 0x3028, 0, nullptr, "A='5' B='-1'/>", words({5, 0xFFFFFFFF})},
    {CALL(FindFile4Monthly, 2024, 2, 29, &a.words[0]), 0x3025, 1, "YEAR='2024' MONTH='2' DAY='29'/>", "A='96'/>",
     words({96})},
    {CALL(GetUserInfo, OUT(USER_INFO)), 0x3013, 1, nullptr, "LR='4'/>", HOLDS(USER_INFO, r.byLocalRight[2] == 1)},
    {CALL(GetUserInfo_V2, OUT(USER_INFO_V2)), 0x302A, 1, nullptr, "N='eve'/>",
     HOLDS(USER_INFO_V2, r.szUserName == "eve"s)},
    {CALL(GetLoginUserInfo, a.signedWord(0), OUT(LOGINUSERINFO)), 0x301C, 1, nullptr,
     "TOTAL='40'><U N='eve' L='1' T='9' IP4='10.0.0.2' repeat='40'/></PARAMETERS>",
     HOLDS(LOGINUSERINFO, a.words[0] == 32 && (&r)[31].iLoginTime == 9 && (&r)[32].iLoginTime == 0)},
    {CALL(GetChannelBitrate, a.channel(), a.word(0), a.word(1)), 0x301D, 0, "CH='2'/>", "MBR='900'/>", words({900, 0})},
    {CALL(GetChannelBitrateEx, 35, a.word(0), a.word(3), 2), 0x301E, 0, "CH='35'/>", "MBR0-2='900' SBR1='70'/>",
     words({900, 900, kUntouched, 0, 70})},
    {CALL(GetChannelBitrate_V2, 35, -1, a.word(0), a.word(3), 2), 0x302B, 0, "CH0='35' CH1='-1'/>",
     "MBR0-2='900' SBR1='70'/>", words({900, 900, kUntouched, 0, 70})},

    // The picture.
    {CALL(SetVideoEffect, a.channel(), 0, 0, 1, 2), 0x300F, 0, "CH='2' PARAM='258'/>"},
    {CALL(SetVideoEffectV2, a.channel(), 0, 0, 5, 10), 0x300F, 0, "CH='2' PARAM='33023'/>"},
    {CALL(SetVideoEffectV3, a.channel(), 255, 256, 1, 2), 0x300F, 0, "CH='2' PARAM='-16776958'/>"},
    {CALL(SetVideoEffectV4, a.channel(), 300, 2, 3, 4), 0x3031, 0, "CH='2' B='300' C='2' S='3' H='4'/>"},
    {CALL(GetVideoEffect, a.channel(), a.word(0), a.word(1), a.word(2), a.word(3)), 0x300E, 0, "CH='2'/>",
     "VE='pack(255,128,1,0)'/>", words({255, 128, 1, 0})},
    {CALL(GetVideoEffectV2, a.channel(), a.word(0), a.word(1), a.word(2), a.word(3)), 0x300E, 0, "CH='2'/>",
     "VE='pack(255,128,13,12)'/>", words({10, 5, 1, 0})},
    {CALL(GetVideoEffectV3, a.channel(), a.word(0), a.word(1), a.word(2), a.word(3)), 0x300E, 0, "CH='2'/>",
     "VE='pack(4,3,2,1)'/>", words({4, 3, 2, 1})},
    {CALL(SetOSD, overlay(a)), 0x3021, 1, "CH='2' EN='1' LT='65538' C='Loading bay, north door'/>"},
    {CALL(SetBFRate, 35, 1, 512, 25), 0x3022, 1, "CH='35' TYPE='1' BR='512' FR='25'/>"},
    {CALL(SetBFRate_V2, 35, 6, 1, 512, 25), 0x3022, 1, "CH0='35' CH1='6' TYPE='1' BR='512' FR='25'/>"},
    {CALL(SensorIrisCal, a.channel()), 0x3034, 1, "Channel='2'/>"},
    {CALL(SensorIrisCalEx, a.channel(), &a.record<std::int32_t>()), 0x3041, 1, "Channel='2'/>", "IrisStop='14'/>",
     [](Arguments& a) { return a.record<std::int32_t>() == 14; }},
    {CALL(SensorBadPixelDetect, a.channel(), a.signedWord(0), a.signedWord(1)), 0x3035, 1, "Channel='2'/>",
     "StopThreshold='60' BadPixelNum='3'/>", words({3, 60})},
    {CALL(SetVGAMode, IN(VGAPARAM, wHeight, 768)), 0x3040, 1, "Width='0' Height='768' Freq='0' Res='0'/>"},
    {CALL(GetVGAMode, OUT(VGAPARAM)), 0x3039, 1, "/>", "Width='1024' Freq='60'/>",
     HOLDS(VGAPARAM, r.wWidth == 1024 && r.wFrequency == 60)},
    {CALL(GetVGAModeAbility, OUT(VGAPARAM), 8, a.word(0)), 0x3038, 1, "/>",
     "Count='12'><VGAMode Width='${number}' repeat='12'/></PARAMETERS>",
     HOLDS(VGAPARAM, a.words[0] == 8 && (&r)[7].wWidth == 8 && (&r)[8].wWidth == 0)},

    // Lists of protocols.
    {CALL(GetPTZProtocol, OUT(PTZCFG)), 0x2007, 1, nullptr, "TOTAL='1'><PTZ T='4' N='Dome'/></PARAMETERS>",
     HOLDS(PTZCFG, r.dwCount == 1 && r.struProtocol[0].szName == "Dome"s)},
    {CALL(GetPTZProtocol_Ex, kFirstChannel + 64, OUT(PTZCFG)), 0x200A, 1, "CH='64'/>",
     "TOTAL='1'><PTZ T='4' N='Dome'/></PARAMETERS>", HOLDS(PTZCFG, r.struProtocol[0].dwType == 4)},
    {CALL(Get3gDeviceSet, OUT(3GDEVICE_CFG)), 0x2009, 1, nullptr, "COUNT='1'><ND TYPE='4' NAME='Stick'/></PARAMETERS>",
     HOLDS(3GDEVICE_CFG, r.dwCount == 1 && r.struDevice[0].szName == "Stick"s)},
    {CALL(GetIPCProtoList, OUT(IPC_PROTO_LIST)), 0x3033, 1, "/>",
     "ProtocolNum='1'><Protocol1 Describe='RTSP'/></PARAMETERS>",
     HOLDS(IPC_PROTO_LIST, r.dwSize == 4624 && r.struProtocol[0].szDescribe == "RTSP"s)},
    {CALL(GetDDNServiceAbility, OUT(DDNSSERVICE_ABILITY)), 0x3037, 1, "/>",
     "Count='1'><Node Type='4' Name='Home'/></PARAMETERS>",
     HOLDS(DDNSSERVICE_ABILITY, r.dwCount == 1 && r.struProvider[0].szName == "Home"s)},
    {CALL(GetSupportManagerHostProtocol, OUT(NET_MANAGERHOST_PROTOCOL), 2), 0x3032, 1, "/>",
     "><MANAGERHOST A0='${number}' repeat='3'/></PARAMETERS>",
     HOLDS(NET_MANAGERHOST_PROTOCOL, (&r)[1].dwValue[0] == 2 && (&r)[2].dwValue[0] == 0), 2, 0},
    {CALL(GetSupportClientProtocol_V2, 4, a.out<char>(), bufferSize(a, 4)), 0x302F, 1, "A='4'/>", "A='Onvif' B='6'/>",
     [](Arguments& a) { return &a.record<char>() == "Onv"s && a.words[0] == 6; }, 6, -1},

    // The recorder's search for cameras.
    {CALL(StartSearchDeviceOnLAN, nullptr, 8000), 0x7002, 1, "IP='239.255.255.250' PORT='3702'/>", "/>"},
    {CALL(StartSearchDeviceOnLAN, "100.100.100.100.5", 1), 0x7002, 1, "IP='100.100.100.100' PORT='3702'/>", "/>"},
    {CALL(StartSearchDeviceOnWAN, "cameras.example.org", 80), 0x7003, 1, "IP='cameras.example.org' PORT='80'/>", "/>"},
    {CALL(GetSearchDeviceResultOnLAN, OUT(REARCH_DEVICE_INFO), 2, a.word(0)), 0x7005, 1, "/>", kFoundCameras,
     HOLDS(REARCH_DEVICE_INFO, a.words[0] == 3 && (&r)[1].dwValue1 == 8 && (&r)[2].dwValue1 == 0), 0, 2},
    {CALL(GetSearchDeviceResultOnWAN, OUT(REARCH_DEVICE_INFO), 3, a.word(0)), 0x7006, 1, "/>", kFoundCameras,
     HOLDS(REARCH_DEVICE_INFO, a.words[0] == 3 && (&r)[2].dwValue1 == 9), 0, 2},
    {CALL(ModifyDeviceIP, kBytes, &kAddresses), 0x7004, 1,
     "><MAC MAC='61:62:63:ab:0c:ff'/><ND MAC='00:00:00:00:00:00' DHCP='1' IP='10.0.0.9' MIP='255.0.0.0' ..."},

    // Matrix decoders.
    {CALL(MatrixStartDynamic, a.channel(), IN(PU_STREAM_CFG, struServer, 1, {}, {}, 0, 0, {})), 0x5000, 0,
     "Channel='2'><StreamMediaServer StreamMediaServerValid='1' ..."},
    {CALL(MatrixStopDynamic, a.channel()), 0x5001, 0, "Channel='2'/>"},
    {CALL(MatrixGetDecChanInfo, a.channel(), OUT(MATRIX_DEC_CHAN_INFO)), 0x5002, 0, "Channel='2'/>", "DecStatus='3'/>",
     HOLDS(MATRIX_DEC_CHAN_INFO, r.dwDecStatus == 3)},
    {CALL(MatrixGetLoopDecChanInfo, a.channel(), OUT(MATRIX_LOOP_DECINFO)), 0x5003, 0, "Channel='2'/>",
     "PoolTime='30'/>", HOLDS(MATRIX_LOOP_DECINFO, r.dwPoolTime == 30)},
    {CALL(MatrixGetLoopDecChanEnable, a.channel(), a.word(0)), 0x5004, 0, "Channel='2'/>", "A='1'/>", words({1})},
    {CALL(MatrixGetLoopDecEnable, a.word(0)), 0x5005, 0, nullptr, "A='6'/>", words({6})},
    {CALL(MatrixGetDecChanEnable, a.channel(), a.word(0)), 0x5006, 0, "Channel='2'/>", "/>", words({0})},
    {CALL(MatrixGetDecChanStatus, a.channel(), OUT(MATRIX_DEC_CHAN_STATUS)), 0x5007, 0, "Channel='2'/>",
     "IsLinked='1'/>", HOLDS(MATRIX_DEC_CHAN_STATUS, r.dwIsLinked == 1)},
    {CALL(MatrixGetVideoStandard, a.channel(), a.word(0)), 0x5008, 0, "Channel='2'/>", "A='2'/>", words({2})},
    {CALL(MatrixGetTranInfo, OUT(MATRIX_TRAN_CHAN_CONFIG)), 0x5009, 0, nullptr, "DualCh485='4'/>",
     HOLDS(MATRIX_TRAN_CHAN_CONFIG, r.byDualChannel485 == 4)},
    {CALL(MatrixGetRemotePlayStatus, a.channel(), OUT(MATRIX_DEC_REMOTE_PLAY_STATUS)), 0x500A, 0, "Channel='2'/>",
     "FileLen='800'/>", HOLDS(MATRIX_DEC_REMOTE_PLAY_STATUS, r.dwFileLength == 800)},
    {CALL(MatrixGetDisplayCfg, a.display(), OUT(VGA_DISP_CHAN_CFG)), 0x500B, 0, "Channel='2'/>", "WindowMode='9'/>",
     HOLDS(VGA_DISP_CHAN_CFG, r.dwWindowMode == 9)},
    {CALL(MatrixGetDeviceStatus, OUT(DECODER_WORK_STATUS)), 0x500D, 0, nullptr, "AudioInChanStatus='1'/>",
     HOLDS(DECODER_WORK_STATUS, r.byAudioIn == 1)},
    {CALL(MatrixGetDecChanCfg, a.channel(), OUT(MATRIX_DECCHAN_CONTROL)), 0x500E, 0, "Channel='2'/>",
     "DecChanScalStatus='1'/>", HOLDS(MATRIX_DECCHAN_CONTROL, r.byScaleStatus == 1)},
    {CALL(MatrixSetLoopDecChanInfo, a.channel(), IN(MATRIX_LOOP_DECINFO, dwPoolTime, 30)), 0x500F, 0,
     "Channel='2' PoolTime='30' ..."},
    {CALL(MatrixSetLoopDecChanEnable, a.channel(), 1), 0x5010, 0, "Channel='2' Enable='1'/>"},
    {CALL(MatrixSetDecChanEnable, a.channel(), 1), 0x5011, 0, "Channel='2' Enable='1'/>"},
    {CALL(MatrixSetVideoStandard, a.channel(), 1), 0x5012, 0, "Channel='2' VideoStandard='1'/>"},
    {CALL(MatrixSetTranInfo, IN(MATRIX_TRAN_CHAN_CONFIG, byDualChannel232, 4)), 0x5013, 0, "DualCh232='4' ..."},
    {CALL(MatrixSetRemotePlay, a.channel(), IN(MATRIX_DEC_REMOTE_PLAY, wPort, 8000)), 0x5014, 0,
     "DecChannel='2' Ipv4='' Port='8000' ..."},
    {CALL(MatrixSetRemotePlayControl, a.channel(), 3, 50, nullptr), 0x5015, 0,
     "DecChannel='2' Command='3' Parameter='50'/>"},
    {CALL(MatrixSetRemotePlayControl, a.channel(), 4, 0, &a.words[0]), 0x5015, 0,
     "DecChannel='2' Command='4' Parameter='0'/>", "A='75'/>", words({75})},
    {CALL(MatrixSetDisplayCfg, a.display(), IN(VGA_DISP_CHAN_CFG, byAudio, 1)), 0x5016, 0, "Channel='2' Audio='1' ..."},
    {CALL(MatrixSetDecChanCfg, a.channel(), IN(MATRIX_DECCHAN_CONTROL, byScaleStatus, 1)), 0x5017, 0,
     "Channel='2' DecChanScalStatus='1' ..."},
    {CALL(MatrixPassiveDecodeControl, a.channel(), IN(PASSIVEDECODE_CONTROL, dwCommand, 5)), 0x501A, 0,
     "Channel='2' Command='5' Parameter='0'/>"},
    {CALL(MatrixDiaplayControl, a.display(), 5, 6), 0x501B, 0, "Channel='2' Command='5' Parameter='6'/>"},
};
// clang-format on

}  // namespace

const std::vector<Row>& rows() {
    return kRows;
}

}  // namespace catalogue
