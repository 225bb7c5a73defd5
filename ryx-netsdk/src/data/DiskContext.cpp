#include "data/DiskContext.h"

#include <unistd.h>

#include "vexo_util.h"

namespace {

constexpr std::chrono::milliseconds kPassPause{40};
constexpr unsigned long long kLeastFreeKiB = 4096;

// Never destroyed, as the process may end without a Cleanup.
std::shared_ptr<DiskContext>& g_lpDiskContext = *new std::shared_ptr<DiskContext>;

enum class Room { kShort, kEnough, kUnknown };

/// On the file system that holds the path. A path that is gone cannot be asked about.
Room roomAt(const std::string& path) {
    unsigned long long total = 0;
    unsigned long long free = 0;
    if (!vexo_get_diskfree(path.c_str(), &total, &free)) {
        return Room::kUnknown;
    }
    return free < kLeastFreeKiB ? Room::kShort : Room::kEnough;
}

}  // namespace

std::shared_ptr<DiskContext> kpl_vexo_get_diskcontent() {
    return std::atomic_load(&g_lpDiskContext);
}

void DiskContext::open(std::string firstRoot, std::string secondRoot) {
    const auto context = std::make_shared<DiskContext>(std::move(firstRoot), std::move(secondRoot));
    context->m_manager.start([context] { context->kplDiskManagerThread(); });
    if (const auto previous = std::atomic_exchange(&g_lpDiskContext, context)) {
        previous->m_manager.stop();
    }
}

void DiskContext::close() {
    if (const auto previous = std::atomic_exchange(&g_lpDiskContext, {})) {
        previous->m_manager.stop();
    }
}

DiskContext::DiskContext(std::string firstRoot, std::string secondRoot)
    : m_firstRoot(std::move(firstRoot)), m_secondRoot(std::move(secondRoot)) {}

void DiskContext::addFinished(std::string path) {
    const LockGuard lock(m_mutex);
    m_finished.push_back(std::move(path));
}

/// A file may lie on another disk, below a link or an earlier root, where deleting it would gain nothing. It keeps its
/// place on the list, and goes once its own disk runs short.
std::string DiskContext::takeOldestOnShortDisk() {
    const LockGuard lock(m_mutex);
    for (auto path = m_finished.begin(); path != m_finished.end(); ++path) {
        if (const Room room = roomAt(*path); room != Room::kEnough) {
            std::string taken = std::move(*path);
            m_finished.erase(path);
            return room == Room::kShort ? taken : std::string();
        }
    }
    return {};
}

void DiskContext::kplDiskManagerThread() {
    while (Worker::pause(kPassPause)) {
        if (roomAt(m_firstRoot) != Room::kShort) {
            continue;
        }
        if (const std::string path = takeOldestOnShortDisk(); !path.empty()) {
            unlink(path.c_str());
        }
    }
}
