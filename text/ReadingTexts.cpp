#include "text/ReadingTexts.h"

#include <QStringList>

using tonvista::ChordReading;

QString ReadingTexts::Caption(const QString& written, const ChordReading& reading)
{
    if (!reading.said) return {};
    QStringList notes;
    for (const std::string& note : reading.notes) notes.append(QString::fromStdString(note));
    QString text = tr("Tonvista - %1 read as %2: %3")
                       .arg(written.trimmed(), QString::fromStdString(reading.readAs),
                            notes.join(u' '));  // spaced in either language, as chord tones are written
    const QString other = QString::fromStdString(reading.otherReading);
    switch (reading.convention) {
        case ChordReading::Convention::LoneTension:
            if (!reading.dominant) return tr("%1; with its seventh: %2").arg(text, other);
            if (reading.tension == 9) return tr("%1; the dominant ninth is %2").arg(text, other);
            if (reading.tension == 11) return tr("%1; the dominant eleventh is %2").arg(text, other);
            return tr("%1; the dominant thirteenth is %2").arg(text, other);
        case ChordReading::Convention::BareDim: return tr("%1; the diminished triad is %2").arg(text, other);
        case ChordReading::Convention::None: break;
    }
    return text;
}

QString ReadingTexts::Cut(int kept) { return tr("Tonvista - Only the first %1 characters were kept").arg(kept); }
