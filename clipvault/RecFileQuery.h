// Lists the closed recordings of a device, holding one day's list at a time and reading it when it gets there.
#pragma once

#include "base/Common.h"

namespace vexo_clipvault {

class CRecFileQuery {
public:
    /// Covers the day that holds `time`, or CLVT_ALL_DAYS, which gives CLVT_ERR_NO_MORE when none is recorded.
    int QueryRecFilesStart(int device, int channel, Seconds time);
    /// CLVT_ERR_NO_MORE after the last.
    int GetNextRecFile(LocalRecord& file);

private:
    int m_device = 0;
    int m_channel = CLVT_ALL_CHANNELS;
    Seconds m_nextDay = 0;
    Seconds m_lastDay = 0;
    RecordSet m_files;  ///< what is left of the day being read
};

}  // namespace vexo_clipvault
