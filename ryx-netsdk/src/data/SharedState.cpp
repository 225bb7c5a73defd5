#include "data/SharedState.h"

#include <limits>
#include <stdexcept>

#include "data/Worker.h"

std::int32_t newHandle() {
    static std::atomic<std::int64_t> last{0};
    const std::int64_t handle = ++last;
    if (handle > std::numeric_limits<std::int32_t>::max()) {
        throw std::overflow_error("no handle left");
    }
    return static_cast<std::int32_t>(handle);
}

void setLastError(U7_NET_DVR_ERROR error) {
    if (!Worker::isCurrent() || CallbackGate::isInsideCallback()) {
        g_dwVexoClientLastError = error;
    }
}
