// The marks of the three display rows, and the words that say the same for screen readers: which
// notes the two entry rows share, which notes of a scale clash with the chord in the other row, and
// which rows sound each note of the note-name row, and how those rows spell its black keys.
#pragma once

#include <array>
#include <string_view>

#include <QCoreApplication>
#include <QString>

#include "engine/Entry.h"

class RowLabel;

class RowMarker {
    Q_DECLARE_TR_FUNCTIONS(RowMarker)

public:
    // labels[i] shows row i: the note names, then the first and the second entry field's row.
    explicit RowMarker(const std::array<RowLabel*, 3>& labels);

    // Marks the displayed cells, names the note-name row's sounding black keys as the fields spell
    // them, and renews the labels' accessible descriptions from the two entry fields' rows
    // (absolute, as evaluated) and the entries they came from; run after every refresh of the rows,
    // with the stretch of lowNote and barLength that the rows were cut to.
    void Update(const std::array<std::string_view, 2>& rows, const std::array<tonvista::Entry, 2>& entries,
                std::string_view lowNote, int barLength);

private:
    std::array<RowLabel*, 3> labels_;
};
