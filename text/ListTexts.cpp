/*
 * Folds lists into one text with joiners that the translation supplies.
 */
#include "text/ListTexts.h"

QString ListTexts::Notes(const std::vector<std::string>& notes)
{
    QStringList names;
    for (const std::string& note : notes) names.append(QString::fromStdString(note));
    return names.join(tr(", ", "between the notes of a list"));
}

QString ListTexts::Sentences(const QStringList& sentences)
{
    QString text;
    // Both arguments go in at once, so a "%2" inside a sentence stays literal.
    for (const QString& sentence : sentences)
        text = text.isEmpty() ? sentence : tr("%1 %2", "one sentence after another").arg(text, sentence);
    return text;
}
