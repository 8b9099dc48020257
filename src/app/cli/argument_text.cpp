#include "app/cli/argument_text.h"

#include <QByteArrayView>

namespace kelvo::app {

namespace {

constexpr char16_t kEscapedByte = 0xDC00;
constexpr std::size_t kLongestCharacter = 4;

// The length of the UTF-8 character at `at`, or 0 when the byte there begins none.
std::size_t characterLength(std::string_view bytes, std::size_t at) {
    for (std::size_t length = 1; length <= kLongestCharacter && at + length <= bytes.size();
         ++length)
        if (QByteArrayView(bytes.data() + at, qsizetype(length)).isValidUtf8())
            return length;
    return 0;
}

// A lone surrogate of the escaped range, not the second half of a pair.
bool isEscapedByte(const QString& text, qsizetype i) {
    const char16_t c = text[i].unicode();
    return c >= kEscapedByte + 0x80 && c <= kEscapedByte + 0xFF &&
           (i == 0 || !text[i - 1].isHighSurrogate());
}

}  // namespace

QString argumentText(std::string_view bytes) {
    if (QByteArrayView(bytes.data(), qsizetype(bytes.size())).isValidUtf8())
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    QString text;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = characterLength(bytes, at);
        if (length == 0) {
            text += QChar(char16_t(kEscapedByte + std::uint8_t(bytes[at])));
            ++at;
        } else {
            text += QString::fromUtf8(bytes.data() + at, qsizetype(length));
            at += length;
        }
    }
    return text;
}

std::string argumentBytes(const QString& text) {
    std::string bytes;
    qsizetype plain = 0;  // where the run of text not yet encoded begins
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool escaped = i < text.size() && isEscapedByte(text, i);
        if (i < text.size() && !escaped)
            continue;
        bytes += text.mid(plain, i - plain).toStdString();
        if (escaped)
            bytes += char(text[i].unicode() - kEscapedByte);
        plain = i + 1;
    }
    return bytes;
}

}  // namespace kelvo::app
