// Export and import of all settings, and the return to the factory's. An import takes effect before the recorder closes
// its connection, and so before the client's call returns.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "simulator/Service.h"

namespace sim {

class Backup : public Service {
public:
    enum : int { kExport = 0x1013, kImport = 0x1014, kFactoryDefault = 0x3008 };

    explicit Backup(Recorder& recorder);

    /// From now on an export sends exactly these bytes, in place of the frame that holds the settings; see frame().
    void exportRaw(std::string bytes);
    /// From now on an import ends in a reset once that many of its bytes have come, and changes nothing. A client that
    /// is still sending then fails, as on a lost connection.
    void cutImports(std::size_t after);
    /// The file of the latest whole import. One that is no export of a recorder has changed nothing.
    std::optional<std::string> imported() const;

private:
    mutable std::mutex m_mutex;
    std::optional<std::string> m_raw;
    std::optional<std::size_t> m_cut;
    std::optional<std::string> m_imported;
};

}  // namespace sim
