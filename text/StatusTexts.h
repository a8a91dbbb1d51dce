// The engine's reports worded for the user, in the user's language: the caption of a scale look-up
// and the error box of a catalogue that cannot be read.
#pragma once

#include <QCoreApplication>
#include <QString>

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
