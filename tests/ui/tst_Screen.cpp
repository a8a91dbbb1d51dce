// The window on a screen that holds less than the bar would grow it to, as at 200% on a desktop
// screen: the window stays on the screen, and every cell of every row and every key of the strip
// under them still shows, lined up, and answers a click. Runs on whichever screen the test is given;
// the window tests at 100% on a wide screen keep the design's sizes.
#include <algorithm>
#include <cmath>

#include <QImage>
#include <QScreen>
#include <QtTest>

#include "tests/ui/WindowFixture.h"
#include "ui/KeyboardStrip.h"

namespace {

// The bar length's bands and the window's outer width in each, as on a screen that holds them all.
int BandWidth(int barLength)
{
    return barLength <= 12 ? 515 : barLength <= 14 ? 574 : barLength <= 20 ? 750 : barLength <= 25 ? 899 : 1015;
}

const QColor NoteRowBack(45, 39, 75);

}  // namespace

class TestScreen : public fixture::WindowTest {
    Q_OBJECT

    QRect Available() const { return form->screen()->availableGeometry(); }

    void SetBarLength(int barLength)
    {
        QSlider* slider = Slider(QStringLiteral("TrBar_BarLength"));
        slider->setValue(barLength == 12 ? 11 : 12);
        slider->setValue(barLength);
        QCOMPARE(form->BarLength(), barLength);
    }

private slots:
    void initTestCase()
    {
        fixture::UseTheSampleCatalogue();
        QVERIFY2(QGuiApplication::primaryScreen()->availableGeometry().width() < 1015,
                 "run on a screen narrower than the widest band, e.g. with QT_SCALE_FACTOR=2");
    }
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { CloseWindow(); }

    // Shown at the design's place, the window is moved and narrowed only as far as the screen asks.
    void startsOnTheScreen()
    {
        const QRect outer = form->frameGeometry();
        QVERIFY2(Available().contains(QRect(outer.left(), Available().top(), outer.width(), 1)),
                 qPrintable(QStringLiteral("%1 wide at %2").arg(outer.width()).arg(outer.left())));
        QCOMPARE(outer.width(), std::min(646, Available().width()));
    }

    void barLengths_data()
    {
        QTest::addColumn<int>("barLength");
        for (int length : {1, 12, 13, 20, 21, 24, 25, 26, 29})
            // clang-format off
            QTest::addRow("%d cells", length) << length;
        // clang-format on
    }

    // The window takes the band's width where the screen holds it, the screen's width where it does
    // not, and stands on the screen from edge to edge.
    void barLengths()
    {
        QFETCH(int, barLength);
        SetBarLength(barLength);
        const QRect outer = form->frameGeometry();
        QCOMPARE(outer.width(), std::min(BandWidth(barLength), Available().width()));
        QVERIFY2(outer.left() >= Available().left() && outer.right() <= Available().right(),
                 qPrintable(QStringLiteral("%1 wide at %2").arg(outer.width()).arg(outer.left())));
        QCOMPARE(form->frameGeometry().height(), 451);  // the height is the design's
    }

    void everyCellShows_data() { barLengths_data(); }

    // Every cell of the three rows stands inside the window, in one font for the three, the design's
    // where it fits; the last cell's letters are drawn inside the window.
    void everyCellShows()
    {
        QFETCH(int, barLength);
        SetBarLength(barLength);
        const QFont font = Row(0)->font();
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(Row(r)->font(), font);
            QCOMPARE(Row(r)->text().size(), 3 * barLength);
            QVERIFY(Row(r)->width() >= QFontMetricsF(font).horizontalAdvance(Row(r)->text()));
            const int end = Row(r)->geometry().right();
            QVERIFY2(end < form->width(),
                     qPrintable(QStringLiteral("row %1 ends at %2 of %3").arg(r).arg(end).arg(form->width())));
        }
        const int room = Available().width() - (form->frameGeometry().width() - form->width()) - 135 - 8;
        QFont design = font;  // the rows' font differs from the design's in its size alone
        design.setPixelSize(17);
        const bool designFits = QFontMetricsF(design).horizontalAdvance(Row(0)->text()) <= room;
        QCOMPARE(QFontInfo(font).pixelSize() == 17, designFits);
        QVERIFY(QFontInfo(font).pixelSize() >= 8);

        // On screen: the note-name row's last cell has ink other than the row's background.
        const QImage window = form->grab().toImage();
        const qreal ratio = window.devicePixelRatio();
        const int left = CellEdge(Row(0), barLength - 1);
        const int right = CellEdge(Row(0), barLength) - 1;
        bool ink = false;
        for (int x = int(left * ratio); x < int(right * ratio) && !ink; ++x)
            for (int y = int(Row(0)->y() * ratio); y < int((Row(0)->geometry().bottom() + 1) * ratio) && !ink; ++y)
                ink = window.pixelColor(x, y) != NoteRowBack;
        QVERIFY2(ink, qPrintable(Row(0)->text().right(3)));
    }

    void keysLineUp_data() { barLengths_data(); }

    // Each key of the strip stands under its cells, whatever font the rows took, inside the window,
    // and a click on the last one puts its note into the field.
    void keysLineUp()
    {
        QFETCH(int, barLength);
        SetBarLength(barLength);
        KeyboardStrip* strip = Strip();
        QCOMPARE(strip->KeyCount(), barLength);
        for (int i = 0; i < barLength; ++i) {
            CompareKeyWithCells(i);
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(strip->geometry().right() < form->width());

        Field(1)->setText(QString());
        const QRect last = strip->KeyRect(barLength - 1);
        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() - 2));
        const QString letter = Row(0)->text().mid(3 * (barLength - 1), 1).trimmed();
        if (!letter.isEmpty())  // a white key: its letter leads the field's note list
            QVERIFY2(Field(1)->text().startsWith(letter), qPrintable(Field(1)->text()));
        else
            QVERIFY(!Field(1)->text().isEmpty());
    }
};

QTEST_MAIN(TestScreen)
#include "tst_Screen.moc"
