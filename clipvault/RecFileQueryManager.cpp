#include "RecFileQueryManager.h"

#include <algorithm>

#include "GlobalObj.h"

namespace vexo_clipvault {

int CRecFileQueryMngr::QueryRecFilesStart(int& slot, int device, int channel, Seconds time) {
    if (const int result = m_queries.Add(slot, [](int) { return std::make_shared<CRecFileQuery>(); })) {
        return logged(result);
    }
    const int result =
        m_queries.With(slot, [&](CRecFileQuery& query) { return query.QueryRecFilesStart(device, channel, time); });
    if (result != CLVT_OK) {
        m_queries.Remove(slot);
    }
    return result;
}

int CRecFileQueryMngr::GetNextRecFile(int slot, tagRecFileInfo& info) {
    LocalRecord file;
    if (const int result = m_queries.With(slot, [&](CRecFileQuery& query) { return query.GetNextRecFile(file); })) {
        return result;
    }
    info = {};
    file.path.copy(info.path, sizeof info.path - 1);  // the limits on the names in it keep a store's path shorter
    info.start = static_cast<std::int32_t>(file.start);
    info.end = static_cast<std::int32_t>(file.end);
    info.size = static_cast<std::uint32_t>(std::min<std::int64_t>(file.size, UINT32_MAX));
    info.typeMask = file.mask;
    return CLVT_OK;
}

int CRecFileQueryMngr::QueryRecFilesStop(int slot) {
    if (slot >= kSlots) {
        return logged(CLVT_ERR_HANDLE);
    }
    m_queries.Remove(slot);
    return CLVT_OK;
}

int CRecFileQueryMngr::DelAviFiles(int device, int channel, Seconds time) {
    int slot = 0;
    if (const int result = QueryRecFilesStart(slot, device, channel, time)) {
        return result;
    }
    for (tagRecFileInfo file{}; GetNextRecFile(slot, file) == CLVT_OK;) {
        // A day's list also has the files that run into it from the day before.
        const bool wanted = time == CLVT_ALL_DAYS || file.start >= day_start(time);
        if (wanted && library().StorageMan().DelRecFileByName(file.path) != CLVT_OK) {
            CLVT_WARN("delete %s failed\n", file.path);
        }
    }
    return QueryRecFilesStop(slot);
}

}  // namespace vexo_clipvault
