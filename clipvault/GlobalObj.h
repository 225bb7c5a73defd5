// The one object that holds all of the library's state, and starts its clock.
#pragma once

#include <atomic>

#include "AviSaveAsManager.h"
#include "DataPopManager.h"
#include "RecDevManager.h"
#include "RecFileQueryManager.h"
#include "RecSegManager.h"
#include "StorageManager.h"
#include "base/Clock.h"

namespace vexo_clipvault {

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

    /// The store's clock, which `Initialize` starts; see `StoreClock`.
    static Seconds mktime_utc(const tag_clvt_time_info& time) { return StoreClock::mktime_utc(time); }
    static tag_clvt_time_info gmtime_utc(Seconds time) { return StoreClock::gmtime_utc(time); }
    Seconds gettimeofday_utc() const { return StoreClock::gettimeofday_utc(); }

private:
    CGlobalObject() = default;
    ~CGlobalObject();

    std::atomic<bool> m_inited = false;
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
