// The one object that holds all of the library's state, and the conversions of its time.
#pragma once

#include <atomic>

#include "AviSaveAsManager.h"
#include "DataPopManager.h"
#include "RecDevManager.h"
#include "RecFileQueryManager.h"
#include "RecSegManager.h"
#include "StorageManager.h"

namespace vexo_clipvault {

struct tag_clvt_time_info {
    std::uint16_t year;
    std::uint16_t month;  ///< 1..12
    std::uint16_t day;    ///< 1..31
    std::uint16_t hour;
    std::uint16_t minute;
    std::uint16_t second;
};

class CGlobalObject {
public:
    static CGlobalObject& Instance();

    /// Not guarded against each other or against calls in progress.
    void Initialize();
    void Destroy();
    bool IsInited() const { return m_inited; }

    CRecDevMngr& RecDevMan() { return m_devices; }
    CDataPopMngr& DataPopMan() { return m_playbacks; }
    const CRecSegMngr& RecSegMan() { return m_segments; }
    CStorageMngr& StorageMan() { return m_storage; }
    CAviSaveAsMngr& SaveAsMan() { return m_saves; }
    CRecFileQueryMngr& RecFileQueryMan() { return m_queries; }

    /// Between local seconds and the local calendar. This is plain arithmetic, in which the zone has no part.
    static Seconds mktime_utc(const tag_clvt_time_info& time);
    static tag_clvt_time_info gmtime_utc(Seconds time);
    /// Now, by the zone offset that held when the library started.
    Seconds gettimeofday_utc() const;

private:
    CGlobalObject() = default;
    ~CGlobalObject();

    std::atomic<bool> m_inited = false;
    Seconds m_zoneOffset = 0;  ///< local time minus UTC
    CRecDevMngr m_devices;
    CDataPopMngr m_playbacks;
    CRecSegMngr m_segments;
    CStorageMngr m_storage;
    CAviSaveAsMngr m_saves;
    CRecFileQueryMngr m_queries;
};

inline CGlobalObject& library() {
    return CGlobalObject::Instance();
}

}  // namespace vexo_clipvault
