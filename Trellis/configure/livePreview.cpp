#include "livePreview.h"

int LivePreview::start(CShowPreview& device, int channel, QWidget* target) {
    stop();
    m_device = &device;
    m_stream.channel = channel;
    m_stream.target = target;
    m_device->ShowPreview(&m_stream, 1);
    return m_stream.handle;
}

void LivePreview::stop() {
    if (m_stream.handle >= 0) {
        m_device->StopPreview(&m_stream, 1);
        m_stream.handle = -1;
    }
}
