#include "recordField.h"

#include <algorithm>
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

QString TextField::get() const {
    return isLatin1 ? QString::fromLatin1(data(), static_cast<int>(strnlen(data(), size))) : localText(data(), size);
}

QString TextField::fitting(QString text) const {
    if (!isLatin1) {
        return textThatFits(text, size);
    }
    const auto end = std::remove_if(text.begin(), text.end(), [](QChar c) { return c.toLatin1() == 0; });
    text.truncate(static_cast<int>(end - text.begin()));
    return text.left(static_cast<int>(size) - 1);
}

void TextField::set(const QString& text) const {
    if (isLatin1) {
        std::strncpy(data(), fitting(text).toLatin1().constData(), size);
    } else {
        storeLocalText(data(), size, text);
    }
}

TextField latin1(TextField field) {
    field.isLatin1 = true;
    return field;
}
