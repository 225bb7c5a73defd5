#include "data/DiskContext.h"

#include <unistd.h>

#include "vexo_util.h"

namespace {

constexpr std::chrono::milliseconds kPassPause{40};
constexpr unsigned long long kLeastFreeKiB = 4096;

// Never destroyed, as the process may end without a Cleanup.
std::shared_ptr<DiskContext>& g_lpDiskContext = *new std::shared_ptr<DiskContext>;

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
    const std::lock_guard lock(m_mutex);
    m_finished.push_back(std::move(path));
}

std::string DiskContext::takeOldest() {
    const std::lock_guard lock(m_mutex);
    if (m_finished.empty()) {
        return {};
    }
    std::string path = std::move(m_finished.front());
    m_finished.pop_front();
    return path;
}

void DiskContext::kplDiskManagerThread() {
    while (Worker::pause(kPassPause)) {
        unsigned long long total = 0;
        unsigned long long free = 0;
        if (!vexo_get_diskfree(m_firstRoot.c_str(), &total, &free) || free >= kLeastFreeKiB) {
            continue;
        }
        if (const std::string path = takeOldest(); !path.empty()) {
            unlink(path.c_str());
        }
    }
}
