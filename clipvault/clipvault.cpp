// The exported functions. Each checks its arguments in a fixed order and forwards to a manager.
#include "clipvault/clipvault.h"

#include <cstring>

#include "Gate.h"

using namespace vexo_clipvault;

static_assert(sizeof(tagRecPartitionInfo) == 56 && offsetof(tagRecPartitionInfo, recordSpace) == 36);
static_assert(sizeof(tagRecFileInfo) == 144);

namespace {

CGlobalObject& library() {
    return CGlobalObject::Instance();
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
