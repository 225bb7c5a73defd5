#include "GlobalObj.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace vexo_clipvault {
namespace {

constexpr int kFirstTmYear = 1900;

std::time_t utc_now() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

Seconds zone_offset() {
    ::tzset();
    const std::time_t now = utc_now();
    std::tm local{};
    ::localtime_r(&now, &local);
    return local.tm_gmtoff;
}

}  // namespace

CGlobalObject& CGlobalObject::Instance() {
    static CGlobalObject instance;
    return instance;
}

CGlobalObject::~CGlobalObject() {
    if (m_inited) {
        Destroy();
    }
}

void CGlobalObject::Initialize() {
    m_zoneOffset = zone_offset();
    m_devices.Initialize(m_storage);
    m_storage.Initialize(m_devices);
    m_inited = true;
}

void CGlobalObject::Destroy() {
    m_inited = false;
    m_playbacks.Destroy();  // first, so that no reader keeps a file open
    m_devices.Destroy();    // before the partitions, with which they register their last files
    m_storage.Destroy();
    m_saves.Destroy();
    m_queries.Destroy();
}

Seconds CGlobalObject::mktime_utc(const tag_clvt_time_info& time) {
    std::tm fields{};
    fields.tm_year = time.year - kFirstTmYear;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    return ::timegm(&fields);
}

tag_clvt_time_info CGlobalObject::gmtime_utc(Seconds time) {
    if (time < 0) {
        CLVT_WARN("force dwTime to zero, dwTime = %d\n", as_int(time));
    }
    const std::time_t seconds = std::clamp<Seconds>(time, 0, UINT32_MAX);
    std::tm fields{};
    ::gmtime_r(&seconds, &fields);
    const auto narrow = [](int value) { return static_cast<std::uint16_t>(value); };
    return {narrow(fields.tm_year + kFirstTmYear),
            narrow(fields.tm_mon + 1),
            narrow(fields.tm_mday),
            narrow(fields.tm_hour),
            narrow(fields.tm_min),
            narrow(fields.tm_sec)};
}

Seconds CGlobalObject::gettimeofday_utc() const {
    return utc_now() + m_zoneOffset;
}

}  // namespace vexo_clipvault
