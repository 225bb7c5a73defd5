#include "ErrorText.h"
#include "ThreadSafety.h"

#include <array>
#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace {

using Text = std::array<char, 1024>;

StdMutex g_textMutex;
Text g_text GUARDED_BY(g_textMutex);
std::atomic<unsigned int> g_flag;

}  // namespace

int Error(const char* format, ...) {
    const LockGuard lock(g_textMutex);
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(g_text.data(), g_text.size(), format, arguments);
    va_end(arguments);
    g_flag = 1;
    return 0;
}

const char* GetString() {
    thread_local Text copy;
    const LockGuard lock(g_textMutex);
    copy = g_text;
    return copy.data();
}

unsigned int GetError() {
    return g_flag;
}

void SetError(int flag) {
    g_flag = flag;
}

void ErrorPrint() {
    if (GetError() != 0) {
        std::printf("Error : %s!\n", GetString());
    }
}
