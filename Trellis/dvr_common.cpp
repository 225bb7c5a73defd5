#include "dvr_common.h"

#include <QLineEdit>
#include <algorithm>
#include <cstring>

#include "trellis/sdk.h"
#include "uiLog.h"
#include "vexoMessageBox.h"

namespace {

constexpr int kWordBits = 32;
constexpr int kAddressNumbers = 4;
constexpr int kLargestAddressNumber = 255;

bool isAddressNumber(const QByteArray& text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit) &&
           text.toLongLong() <= kLargestAddressNumber;
}

/// A first number 0 names no host, and a mask that begins with it masks nothing.
bool isDottedQuad(const QByteArray& text) {
    const QList<QByteArray> numbers = text.split('.');
    return text.size() < kIpTextSize && numbers.size() == kAddressNumbers &&
           std::all_of(numbers.begin(), numbers.end(), isAddressNumber) && numbers.first().toInt() != 0;
}

/// A host's address: one ending in 0 names a network.
bool isHostAddress(const QByteArray& text) {
    return isDottedQuad(text) && text.split('.').last().toInt() != 0;
}

int storeAddress(const QLineEdit* edit, char* out, bool (*accepts)(const QByteArray&)) {
    if (edit == nullptr || out == nullptr) {
        return -1;
    }
    const QByteArray text = edit->text().toLatin1();
    if (!accepts(text)) {
        QVexoMessageBox::information(nullptr, QObject::tr("error"), QObject::tr("IP format error"));
        return -1;
    }
    std::strncpy(out, text.constData(), kIpTextSize - 1);
    out[kIpTextSize - 1] = '\0';
    return 0;
}

bool isWordBit(int bit) {
    return bit >= 0 && bit < kWordBits;
}

using Account = VEXO_NET_DVR_USER_INFO_V2;

constexpr struct {
    VexoUserAction action;
    uint8_t (Account::*channels)[VEXO_MAX_CHANNELS_V2];
} kChannelRights[] = {
    {kActionPtz, &Account::byRemotePTZ},
    {kActionRecord, &Account::byRemoteRecord},
    {kActionPlayback, &Account::byRemotePlayback},
    {kActionPreview, &Account::byRemotePreview},
};

constexpr struct {
    VexoUserAction action;
    VEXO_REMOTE_RIGHT right;
    int bits = 1;
} kDeviceRights[] = {
    {kActionSettings, VEXO_REMOTE_RIGHT_SETTINGS},
    {kActionLog, VEXO_REMOTE_RIGHT_LOG},
    {kActionUpgradeFormat, VEXO_REMOTE_RIGHT_UPGRADE_FORMAT},
    {kActionView, VEXO_REMOTE_RIGHT_VIEW},
    {kActionIpDevices, VEXO_REMOTE_RIGHT_IP_DEVICES},
    {kActionBackup, VEXO_REMOTE_RIGHT_BACKUP, VEXO_MAX_CHANNELS_V2},
    {kActionReboot, VEXO_REMOTE_RIGHT_REBOOT},
    {kActionVoice, VEXO_REMOTE_RIGHT_VOICE},
    {kActionAlarm, VEXO_REMOTE_RIGHT_ALARM},
    {kActionSerial, VEXO_REMOTE_RIGHT_SERIAL},
};

}  // namespace

int s_iUserState = 0;

int checkIP(const char* text) {
    return isHostAddress(text) ? 0 : -1;
}

int checkDottedQuad(const char* text) {
    return isDottedQuad(text) ? 0 : -1;
}

int editToIP(const QLineEdit* edit, char* out) {
    return storeAddress(edit, out, isHostAddress);
}

int editToDottedQuad(const QLineEdit* edit, char* out) {
    return storeAddress(edit, out, isDottedQuad);
}

int SetBit32(int* word, int bit, int on) {
    if (!isWordBit(bit)) {
        return -1;
    }
    const auto mask = static_cast<int>(1U << bit);
    *word = on != 0 ? *word | mask : *word & ~mask;
    return 0;
}

int GetBit32(int word, int bit) {
    return isWordBit(bit) ? static_cast<int>(static_cast<unsigned>(word) >> bit & 1U) : -1;
}

QMBitArray checkUserRight(int userId, VexoUserAction action) {
    QMBitArray granted(VEXO_MAX_CHANNELS_V2);
    Account account{};
    if (U7_NET_DVR_GetUserInfo_V2(userId, &account) == 0) {
        return granted;
    }
    for (const auto& row : kChannelRights) {
        if (row.action == action) {
            for (int channel = 0; channel < granted.size(); ++channel) {
                granted.setBit(channel, (account.*row.channels)[channel] == 1);
            }
            return granted;
        }
    }
    for (const auto& row : kDeviceRights) {
        if (row.action == action) {
            granted.fill(account.byRemoteRight[row.right] != 0, 0, row.bits);
            return granted;
        }
    }
    UI_LOG_ERROR("erro iUserAction %d\n", action);
    return granted;
}

long Login(char* user, char* password, char* address, unsigned short port) {
    VEXO_NET_DVR_DEVICEINFO device{};
    const long userId = U7_NET_DVR_Login(address, port, user, password, &device);
    if (userId < 0) {
        UI_LOG_ERROR("Login DVR failed ... LastError[%d]\n", U7_NET_DVR_GetLastError());
        return -1;
    }
    s_iUserState = 1;
    return userId;
}

int LogOut() {
    s_iUserState = 0;
    return 1;
}

int limitProcessTime(int) {
    return 0;
}
