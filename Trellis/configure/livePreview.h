// A channel's live stream, for as long as the dialog that draws over it lives.
#pragma once

#include "vexo_showpreview.h"

class QWidget;

class LivePreview {
public:
    LivePreview() = default;
    LivePreview(const LivePreview&) = delete;
    LivePreview& operator=(const LivePreview&) = delete;
    ~LivePreview() { stop(); }

    /// Starts the stream of a channel, counted from 0, in place of any earlier one. Returns its real-play handle, or
    /// -1 when it did not start.
    int start(CShowPreview& device, int channel, QWidget* target);

private:
    void stop();

    CShowPreview* m_device = nullptr;
    PREVIEW_INFO m_stream;
};
