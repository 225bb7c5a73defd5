// A member of a record, as a control sees it.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <type_traits>

/// The text of a record's field in the local encoding: up to its zero, or the whole field.
QString localText(const char* field, std::size_t size);

/// The longest start of `text` whose local encoding leaves room for a zero in `size` bytes. Never splits a character.
QString textThatFits(QString text, std::size_t size);

/// Stores as much of `text` as fits, and zeros after it.
void storeLocalText(char* field, std::size_t size, const QString& text);

template <std::size_t N>
QString localText(const char (&field)[N]) {
    return localText(field, N);
}

template <std::size_t N>
void storeLocalText(char (&field)[N], const QString& text) {
    storeLocalText(field, N, text);
}

/// For a text that is only shown, and that the recorder sends in UTF-8.
template <std::size_t N>
QString utf8Text(const char (&field)[N]) {
    return QString::fromUtf8(field, static_cast<int>(qstrnlen(field, N)));
}

/// "00:1a:2b:3c:4d:5e".
template <std::size_t N>
QString macText(const uint8_t (&address)[N]) {
    return QByteArray(reinterpret_cast<const char*>(address), N).toHex(':');
}

/// An integer member. Made from the member itself where it stays in one place, from a function that returns it where
/// it moves (with the channel on show, say), or from a pair of functions where the control shows something derived.
struct NumberField {
    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    NumberField(T& member) : NumberField([&member]() -> T& { return member; }) {}

    template <class Locate, class T = std::invoke_result_t<Locate>>
    NumberField(Locate locate)
        : get(locate), set([locate](qint64 value) { locate() = static_cast<std::remove_reference_t<T>>(value); }) {}

    NumberField(std::function<qint64()> getter, std::function<void(qint64)> setter)
        : get(std::move(getter)), set(std::move(setter)) {}

    std::function<qint64()> get;
    std::function<void(qint64)> set;
};

/// A text member, made from the member or from a function that returns it.
struct TextField {
    template <std::size_t N>
    TextField(char (&member)[N]) : data([&member]() -> char* { return member; }), size(N) {}

    template <class Locate, class T = std::invoke_result_t<Locate>>
    TextField(Locate locate) : data(locate), size(std::extent_v<std::remove_reference_t<T>>) {
        static_assert(std::is_array_v<std::remove_reference_t<T>>, "return the member by reference");
    }

    QString get() const;
    /// What the field can hold of `text`.
    QString fitting(QString text) const;
    /// Stores that much, and zeros after it.
    void set(const QString& text) const;
    /// How many bytes of text it holds.
    std::size_t capacity() const { return fillsWidth ? size : size - 1; }

    std::function<char*()> data;
    std::size_t size;
    bool isLatin1 = false;    ///< Otherwise it is in the local encoding.
    bool fillsWidth = false;  ///< Text may take every byte, with no zero after it.
};

/// The same member, for a text that the recorder keeps in Latin-1.
TextField latin1(TextField field);
/// The same member, for a text that may fill it to the last byte.
TextField wholeWidth(TextField field);
