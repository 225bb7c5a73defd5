// The library's log lines on standard output. Each names the place that wrote it.
#pragma once

#include <cstdint>

namespace vexo_clipvault {

/// As a default argument, `Where::here()` is the place of the call.
struct Where {
    const char* file;
    const char* function;
    int line;

    static Where here(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                      int line = __builtin_LINE()) {
        return {file, function, line};
    }
};

/// Passes a result on, marking the place in the log when it is a failure.
int logged(int result, Where where = Where::here());

enum class Level { kError, kWarning };

/// A line that names the place, then the detail.
void log_detail(Level level, Where where, const char* format, ...) __attribute__((format(printf, 3, 4)));

/// A size or a time as the details print it: in 32 bits, which is how the files hold them.
constexpr int as_int(std::int64_t value) {
    return static_cast<int>(value);
}

}  // namespace vexo_clipvault

#define CLVT_ERROR(...) log_detail(Level::kError, Where::here(), __VA_ARGS__)
#define CLVT_WARN(...) log_detail(Level::kWarning, Where::here(), __VA_ARGS__)
