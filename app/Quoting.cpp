#include "app/Quoting.h"

#include <algorithm>
#include <array>

namespace {

// C0 and DEL; a C1 control is the two bytes C2 80 to C2 9F in UTF-8.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }
bool IsC1(std::string_view text, std::size_t at)
{
    return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

bool HasControl(std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at)
        if (IsControl(static_cast<unsigned char>(text[at])) || IsC1(text, at)) return true;
    return false;
}

// What $'...' writes for a byte: its letter escape where bash has one, else three octal digits.
void AppendEscaped(std::string& out, unsigned char c)
{
    constexpr std::array<std::pair<unsigned char, char>, 8> Letters{{
        {'\a', 'a'},
        {'\b', 'b'},
        {'\t', 't'},
        {'\n', 'n'},
        {'\v', 'v'},
        {'\f', 'f'},
        {'\r', 'r'},
        {0x1B, 'E'},
    }};
    out += '\\';
    const auto* letter = std::find_if(Letters.begin(), Letters.end(), [c](const auto& l) { return l.first == c; });
    if (letter != Letters.end()) {
        out += letter->second;
        return;
    }
    out += char('0' + (c >> 6));
    out += char('0' + ((c >> 3) & 7));
    out += char('0' + (c & 7));
}

// The text with its control characters escaped, the rest as it is: the inside of $'...' without the
// quotes and backslashes that only the quoted form escapes.
std::string Escaped(std::string_view text, bool quoted)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (IsC1(text, at)) {
            AppendEscaped(out, c);
            AppendEscaped(out, static_cast<unsigned char>(text[++at]));
        } else if (IsControl(c)) {
            AppendEscaped(out, c);
        } else {
            if (quoted && (c == '\\' || c == '\'')) out += '\\';
            out += char(c);
        }
    }
    return out;
}

bool HasControl(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); });
}

}  // namespace

std::string ShellQuoted(std::string_view text)
{
    if (!HasControl(text)) return std::string(text);
    return "$'" + Escaped(text, true) + '\'';
}

void AppendShellQuoted(std::string& out, std::string_view text)
{
    if (!HasControl(text))
        out += text;
    else
        out.append("$'").append(Escaped(text, true)).append(1, '\'');
}

QString ShellQuoted(const QString& text)
{
    if (!HasControl(text)) return text;
    return QString::fromStdString(ShellQuoted(text.toStdString()));
}

QString OnOneLine(const QString& message, const QStringList& arguments)
{
    if (!HasControl(message)) return message;
    // The whole argument, its value after "=", and the option's name as the parser's messages quote it.
    QStringList given;
    for (const QString& argument : arguments) {
        if (!HasControl(argument)) continue;
        const qsizetype equals = argument.indexOf(u'=');
        given << argument;
        if (equals >= 0) given << argument.mid(equals + 1);
        QString name = argument.left(equals < 0 ? argument.size() : equals);
        while (name.startsWith(u'-')) name.remove(0, 1);
        given << name;
    }
    std::sort(given.begin(), given.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString shown = message;
    for (const QString& text : given)
        if (HasControl(text)) shown.replace(text, ShellQuoted(text));
    return QString::fromStdString(Escaped(shown.toStdString(), false));
}
