#include "recordField.h"

#include <algorithm>
#include <cstring>

QString localText(const char* field, std::size_t size) {
    return QString::fromLocal8Bit(field, static_cast<int>(strnlen(field, size)));
}

namespace {

/// The longest start of `text` whose local encoding takes at most `bytes` bytes. Never splits a character.
QString localTextOfAtMost(QString text, std::size_t bytes) {
    text.truncate(static_cast<int>(bytes));
    while (!text.isEmpty() &&
           (QChar(text.back()).isHighSurrogate() || static_cast<std::size_t>(text.toLocal8Bit().size()) > bytes)) {
        text.chop(1);
    }
    return text;
}

void storeLocal(char* field, std::size_t size, const QByteArray& bytes) {
    std::memset(field, 0, size);
    std::memcpy(field, bytes.constData(), std::min<std::size_t>(bytes.size(), size));
}

}  // namespace

QString textThatFits(QString text, std::size_t size) {
    return size == 0 ? QString() : localTextOfAtMost(std::move(text), size - 1);
}

void storeLocalText(char* field, std::size_t size, const QString& text) {
    storeLocal(field, size, textThatFits(text, size).toLocal8Bit());
}

QString TextField::get() const {
    return isLatin1 ? QString::fromLatin1(data(), static_cast<int>(strnlen(data(), size))) : localText(data(), size);
}

QString TextField::fitting(QString text) const {
    if (!isLatin1) {
        return localTextOfAtMost(std::move(text), capacity());
    }
    const auto end = std::remove_if(text.begin(), text.end(), [](QChar c) { return c.toLatin1() == 0; });
    text.truncate(static_cast<int>(end - text.begin()));
    return text.left(static_cast<int>(capacity()));
}

void TextField::set(const QString& text) const {
    const QString stored = fitting(text);
    storeLocal(data(), size, isLatin1 ? stored.toLatin1() : stored.toLocal8Bit());
}

TextField latin1(TextField field) {
    field.isLatin1 = true;
    return field;
}

TextField wholeWidth(TextField field) {
    field.fillsWidth = true;
    return field;
}
