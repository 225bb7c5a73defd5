#include "dvr_common.h"

#include <QLineEdit>
#include <algorithm>
#include <cstring>

#include "vexowidget.h"

namespace {

constexpr int kWordBits = 32;
constexpr int kAddressNumbers = 4;
constexpr int kLargestAddressNumber = 255;

bool isAddressNumber(const QByteArray& text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit) &&
           text.toLongLong() <= kLargestAddressNumber;
}

bool isAddress(const QByteArray& text) {
    const QList<QByteArray> numbers = text.split('.');
    return text.size() < kIpTextSize && numbers.size() == kAddressNumbers &&
           std::all_of(numbers.begin(), numbers.end(), isAddressNumber) && numbers.first().toInt() != 0;
}

bool isWordBit(int bit) {
    return bit >= 0 && bit < kWordBits;
}

}  // namespace

int checkIP(const char* text) {
    return isAddress(text) ? 0 : -1;
}

int editToIP(const QLineEdit* edit, char* out) {
    if (edit == nullptr || out == nullptr) {
        return -1;
    }
    const QByteArray text = edit->text().toLatin1();
    if (checkIP(text.constData()) != 0) {
        QVexoMessageBox::information(nullptr, QObject::tr("error"), QObject::tr("IP format error"));
        return -1;
    }
    std::strncpy(out, text.constData(), kIpTextSize - 1);
    out[kIpTextSize - 1] = '\0';
    return 0;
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
