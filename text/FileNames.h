// File names as the system has them: bytes, not always UTF-8. A name travels through the program as a
// QString that keeps every byte, and is opened as the very bytes it was given.
#pragma once

#include <string>
#include <string_view>

#include <QString>

// FileNameText("latin1-\xe9.txt") == u"latin1-\xdce9.txt": UTF-8 read as such, and each byte that is
// not UTF-8 kept as the lone surrogate U+DC00 + byte, which no valid text holds.
QString FileNameText(std::string_view bytes);

// FileNameBytes(FileNameText(bytes)) == bytes for any bytes: what is opened.
std::string FileNameBytes(const QString& name);

// The value of an environment variable as a file name, every byte kept; empty when unset.
QString FileNameFromEnvironment(const char* variable);
