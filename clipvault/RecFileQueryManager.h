// The table of file queries, and the deletion of what a query finds. Safe from any thread.
#pragma once

#include "RecFileQuery.h"
#include "SlotTable.h"

namespace vexo_clipvault {

class CRecFileQueryMngr {
public:
    static constexpr int kSlots = 8;

    void Destroy() { m_queries.Clear(); }

    int QueryRecFilesStart(int& slot, int device, int channel, Seconds time);
    int GetNextRecFile(int slot, tagRecFileInfo& info);
    /// A slot that is not in use is no error.
    int QueryRecFilesStop(int slot);

    /// Deletes the closed recordings that start on the day or days. One that cannot be deleted is only logged.
    int DelAviFiles(int device, int channel, Seconds time);

private:
    SlotTable<CRecFileQuery, kSlots> m_queries;
};

}  // namespace vexo_clipvault
