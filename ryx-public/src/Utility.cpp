#include "Utility.h"

#include <poll.h>

#include <algorithm>
#include <string_view>

int Utility::Sleep(int ms) {
    // poll would take a negative time for "for ever".
    return poll(nullptr, 0, std::max(ms, 0));
}

bool Utility::isipv4(const char* text) {
    const std::string_view view = text ? text : "";
    return view.find_first_not_of("0123456789.") == std::string_view::npos &&
           std::count(view.begin(), view.end(), '.') == 3;
}
