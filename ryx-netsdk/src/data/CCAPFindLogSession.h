// A search of the device's log. Its records are VEXO_NET_DVR_LOGV2.
#pragma once

#include "data/SearchSession.h"

class CCAPFindLogSession : public SearchSession {
public:
    explicit CCAPFindLogSession(std::int32_t userId);

private:
    std::size_t recordsIn(const CapFrameHead& head, std::size_t whole) const override;
};
