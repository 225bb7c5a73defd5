// The exported functions. Each checks its arguments in a fixed order and forwards to a manager.
#include "clipvault/clipvault.h"

#include <algorithm>
#include <cstring>

#include "FileManager.h"
#include "Gate.h"

using namespace vexo_clipvault;

static_assert(sizeof(tagRecPartitionInfo) == 56 && offsetof(tagRecPartitionInfo, recordSpace) == 36);
static_assert(sizeof(tagRecFileInfo) == 144);

namespace {

constexpr unsigned kMaxDaysInMask = 31;
constexpr unsigned long kMaxSkipCount = 3;
constexpr int kFollowMode = 1;
/// More than the table has; it answers for the others itself.
constexpr int kAdmittedQueryHandles = 128;
constexpr std::size_t kShortestAviName = 4;

bool is_channel_or_all(int channel) {
    return channel == CLVT_ALL_CHANNELS || is_channel(channel);
}

bool is_record_type(int type) {
    return type >= 1 && type <= CLVT_ALL_RECORD_TYPES;
}

bool is_within_one_day(long begin, long end) {
    return begin <= end && day_start(begin) == day_start(end) && end - begin <= kDay;
}

/// Nothing is recorded beyond what 32 bits can hold, and sums of such times cannot overflow.
Seconds bounded(long time) {
    return std::clamp<Seconds>(time, INT32_MIN, UINT32_MAX);
}

bool is_text(const char* text) {
    return text && *text;
}

bool is_frame(const void* header, int headerLength, const char* data, int dataLength) {
    return header && headerLength == kFrameHeaderSize && data && dataLength >= 0 && dataLength <= CLVT_MAX_FRAME_DATA;
}

/// The header may lie anywhere in the caller's receive buffer, aligned or not.
Frame make_frame(const void* header, const char* data, int dataLength) {
    Frame frame{{}, std::string_view(data, dataLength)};
    std::memcpy(&frame.header, header, sizeof frame.header);
    return frame;
}

int start_saving(int* save, const char* path, bool byName, Where where = Where::here()) {
    return Gate(where)
        .Argument(save && is_text(path), where)
        .OpenHandle(
            save, [&](int& slot) { return library().SaveAsMan().StartRec(slot, path, byName); }, where);
}

}  // namespace

int VEXO_AviFile_Init(int) {
    if (library().IsInited()) {
        return logged(CLVT_ERR_STARTED);
    }
    library().Initialize();
    return CLVT_OK;
}

int VEXO_AviFile_UnInit(int) {
    return Gate().Forward([] {
        library().Destroy();
        return CLVT_OK;
    });
}

int VEXO_AviFile_AddRecPartition(tagRecPartitionInfo* info) {
    return Gate().Argument(info).Forward([&] { return library().StorageMan().AddRecPartition(*info); });
}

int VEXO_AviFile_DelRecPartition(const char* mountPath) {
    return Gate().Argument(mountPath).Forward([&] { return library().StorageMan().DelRecPartition(mountPath); });
}

int VEXO_AviFile_GetRecUsedSpace(const char* mountPath, unsigned long long* used) {
    return Gate().Argument(mountPath && used).Forward([&] {
        return library().StorageMan().GetRecUsedSpace(mountPath, *used);
    });
}

int VEXO_AviFile_SetDiskGroupFullCallback(HdFullCBF callback, unsigned int) {
    return Gate().Forward([&] {
        library().StorageMan().SetHdFullCBF(callback);
        return CLVT_OK;
    });
}

int VEXO_AviFile_CreateDevHandle(int* device, const char* idName) {
    return Gate().Argument(device && is_text(idName)).Forward([&] {
        return library().RecDevMan().CreateDev(*device, idName);
    });
}

int VEXO_AviFile_ReleaseDevHandle(int device) {
    return Gate().Check(device >= 0 && device <= CRecDevMngr::kMaxDevices, CLVT_ERR_HANDLE).Attempt([&] {
        return library().RecDevMan().DestroyDev(device);
    });
}

int VEXO_AviFile_RecStart(int channel, int recordType, int device) {
    if (!library().IsInited()) {
        return CLVT_ERR_NOT_INITED;  // alone among the functions, without a line in the log
    }
    return Gate().Argument(is_channel(channel) && is_record_type(recordType)).Device(device).Forward([&] {
        return library().RecDevMan().StartRec(device, channel, trans_to_rectype_mask(recordType));
    });
}

int VEXO_AviFile_RecStop(int channel, int device) {
    return Gate().Argument(is_channel(channel)).Device(device).Attempt([&] {
        return library().RecDevMan().StopRec(device, channel);
    });
}

int VEXO_AviFile_DataInput(int channel, const _tagVexoIPCFrameHeader* header, int headerLength, const char* data,
                           int dataLength, unsigned int seconds, unsigned int microseconds, int device) {
    return Gate()
        .Argument(is_channel(channel))
        .Argument(is_frame(header, headerLength, data, dataLength))
        .Device(device)
        .Forward([&] {
            return library().RecDevMan().SetRecFrame(device, channel, make_frame(header, data, dataLength), seconds,
                                                     microseconds);
        });
}

int VEXO_AviFile_JudgeIFHaveDataByDays(long start, unsigned int days, unsigned int* dayMask, int device) {
    return Gate().Argument(days <= kMaxDaysInMask && dayMask).Device(device).Forward([&] {
        *dayMask = library().StorageMan().GetMonthHasRecDays(device, bounded(start), days);
        return CLVT_OK;
    });
}

int VEXO_AviFile_GetRecSegList(int channel, long begin, long end, int recordType, _PSS_REGSEG** list, int* count,
                               int device) {
    return Gate()
        .Argument(is_channel(channel) && is_record_type(recordType))
        .Argument(begin < end && is_within_one_day(begin, end))
        .Argument(list && count)
        .Device(device)
        .Forward([&] {
            const RecSegment range{trans_to_rectype_mask(recordType), bounded(begin), bounded(end)};
            return library().RecSegMan().GetRecSegList(device, channel, range, *list, *count);
        });
}

int VEXO_AviFile_ReleaseRecSegList(_PSS_REGSEG* list) {
    return Gate().Argument(list).Forward([&] { return library().RecSegMan().ReleaseRecSegList(list); });
}

int VEXO_AviFile_QueryRecFilesStart(int* query, int channel, long time, int device) {
    return Gate().Argument(query && is_channel_or_all(channel)).Device(device).OpenHandle(query, [&](int& slot) {
        return library().RecFileQueryMan().QueryRecFilesStart(slot, device, channel, bounded(time));
    });
}

int VEXO_AviFile_GetNextRecFile(int query, tagRecFileInfo* info) {
    return Gate().Argument(info).Handle(query, kAdmittedQueryHandles).Forward([&] {
        return library().RecFileQueryMan().GetNextRecFile(query - 1, *info);
    });
}

int VEXO_AviFile_QueryRecFilesStop(int query) {
    return Gate().Handle(query, kAdmittedQueryHandles).Forward([&] {
        return library().RecFileQueryMan().QueryRecFilesStop(query - 1);
    });
}

int VEXO_AviFile_DelAviFileByName(const char* path) {
    return Gate().Argument(path && std::strlen(path) >= kShortestAviName).Forward([&] {
        const bool exists = CFileManager::is_avi_file(path) && CFileManager::is_file_exist(path);
        return exists ? library().StorageMan().DelRecFileByName(path) : CLVT_ERR_FILE;
    });
}

int VEXO_AviFile_DelAviFiles(int channel, long time, int device) {
    return Gate().Argument(is_channel_or_all(channel)).Device(device).Forward([&] {
        return library().RecFileQueryMan().DelAviFiles(device, channel, bounded(time));
    });
}

int VEXO_AviFile_DataPopCreate(int* playback, int channel, long start, long end, DataPopCBF callback, int mode,
                               void* user, int device, int paced) {
    const bool openEnd = end == 0;
    return Gate()
        .Argument(playback && is_channel_or_all(channel) && callback)
        .Argument(openEnd || is_within_one_day(start, end))
        .Device(device)
        .OpenHandle(playback, [&](int& slot) {
            const RecSegment range{0, bounded(start), openEnd ? kOpenEnd : bounded(end)};
            const PlaybackParam param{device, range, openEnd || mode == kFollowMode, paced != 0, callback, user};
            return library().DataPopMan().DataPopCreate(slot, param, channel);
        });
}

int VEXO_AviFile_DataPopRelease(int playback) {
    return Gate().Handle(playback, CDataPopMngr::kSlots).Forward([&] {
        return library().DataPopMan().DataPopRelease(playback - 1);
    });
}

int VEXO_AviFile_DataPopChanAdd(int playback, int channel) {
    return Gate().Argument(is_channel(channel)).Playback(playback, [&](CDataPop& session) {
        return session.DataPopChanAdd(channel);
    });
}

int VEXO_AviFile_DataPopChanDel(int playback, int channel) {
    return Gate().Argument(is_channel(channel)).Handle(playback, CDataPopMngr::kSlots).Forward([&] {
        return library().DataPopMan().DataPopChanDel(playback - 1, channel);
    });
}

int VEXO_AviFile_DataPopRecTypeAdd(int playback, int recordType) {
    return Gate().Argument(is_record_type(recordType)).Playback(playback, [&](CDataPop& session) {
        return session.DataPopRecTypeAdd(trans_to_rectype_mask(recordType));
    });
}

int VEXO_AviFile_DataPopRecTypeDel(int playback, int recordType) {
    return Gate().Argument(is_record_type(recordType)).Playback(playback, [&](CDataPop& session) {
        return session.DataPopRecTypeDel(trans_to_rectype_mask(recordType));
    });
}

int VEXO_AviFile_DataPopStart(int playback) {
    return Gate().Playback(playback, &CDataPop::DataPopStart);
}

int VEXO_AviFile_DataPopStop(int playback) {
    return Gate().Handle(playback, CDataPopMngr::kSlots).Attempt([&] {
        return library().DataPopMan().Forward(playback - 1, &CDataPop::DataPopStop);
    });
}

int VEXO_AviFile_DataPopTimeSeek(int playback, long time) {
    return Gate().Playback(playback, [&](CDataPop& session) { return session.DataPopTimeSeek(bounded(time)); });
}

int VEXO_AviFile_DataPopSetKeyFrame(int playback, int keyFramesOnly, unsigned long skipCount) {
    return Gate().Argument(skipCount <= kMaxSkipCount).Playback(playback, [&](CDataPop& session) {
        return session.DataPopSetKeyFrame(keyFramesOnly != 0, static_cast<int>(skipCount));
    });
}

int VEXO_AviFile_DataPopSetDirect(int playback, int direction) {
    return Gate().Playback(playback, [&](CDataPop& session) { return session.DataPopSetDirect(direction != 0); });
}

int VEXO_AviFile_DataPopGetDataSize(int playback, unsigned long long* size) {
    return Gate().Check(size, CLVT_ERR_FAILED).Playback(playback, [&](CDataPop& session) {
        return session.DataPopGetDataSize(*size);
    });
}

int VEXO_AviFile_SaveStart(int* save, const char* path) {
    return start_saving(save, path, false);
}

int VEXO_AviFile_SaveStart_ByName(int* save, const char* filePath) {
    return start_saving(save, filePath, true);
}

int VEXO_AviFile_SaveInput(int save, const _tagVexoIPCFrameHeader* header, int headerLength, const char* data,
                           int dataLength) {
    return Gate()
        .Argument(is_frame(header, headerLength, data, dataLength))
        .Handle(save, CAviSaveAsMngr::kSlots)
        .Forward([&] { return library().SaveAsMan().SetRecFrame(save - 1, make_frame(header, data, dataLength)); });
}

int VEXO_AviFile_SaveStop(int save) {
    return Gate().Handle(save, CAviSaveAsMngr::kSlots).Forward([&] { return library().SaveAsMan().StopRec(save - 1); });
}
