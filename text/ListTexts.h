// The words that join others in the descriptions screen readers read: the notes of a list, and
// sentences one after another, in the user's language.
#pragma once

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ListTexts {
    Q_DECLARE_TR_FUNCTIONS(ListTexts)

public:
    // Notes({"C", "E", "G"}) == "C, E, G" in English, "C、E、G" in Japanese.
    static QString Notes(const std::vector<std::string>& notes);

    // Sentences({"Held: C.", "Picked: E."}) == "Held: C. Picked: E.": English puts a space between
    // them, Japanese none.
    static QString Sentences(const QStringList& sentences);
};
