#include "RecDevManager.h"

#include "avi/Info.h"
#include "base/Clock.h"
#include "base/StorePath.h"

namespace vexo_clipvault {
namespace {

constexpr Interval kCheckInterval = std::chrono::minutes(10);

}  // namespace

void CRecDevMngr::Initialize(const CStorageMngr& store) {
    m_store = &store;
    m_checker.Start(this, kCheckInterval);
}

void CRecDevMngr::Destroy() {
    m_checker.Stop();
    for (int handle = 1; handle <= kMaxDevices; ++handle) {
        DestroyDev(handle);
    }
}

int CRecDevMngr::CreateDev(int& handle, const std::string& idName) {
    if (!StorePath::is_plain_name(idName)) {
        return logged(CLVT_ERR_ARGUMENT);
    }
    const std::string name = idName.substr(0, StorePath::kMaxDeviceName);
    CAutoMutex lock(m_registrationLock);
    if (GetDevIdx(name) != 0) {
        return logged(CLVT_ERR_EXISTS);
    }
    int slot = 0;
    const int result = m_devices.Add(slot, [&](int) { return std::make_shared<CStorageChMngr>(*m_store, name); });
    if (result == CLVT_OK) {
        handle = slot + 1;
    }
    return result;
}

int CRecDevMngr::DestroyDev(int handle) {
    CAutoMutex lock(m_registrationLock);
    // The device stays in the table until its files are closed, so that they are counted and found to the last.
    if (const auto device = Device(handle)) {
        device->Destroy();
    }
    return m_devices.Remove(handle - 1);
}

std::optional<std::string> CRecDevMngr::GetDevName(int handle) const {
    const auto device = Device(handle);
    return device ? std::optional(device->GetIdName()) : std::nullopt;
}

int CRecDevMngr::StartRec(int handle, int channel, TypeMask mask) const {
    const auto device = Device(handle);
    return device ? device->StartRec(channel, mask) : logged(CLVT_ERR_NOT_STARTED);
}

int CRecDevMngr::StopRec(int handle, int channel) const {
    const auto device = Device(handle);
    return device ? device->Writers()[channel].StopRec() : logged(CLVT_ERR_NOT_STARTED);
}

int CRecDevMngr::SetRecFrame(int handle, int channel, const Frame& frame, std::uint32_t seconds,
                             std::uint32_t microseconds) const {
    const auto device = Device(handle);
    return device ? device->Writers()[channel].SetRecFrame(frame, seconds, microseconds) : logged(CLVT_ERR_NOT_STARTED);
}

bool CRecDevMngr::IsWriting(const std::string& path) const {
    const auto writer = WriterOf(path);
    return writer && writer->IsWriting(path);
}

int CRecDevMngr::GetRecInfo(LocalRecord& record) const {
    RecSegments segments;
    const int result = GetRecSegInfo(record.path, segments);
    return result != CLVT_OK ? result : vexo_avi::get_recinfo_by_name(segments, record);
}

int CRecDevMngr::GetRecSegInfo(const std::string& path, RecSegments& segments) const {
    const auto writer = WriterOf(path);
    return writer ? writer->GetRecSegInfo(path, segments) : CLVT_ERR_NOT_STARTED;
}

int CRecDevMngr::GetRecDataSize(const std::string& path, const RecSegment& range, std::int64_t& bytes) const {
    const auto writer = WriterOf(path);
    return writer ? writer->GetRecDataSize(path, range, bytes) : CLVT_ERR_NOT_STARTED;
}

void CRecDevMngr::SwitchRecFileByName(const std::string& path) const {
    if (const auto writer = WriterOf(path)) {
        writer->SwitchRecFileByName(path);
    }
}

void CRecDevMngr::FinishClosedFiles(const std::string& path) const {
    if (const auto writer = WriterOf(path)) {
        writer->FinishClosedFiles();
    }
}

void CRecDevMngr::SwitchAllRecFile(const DiskFilter& isOnDisk) const {
    ForEachWriter([&](CAviWriter& writer) { writer.SwitchRecFile(isOnDisk); });
}

void CRecDevMngr::FinishAllClosedFiles() const {
    ForEachWriter(&CAviWriter::FinishClosedFiles);
}

std::uint64_t CRecDevMngr::GetCurRecFilesSize(int disk) const {
    std::uint64_t size = 0;
    ForEachWriter([&](CAviWriter& writer) { size += writer.GetCurRecFileSize(disk); });
    return size;
}

int CRecDevMngr::GetCurRecChCnt() const {
    int count = 0;
    ForEachWriter([&](CAviWriter& writer) { count += writer.IsRecording(); });
    return count;
}

int CRecDevMngr::ThreadFunc() const {
    const Seconds now = StoreClock::gettimeofday_utc();
    ForEachWriter([&](CAviWriter& writer) { writer.CheckCloseFile(now); });
    return CLVT_OK;
}

int CRecDevMngr::GetDevIdx(const std::string& idName) const {
    for (int handle = 1; handle <= kMaxDevices; ++handle) {
        if (GetDevName(handle) == idName) {
            return handle;
        }
    }
    return 0;
}

std::shared_ptr<CAviWriter> CRecDevMngr::WriterOf(const std::string& path) const {
    const auto place = StorePath::parse(path);
    if (!place) {
        CLVT_ERROR("file_path = %s\n", path.c_str());
        return nullptr;
    }
    const auto device = Device(GetDevIdx(place->device));
    return device ? std::shared_ptr<CAviWriter>(device, &device->Writers()[place->channel]) : nullptr;
}

void CRecDevMngr::ForEachWriter(const std::function<void(CAviWriter&)>& visit) const {
    for (const auto& device : m_devices.All()) {
        for (CAviWriter& writer : device->Writers()) {
            visit(writer);
        }
    }
}

}  // namespace vexo_clipvault
