// A display row: a label whose text stays the plain row, which screen readers and the history log
// read, with its marked cells painted over in colours of their own.
#pragma once

#include <vector>

#include <QLabel>

#include "engine/RowMarks.h"

class RowLabel : public QLabel {
    Q_OBJECT

public:
    explicit RowLabel(QWidget* parent = nullptr);

    // One mark per displayed cell, in the order of the text's cells. Cells without a mark, and all of
    // them after SetMarks({}), look as a plain label draws them.
    void SetMarks(std::vector<tonvista::CellMark> marks);
    const std::vector<tonvista::CellMark>& Marks() const { return marks_; }

    // Two characters per displayed cell, in the order of the text's cells, that a marked cell shows in
    // place of its own label: the note-name row's blank black keys then read as the spelled notes
    // that sound there ("Bb"). A name of other than two characters, a cell beyond the names and an
    // unmarked cell keep the text's own label; text() stays the plain row.
    void SetCellNames(std::vector<QString> names);
    const std::vector<QString>& CellNames() const { return names_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<tonvista::CellMark> marks_;
    std::vector<QString> names_;
};
