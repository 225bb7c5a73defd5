#include "GlobalObj.h"

namespace vexo_clipvault {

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
    StoreClock::Start();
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

}  // namespace vexo_clipvault
