/*
 * Simulates a format whose progress moves with each status request, not with time. Both handlers
 * share the disk and percentage under m_mutex, and a new start resets them even if the last format
 * is unfinished.
 */
#include "simulator/Formatter.h"

#include <algorithm>

#include "simulator/Recorder.h"

namespace sim {
namespace {

constexpr int kDiskList = 0x4082;
constexpr int kFinished = 100;
constexpr int kStep = 50;

// Copies the text of CAP to FS for the matching disk; without a disk list it does nothing.
void empty(Settings& settings, int number) {
    if (!settings.has(kDiskList)) {
        return;
    }
    settings.edit(kDiskList, [&](Element& disks) {
        for (Element& disk : disks.children) {
            if (disk.number("ID") == number) {
                disk.set("FS", disk.text("CAP"));
            }
        }
    });
}

}  // namespace

Formatter::Formatter(Recorder& recorder) {
    recorder.on(kStart, [this](Exchange& exchange) {
        const std::lock_guard lock(m_mutex);
        m_disk = exchange.request.number("NO");
        m_percent = 0;
        empty(exchange.recorder.settings(), m_disk);
        exchange.parameters().set("H", ++m_formats);
    });
    recorder.on(kStatus, [this](Exchange& exchange) {
        const std::lock_guard lock(m_mutex);
        // Successive questions give 50, 100 and then 100 again, and ST turns 1 with the first 100.
        m_percent = std::min(m_percent + kStep, kFinished);
        exchange.parameters().set("NO", m_disk).set("POS", m_percent).set("ST", m_percent == kFinished ? 1 : 0);
    });
}

}  // namespace sim
