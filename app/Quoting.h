// Texts from the command line shown on one line: control characters written as a shell quotes them,
// so that a line break in an argument cannot split a row or a message and no escape sequence reaches
// the terminal.
#pragma once

#include <string>
#include <string_view>

#include <QString>
#include <QStringList>

// ShellQuoted("Dm7\nG7") == "$'Dm7\\nG7'", as bash's printf %q writes it; ShellQuoted("C on E") ==
// "C on E": a text without control characters (C0, DEL or C1) is shown as it is.
std::string ShellQuoted(std::string_view text);
// ShellQuoted(text) appended to out, without a copy of its own for the text that needs none.
void AppendShellQuoted(std::string& out, std::string_view text);
QString ShellQuoted(const QString& text);

// OnOneLine("Unknown option 'a\nb'.", {"--a\nb"}) == "Unknown option '$'a\\nb''.": each argument (or
// its option name or value) that the message quotes is shown as ShellQuoted shows it; any control
// character left, from elsewhere, is escaped in place.
QString OnOneLine(const QString& message, const QStringList& arguments);
