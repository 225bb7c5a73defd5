// Live streams for the editors that draw over a channel's picture.
#pragma once

#include <cstdint>

class CSys_D;

/// One stream of a preview.
struct PREVIEW_INFO {
    int32_t channel = 0;     ///< Counted from 0.
    int32_t linkMode = 0;    ///< Set to 0 when there is a target.
    void* target = nullptr;  ///< The widget that shows the stream.
    int32_t handle = -1;     ///< The real-play handle; -1 while no stream runs.
};

/// Both operations take at most `kMaxPreviews` entries, do nothing for more, and always return 0. GUI thread only.
class CShowPreview {
public:
    static constexpr int kMaxPreviews = 64;

    /// Starts the streams and sets each entry's handle: -1 for a stream that did not start.
    int ShowPreview(PREVIEW_INFO* entries, int count);
    /// Stops the streams. The caller then sets its handles to -1.
    int StopPreview(PREVIEW_INFO* entries, int count);

    /// The recorder whose channels are shown.
    static inline CSys_D* m_poSys_D = nullptr;
};
