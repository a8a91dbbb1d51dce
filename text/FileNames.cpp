/*
 * Turns file-name bytes into UTF-16 and back without loss. Valid UTF-8 sequences are converted as
 * usual, while a byte that starts none becomes a single low surrogate, which the way back
 * recognises and writes as that one byte.
 */
#include "text/FileNames.h"

#include <cstdlib>

#include "text/Utf8.h"

namespace {

constexpr char16_t KeptByte = 0xDC00;

}  // namespace

QString FileNameText(std::string_view bytes)
{
    QString name;
    name.reserve(qsizetype(bytes.size()));
    while (!bytes.empty()) {
        char32_t code = 0;
        const std::size_t length = Utf8SequenceLength(bytes, code);
        // Only one byte is consumed, so decoding resumes at the very next one.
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
        // U+10080 is the pair D800 DC80: its second half lies in this range but belongs to a
        // character, not to a kept byte.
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
    // A string_view must not be built from a null pointer.
    return value == nullptr ? QString() : FileNameText(value);
}
