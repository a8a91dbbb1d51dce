// The engine's reports worded for the user, in the user's language: the caption of a scale look-up,
// the error box of a catalogue that cannot be read, and an entry evaluated with its captions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "engine/IntervalRow.h"
#include "engine/ScaleCatalogue.h"
#include "text/TextPattern.h"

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

    // SearchedFolders({"/home/me", "/usr/share/tonvista"}) == "Looked for Scale.txt in these folders, in
    // order:\n/home/me\n/usr/share/tonvista" in English: where a catalogue was searched for in vain.
    static QString SearchedFolders(const QStringList& folders);

    // What the window does without a catalogue, said under the error box's reason.
    static QString GoesOnWithoutScales();

    // The caption of a scale request or F4 while no catalogue is loaded, in place of the unknown scale.
    static QString NoCatalogue();

    // NotARowCaption("Scale.txt", {4}) == "Tonvista - [Error] Scale.txt, line 5: the line under a scale's
    // name is not a row of 12 cells" in English; lines count from 0 and are shown from 1.
    static QString NotARowCaption(const QString& file, const std::vector<std::size_t>& lines);

    // NotARowLine("Scale.txt", 4) == "Scale.txt: line 5: the line under a scale's name is not a row of
    // 12 cells" in English: one line of standard error for --print.
    static QString NotARowLine(const QString& file, std::size_t line);

private:
    friend class ScaleCaptions;
    // The caption of each kind of look-up, with its %1 for a found scale's name line.
    static QString ScaleCaption(tonvista::ScaleStatus::Kind kind);
};

// StatusTexts::Scale for each of many entries, worded once in the language installed when it is
// made, and appended in UTF-8.
class ScaleCaptions {
public:
    ScaleCaptions();

    // Appends StatusTexts::Scale(catalogue, status).toUtf8(); false, with nothing appended, when a
    // found scale's name line is not plain UTF-8, for the caller to word through Scale().
    bool Append(std::string& out, const tonvista::ScaleCatalogue& catalogue, const tonvista::ScaleStatus& status) const;
    // Whether the captions hold no control character of their own.
    bool Plain() const;

private:
    TextPattern askForName_;
    TextPattern undefined_;
    TextPattern named_;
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
