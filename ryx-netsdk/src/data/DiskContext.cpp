#include "data/DiskContext.h"

#include <unistd.h>

#include "vexo_util.h"

namespace {

constexpr std::chrono::milliseconds kPassPause{40};
constexpr unsigned long long kLeastFreeKiB = 4096;

// Never destroyed, as the process may end without a Cleanup.
std::shared_ptr<DiskContext>& g_lpDiskContext = *new std::shared_ptr<DiskContext>;

bool isShortOfRoom(const std::string& path) {
    unsigned long long total = 0;
    unsigned long long free = 0;
    return vexo_get_diskfree(path.c_str(), &total, &free) && free < kLeastFreeKiB;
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

std::string DiskContext::takeOldest() {
    const LockGuard lock(m_mutex);
    if (m_finished.empty()) {
        return {};
    }
    std::string path = std::move(m_finished.front());
    m_finished.pop_front();
    return path;
}

void DiskContext::kplDiskManagerThread() {
    while (Worker::pause(kPassPause)) {
        if (!isShortOfRoom(m_firstRoot)) {
            continue;
        }
        // A file may lie on another disk, below a link or an earlier root, where deleting it would gain nothing.
        if (const std::string path = takeOldest(); !path.empty() && isShortOfRoom(path)) {
            unlink(path.c_str());
        }
    }
}
