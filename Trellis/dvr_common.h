// Small helpers that pages share: bit sets, address texts and the logged-in user's rights.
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

/// 0 for a host's address: four dotted numbers from 0 to 255, neither the first nor the last 0, in at most 15
/// characters; otherwise -1.
int checkIP(const char* text);

/// The same for a mask, or any other field where the last number may be 0. The first may not.
int checkDottedQuad(const char* text);

/// Writes the edit's address, zero-filled, into the `kIpTextSize` bytes at `out` and returns 0. For a text that
/// `checkIP` refuses it tells the operator, leaves `out` alone and returns -1.
int editToIP(const QLineEdit* edit, char* out);

/// The same with `checkDottedQuad`.
int editToDottedQuad(const QLineEdit* edit, char* out);

/// Sets or clears a bit and returns 0; -1 for a bit outside 0 to 31.
int SetBit32(int* word, int bit, int on);

/// The bit's value; -1 for a bit outside 0 to 31.
int GetBit32(int word, int bit);

/// What a user may want to do. The per-channel actions are marked.
enum VexoUserAction : int {
    kActionPtz = 0,       ///< Per channel.
    kActionRecord = 1,    ///< Per channel.
    kActionPlayback = 2,  ///< Per channel.
    kActionSettings = 3,
    kActionLog = 4,
    kActionUpgradeFormat = 5,
    kActionView = 6,
    kActionIpDevices = 7,
    kActionBackup = 8,  ///< Granted for all channels or for none.
    kActionReboot = 9,
    kActionVoice = 10,
    kActionPreview = 11,  ///< Per channel.
    kActionAlarm = 12,
    kActionSerial = 14
};

/// Asks the recorder for the logged-in user's right: 64 bits, with bit i set for channel i, or bit 0 for a device-wide
/// right. No bit is set for an unknown action or when the account cannot be read.
Q_DECL_EXPORT QMBitArray checkUserRight(int userId, VexoUserAction action);

/// 1 after a successful `Login`, 0 after `LogOut`.
extern Q_DECL_EXPORT int s_iUserState;

/// Logs in for a host that does not need the device information. Returns the user ID, or -1.
Q_DECL_EXPORT long Login(char* user, char* password, char* address, unsigned short port);

/// Clears `s_iUserState` and returns 1. The device stays logged in.
Q_DECL_EXPORT int LogOut();

/// Sets no limit, and returns 0.
Q_DECL_EXPORT int limitProcessTime(int);
