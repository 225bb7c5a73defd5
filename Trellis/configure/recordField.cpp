#include "recordField.h"

#include <cstring>

QString localText(const char* field, std::size_t size) {
    return QString::fromLocal8Bit(field, static_cast<int>(strnlen(field, size)));
}

QString textThatFits(QString text, std::size_t size) {
    text.truncate(static_cast<int>(size));
    while (!text.isEmpty() &&
           (QChar(text.back()).isHighSurrogate() || static_cast<std::size_t>(text.toLocal8Bit().size()) >= size)) {
        text.chop(1);
    }
    return text;
}

void storeLocalText(char* field, std::size_t size, const QString& text) {
    const QByteArray bytes = textThatFits(text, size).toLocal8Bit();
    std::memset(field, 0, size);
    std::memcpy(field, bytes.constData(), bytes.size());
}
