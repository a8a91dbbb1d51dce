// The engine's reports worded for the user, in the user's language: the caption of a scale look-up,
// the error box of a catalogue that cannot be read, and an entry evaluated with its captions.
#pragma once

#include <string_view>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "engine/IntervalRow.h"
#include "engine/ScaleCatalogue.h"

class StatusTexts {
    Q_DECLARE_TR_FUNCTIONS(StatusTexts)

public:
    // Scale(catalogue, {Named, 1}) == "Tonvista - Scale: scDorian" in English when line 1 is "scDorian".
    static QString Scale(const tonvista::ScaleCatalogue& catalogue, const tonvista::ScaleStatus& status);

    // FirstCharacterError() == "Tonvista - [Error] Start with the root note, A to G" in English: an
    // entry that does not begin with a note letter.
    static QString FirstCharacterError();

    // CatalogueError(ScaleFileError("Scale.txt")) == "Cannot open the file Scale.txt." in English.
    static QString CatalogueError(const tonvista::ScaleFileError& error);
};

// An entry evaluated as the window shows it and --print prints it.
struct WordedEvaluation {
    tonvista::IntervalRow row;  // absolute: cell 0 is C; the blank row for a text that is no entry
    QString error;              // the first-character error for a text that is no entry, else empty
    QStringList statuses;       // the caption of each scale look-up, in the order they ran
};

// EvaluateEntry(catalogue, "DscDorian") == {DscDorian's row, "", {"Tonvista - Scale: scDorian"}} in
// English when the catalogue holds scDorian; EvaluateEntry(catalogue, "h7") == {BlankRow,
// FirstCharacterError(), {}}.
WordedEvaluation EvaluateEntry(const tonvista::ScaleCatalogue& catalogue, std::string_view text);
