#include "RecFileQuery.h"

#include "GlobalObj.h"

namespace vexo_clipvault {

int CRecFileQuery::QueryRecFilesStart(int device, int channel, Seconds time) {
    m_device = device;
    m_channel = channel;
    if (time != CLVT_ALL_DAYS) {
        m_nextDay = m_lastDay = day_start(time);
        return CLVT_OK;
    }
    return library().StorageMan().GetRecDateLimit(m_nextDay, m_lastDay) == CLVT_OK ? CLVT_OK : logged(CLVT_ERR_NO_MORE);
}

int CRecFileQuery::GetNextRecFile(LocalRecord& file) {
    for (; m_files.empty(); m_nextDay += kDay) {
        if (m_nextDay > m_lastDay) {
            return CLVT_ERR_NO_MORE;
        }
        const RecSegment day{kAllTypesMask, m_nextDay, m_nextDay + kDay - 1};
        m_files = library().StorageMan().QueryRecFileList({m_device, m_channel, day, false});
    }
    file = std::move(m_files.extract(m_files.begin()).value());
    return CLVT_OK;
}

}  // namespace vexo_clipvault
