// The table of recording devices. It routes work to a channel's writer, by handle or by the path of a recording, and
// closes the files of channels that have gone quiet.
#pragma once

#include <optional>

#include "SlotTable.h"
#include "StorageChManager.h"

namespace vexo_clipvault {

/// Safe from any thread. A device that is not registered gives CLVT_ERR_NOT_STARTED.
class CRecDevMngr : public RecordingChannels {
public:
    /// Handles run from 1.
    static constexpr int kMaxDevices = 255;

    /// The channels record into the partitions of `store`.
    void Initialize(const CStorageMngr& store);
    /// Stops every channel and finishes its files.
    void Destroy();

    int CreateDev(int& handle, const std::string& idName);
    int DestroyDev(int handle);
    bool IsRegistered(int handle) const { return Device(handle) != nullptr; }
    std::optional<std::string> GetDevName(int handle) const override;

    int StartRec(int handle, int channel, TypeMask mask) const;
    int StopRec(int handle, int channel) const;
    int SetRecFrame(int handle, int channel, const Frame& frame, std::uint32_t seconds,
                    std::uint32_t microseconds) const;

    bool IsWriting(const std::string& path) const;
    int GetRecInfo(LocalRecord& record) const override;
    int GetRecSegInfo(const std::string& path, RecSegments& segments) const;
    int GetRecDataSize(const std::string& path, const RecSegment& range, std::int64_t& bytes) const;
    void SwitchRecFileByName(const std::string& path) const override;
    void FinishClosedFiles(const std::string& path) const override;

    void SwitchAllRecFile(const DiskFilter& isOnDisk) const override;
    void FinishAllClosedFiles() const override;
    std::uint64_t GetCurRecFilesSize(int disk) const override;
    int GetCurRecChCnt() const override;

    /// One pass of the device check.
    int ThreadFunc() const;

private:
    /// The store tests' feed, which looks at a channel's rings.
    friend class RingFill;

    std::shared_ptr<CStorageChMngr> Device(int handle) const { return m_devices.Find(handle - 1); }
    /// The handle of the device with just that name, or 0.
    int GetDevIdx(const std::string& idName) const;
    /// The writer keeps its device alive.
    std::shared_ptr<CAviWriter> WriterOf(const std::string& path) const;
    void ForEachWriter(const std::function<void(CAviWriter&)>& visit) const;

    const CStorageMngr* m_store = nullptr;
    CMutex m_registrationLock;  ///< held while a device is created or destroyed
    SlotTable<CStorageChMngr, kMaxDevices> m_devices;
    CThread<CRecDevMngr> m_checker;
};

}  // namespace vexo_clipvault
