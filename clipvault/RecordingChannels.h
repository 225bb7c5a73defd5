// What the partitions ask of the channels that record into them. The device table answers; the partitions know it
// only by this, so that their calls reach no further up than what they are given.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Common.h"

namespace vexo_clipvault {

/// Says of a partition's slot whether the files that are open on it are to be closed.
using DiskFilter = std::function<bool(int disk)>;

/// Safe from any thread.
class RecordingChannels {
public:
    /// The id name of the device with that handle, which names its folders.
    virtual std::optional<std::string> GetDevName(int handle) const = 0;
    /// Sets the record's mask, start and end: from memory while its channel writes the file, else from the file.
    virtual int GetRecInfo(LocalRecord& record) const = 0;
    /// Each closes the open files that it names. The channels go on, with a new file at their next key frame.
    virtual void SwitchRecFileByName(const std::string& path) const = 0;
    virtual void SwitchAllRecFile(const DiskFilter& isOnDisk) const = 0;
    /// Each returns when the files closed so far are finished: of the recording's channel, or of all.
    virtual void FinishClosedFiles(const std::string& path) const = 0;
    virtual void FinishAllClosedFiles() const = 0;
    /// The estimated sizes of the files that are open on that partition.
    virtual std::uint64_t GetCurRecFilesSize(int disk) const = 0;
    virtual int GetCurRecChCnt() const = 0;

protected:
    ~RecordingChannels() = default;
};

}  // namespace vexo_clipvault
