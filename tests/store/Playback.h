// A playback that keeps what its callback receives.
#pragma once

#include <functional>
#include <mutex>

#include "StoreTest.h"

class Playback {
public:
    struct Options {
        int channel = 0;
        long start = kMonday;
        long end = kMonday + kDay - 1;
        bool paced = false;
        int recordType = CLVT_ALL_RECORD_TYPES;
        int mode = 0;
    };

    Playback(int device, const Options& options);
    ~Playback();

    int handle() const { return m_handle; }
    void start();
    /// Waits until the channel reports that status, and hands out the frames that it has delivered since the last call.
    Frames takeAt(unsigned long status, int channel);
    /// Starts, and takes the first channel's frames at their end.
    Frames playAll();
    Frames received(int channel);

    /// Called for each frame, on its reader's thread, after it has been kept. Set it before the start.
    std::function<void(int channel, const test::Frame&)> onFrame;

private:
    struct Channel {
        Frames frames;
        unsigned long status = CLVT_POP_FRAME;
        int notices = 0;
    };

    static int callback(void* slot, int channel, int keyFrame, unsigned short frameType, long time, unsigned char* data,
                        unsigned long length, unsigned long status, void* user);

    const int m_firstChannel;
    int m_handle = 0;
    std::mutex m_lock;
    std::map<int, Channel> m_channels;
};
