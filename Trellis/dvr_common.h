// Small helpers that pages share: bit sets and address texts.
#pragma once

#include <QBitArray>

class QLineEdit;

class QMBitArray : public QBitArray {
public:
    using QBitArray::QBitArray;

    /// True when any bit is set.
    bool isNotZero() const { return count(true) != 0; }
};

/// The size of a record's IPv4 text, terminator included.
constexpr int kIpTextSize = 16;

/// 0 for four dotted numbers from 0 to 255, the first not 0, in at most 15 characters; otherwise -1.
int checkIP(const char* text);

/// Writes the edit's address, zero-filled, into the `kIpTextSize` bytes at `out` and returns 0. For a text that
/// `checkIP` refuses it tells the operator, leaves `out` alone and returns -1.
int editToIP(const QLineEdit* edit, char* out);

/// Sets or clears a bit and returns 0; -1 for a bit outside 0 to 31.
int SetBit32(int* word, int bit, int on);

/// The bit's value; -1 for a bit outside 0 to 31.
int GetBit32(int word, int bit);
