// The call line that every exported function prints.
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
