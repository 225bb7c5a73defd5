// The frame of every exported function: its call line, and a thread that cannot be cancelled while it runs.
#pragma once

/// Where an exported function is. Leave it to its default, which takes the place of the call.
struct CallSite {
    explicit CallSite(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                      const char* function = __builtin_FUNCTION())
        : file(file), line(line), function(function) {}

    void printCallLine() const;
    /// From a catch block: logs what was thrown and sets the last error.
    void reportException() const;

    const char* file;
    int line;
    const char* function;
};

/// Held for the whole of an exported function: it prints the call line, and keeps the thread from being cancelled
/// until the function returns. A host may cancel the thread of its callback and then call the SDK; the call still runs
/// to its end (a logout reaches the device, a stop gives back its connection and its thread), and the cancel takes
/// effect back in the host's code, at the latest as the callback returns. Frames nest: an exported function that calls
/// another restores what its caller had.
class CallFrame {
public:
    explicit CallFrame(const CallSite& site);
    explicit CallFrame(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                       const char* function = __builtin_FUNCTION())
        : CallFrame(CallSite(file, line, function)) {}
    CallFrame(const CallFrame&) = delete;
    CallFrame& operator=(const CallFrame&) = delete;
    ~CallFrame();

private:
    int m_cancelState = 0;
};
