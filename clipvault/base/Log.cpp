#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

namespace vexo_clipvault {
namespace {

/// "clipvault/Disk" for ".../clipvault/Disk.cpp".
std::string source_name(std::string_view file) {
    if (const auto folder = file.rfind("clipvault/"); folder != std::string_view::npos) {
        file.remove_prefix(folder);
    }
    return std::string(file.substr(0, file.rfind('.')));
}

}  // namespace

int logged(int result, Where where) {
    if (result != 0) {
        std::printf("[clvt: %s: %s] %d entered\n", source_name(where.file).c_str(), where.function, where.line);
    }
    return result;
}

void log_detail(Level level, Where where, const char* format, ...) {
    const std::string source = source_name(where.file);
    va_list arguments;
    va_start(arguments, format);
    flockfile(stdout);
    std::printf(level == Level::kError ? "ERR. [clvt: %s::%s : %d]\n" : "WARN.[clvt: %s::%s : %d]\n", source.c_str(),
                where.function, where.line);
    std::vprintf(format, arguments);
    funlockfile(stdout);
    va_end(arguments);
}

}  // namespace vexo_clipvault
