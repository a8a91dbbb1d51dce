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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<tonvista::CellMark> marks_;
};
