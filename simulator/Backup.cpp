#include "simulator/Backup.h"

#include "simulator/Recorder.h"

namespace sim {
namespace {

constexpr std::uint32_t kConfigurationData = 1;

}  // namespace

Backup::Backup(Recorder& recorder) {
    recorder.on(kExport, [this](Exchange& exchange) {
        const std::lock_guard lock(m_mutex);
        const std::string bytes = m_raw ? *m_raw : frame(exchange.recorder.settings().save(), kConfigurationData);
        exchange.claim(Port::Data, [bytes](Connection& link) { link.send(bytes); });
    });
    recorder.on(kImport, [this, &recorder](Exchange& exchange) {
        const std::optional<std::size_t> cut = [this] {
            const std::lock_guard lock(m_mutex);
            return m_cut;
        }();
        exchange.claim(Port::Data, [this, &recorder, cut](Connection& link) {
            if (cut) {
                link.receive(*cut);
                link.abort();
            } else if (auto file = link.receiveFrame()) {
                recorder.settings().load(*file);
                const std::lock_guard lock(m_mutex);
                m_imported = std::move(file);
            }
        });
    });
    recorder.on(kFactoryDefault, [](Exchange& exchange) { exchange.recorder.restoreDefaults(); });
}

void Backup::exportRaw(std::string bytes) {
    const std::lock_guard lock(m_mutex);
    m_raw = std::move(bytes);
}

void Backup::cutImports(std::size_t after) {
    const std::lock_guard lock(m_mutex);
    m_cut = after;
}

std::optional<std::string> Backup::imported() const {
    const std::lock_guard lock(m_mutex);
    return m_imported;
}

}  // namespace sim
