// Sleeping, and a rough test of address texts.
#pragma once

class Utility {
public:
    /// 0 after `ms`; -1 when a signal ended the sleep early.
    static int Sleep(int ms);

    /// True for digits with exactly three dots among them. The numbers themselves are not checked.
    static bool isipv4(const char* text);
};
