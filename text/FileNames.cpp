#include "text/FileNames.h"

#include <cstdlib>

namespace {

constexpr char16_t KeptByte = 0xDC00;

// The length of the well-formed UTF-8 sequence at the start of text, 0 when there is none: no
// overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t SequenceLength(std::string_view text, char32_t& code)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (i > 1 && (byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    return length;
}

}  // namespace

QString FileNameText(std::string_view bytes)
{
    QString name;
    name.reserve(qsizetype(bytes.size()));
    while (!bytes.empty()) {
        char32_t code = 0;
        const std::size_t length = SequenceLength(bytes, code);
        if (length == 0) {
            name.append(QChar(char16_t(KeptByte + static_cast<unsigned char>(bytes.front()))));
            bytes.remove_prefix(1);
            continue;
        }
        name.append(QString::fromUcs4(&code, 1));
        bytes.remove_prefix(length);
    }
    return name;
}

std::string FileNameBytes(const QString& name)
{
    std::string bytes;
    bytes.reserve(std::size_t(name.size()));
    const auto append = [&](const QString& text) { bytes += text.toUtf8().toStdString(); };
    qsizetype plain = 0;  // where the text not yet written begins
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        const bool pairEnd = i > 0 && name[i - 1].isHighSurrogate();
        if (unit >= KeptByte + 0x80 && unit <= KeptByte + 0xFF && !pairEnd) {
            append(name.mid(plain, i - plain));
            bytes += char(unit - KeptByte);
            plain = i + 1;
        }
    }
    append(name.mid(plain));
    return bytes;
}

QString FileNameFromEnvironment(const char* variable)
{
    const char* const value = std::getenv(variable);
    return value == nullptr ? QString() : FileNameText(value);
}
