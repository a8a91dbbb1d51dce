// The edge between Qt's texts and the engine's: texts cross it as UTF-8 std::string, and an entry
// crosses it without its spaces, as the engine's splitter takes it.
#pragma once

#include <string>

#include <QString>

inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string S(const QString& text) { return text.toStdString(); }

// EntryText("C on E") == "ConE".
inline std::string EntryText(const QString& text) { return S(QString(text).remove(u' ')); }
