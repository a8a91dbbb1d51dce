#include "ui/RowLabel.h"

#include <algorithm>
#include <utility>

#include <QPainter>
#include <QStyle>

#include "ui/FieldColours.h"

using tonvista::CellMark;
using tonvista::CellWidth;

namespace {

// Common tones in steel blue and clashes in vermilion: the two stay apart for every kind of colour
// vision, and white reads on both as on the dark rows. The note-name row takes the entry fields' own
// green and purple, so the bar reads like a keyboard whose keys each field presses.
const QColor CommonBack(24, 98, 150);
const QColor ClashBack(196, 64, 24);
const QColor MarkedText(255, 255, 255);

bool IsMarked(CellMark mark) { return mark != CellMark::Plain; }

// Behind a marked cell's label characters: an upper and a lower half, which differ only for a note
// that both entry rows sound.
struct Look {
    QColor upper;
    QColor lower;
};

Look LookOf(CellMark mark)
{
    switch (mark) {
        case CellMark::Common: return {CommonBack, CommonBack};
        case CellMark::Clash: return {ClashBack, ClashBack};
        case CellMark::First: return {FirstFieldColour, FirstFieldColour};
        case CellMark::Second: return {SecondFieldColour, SecondFieldColour};
        case CellMark::Both:
            return {FirstFieldColour, SecondFieldColour};  // the first row above the second, as on screen
        case CellMark::Plain: break;
    }
    return {};
}

}  // namespace

RowLabel::RowLabel(QWidget* parent) : QLabel(parent) {}

void RowLabel::SetMarks(std::vector<CellMark> marks)
{
    if (marks == marks_) return;
    marks_ = std::move(marks);
    update();
}

void RowLabel::SetCellNames(std::vector<QString> names)
{
    if (names == names_) return;
    names_ = std::move(names);
    update();
}

// The label draws the whole row as it always has; each marked cell is then filled and its two label
// characters, or the cell's name in their place, drawn again where the label put them. In a fixed-pitch font a character stands at the
// sum of the advances of the characters before it, so no glyph moves by a pixel and the three rows
// keep lining up cell for cell; summing characters spares shaping the row's text over and over. The
// rows have no frame, hence no indent.
void RowLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (std::none_of(marks_.begin(), marks_.end(), IsMarked)) return;

    const QString row = text();
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetricsF metrics(font());
    const auto cells = std::min<qsizetype>(qsizetype(marks_.size()), row.size() / CellWidth);
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));

    QPainter painter(this);
    painter.setPen(MarkedText);
    qreal left = area.left();
    for (qsizetype i = 0; i < cells; ++i) {
        const qreal labelWidth =
            metrics.horizontalAdvance(row[i * CellWidth]) + metrics.horizontalAdvance(row[i * CellWidth + 1]);
        const qreal cellWidth = labelWidth + metrics.horizontalAdvance(row[i * CellWidth + 2]);
        if (!IsMarked(marks_[i])) {
            left += cellWidth;
            continue;
        }
        // The two label characters; the "|" after them keeps the row's own background between cells.
        const QRectF cell(left, area.top(), labelWidth, area.height());
        const Look look = LookOf(marks_[i]);
        const qreal middle = cell.top() + cell.height() / 2;
        painter.fillRect(QRectF(cell.topLeft(), QPointF(cell.right(), middle)), look.upper);
        painter.fillRect(QRectF(QPointF(cell.left(), middle), cell.bottomRight()), look.lower);
        const bool named = i < qsizetype(names_.size()) && names_[std::size_t(i)].size() == 2;
        painter.drawText(QRectF(left, area.top(), area.right() - left, area.height()), flags,
                         named ? names_[std::size_t(i)] : row.mid(i * CellWidth, 2));
        left += cellWidth;
    }
}
