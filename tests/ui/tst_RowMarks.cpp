// The marks on the display rows, seen as a person sees them: pixels of the painted rows, grabbed
// offscreen, and the words that screen readers get for them.
#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QtTest>

#include "engine/Entry.h"
#include "engine/Evaluation.h"
#include "tests/ui/WindowFixture.h"
#include "text/Translations.h"
#include "ui/RowLabel.h"
#include "ui/RowMarker.h"
#include "ui/Unit1.h"

using tonvista::CellMark;

namespace {

const QColor RowBack(16, 15, 21);
const QColor NameRowBack(45, 39, 75);
const QColor RowText(192, 220, 192);
const QColor CommonBack(24, 98, 150);
const QColor ClashBack(196, 64, 24);
const QColor FirstBack(0, 128, 0);
const QColor SecondBack(128, 0, 128);

const QString Row = QStringLiteral("p1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |");

// A row label as the window makes one: fixed pitch, 17 pixels, bold, on the row's own colours.
template <typename Label>
void StyleAsRow(Label& label, const QString& text)
{
    QFont font;
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(17);
    font.setBold(true);
    label.setFont(font);
    label.setTextFormat(Qt::PlainText);
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, RowBack);
    palette.setColor(QPalette::WindowText, RowText);
    label.setPalette(palette);
    label.setText(text);
    label.resize(label.sizeHint().width(), 17);
}

QImage Grab(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The pixels of cell k's two label characters, or of its "|" when bar is set.
QRect CellArea(const QLabel& label, int k, bool bar = false)
{
    const QFontMetrics metrics(label.font());
    const int left = metrics.horizontalAdvance(label.text().left(3 * k + (bar ? 2 : 0)));
    const int right = metrics.horizontalAdvance(label.text().left(3 * k + (bar ? 3 : 2)));
    return QRect(left, 0, right - left, label.height());
}

// How many pixels of area in image have colour.
int Count(const QImage& image, const QRect& area, const QColor& colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

// The pixels of area that are not background: where the glyphs lie.
QList<QPoint> Ink(const QImage& image, const QRect& area, const QColor& background)
{
    QList<QPoint> ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != background) ink.append(QPoint(x, y));
    return ink;
}

std::vector<CellMark> Marks(const char* marks)
{
    std::vector<CellMark> out;
    for (const char* c = marks; *c != '\0'; ++c) out.push_back(CellMark(*c));
    return out;
}

}  // namespace

class TestRowMarks : public QObject {
    Q_OBJECT

private slots:
    void unmarkedCellsLookAsAPlainLabel_data();
    void unmarkedCellsLookAsAPlainLabel();
    void markedCellsTakeTheirColours_data();
    void markedCellsTakeTheirColours();
    void namedCellsShowTheirNames();
    void descriptions_data();
    void descriptions();

    void cleanup();

    void windowMarksTheDisplayedCells_data();
    void windowMarksTheDisplayedCells();
    void windowDescribesTheRows_data();
    void windowDescribesTheRows();
    void windowMarksNothingAgainstABlankRow();
    void windowSpellsTheSoundingBlackKeys_data();
    void windowSpellsTheSoundingBlackKeys();
    void windowDrawsASpelledBlackKey();

private:
    // The window with "Bb7" typed into the first field and "F#" over the second field's text: the
    // first sounds Ab and A# as Bb, the second C#, F# and A#.
    std::unique_ptr<TForm1> TwoSharpAndFlatChords();
    // The window with the sample catalogue, "G7" typed into the first field and the second field's
    // "C7sus4" typed over with "GscMixolydian": common tones G, B, D, F, and the scale's C a semitone
    // above the chord's B.
    std::unique_ptr<TForm1> ChordOverItsScale();
    // The window shown, firstKeys typed into the first field and secondKeys over the second field's
    // text; none when it does not show or the fields do not read firstText and secondText.
    static std::unique_ptr<TForm1> WindowTyping(const QString& firstKeys, const QString& firstText,
                                                const QString& secondKeys, const QString& secondText);
};

void TestRowMarks::unmarkedCellsLookAsAPlainLabel_data()
{
    QTest::addColumn<QString>("marks");
    // clang-format off
    QTest::newRow("no marks") << "";
    QTest::newRow("all plain") << "............";
    QTest::newRow("fewer marks than cells, all plain") << "...";
    QTest::newRow("more marks than cells, the extra ones marked") << "............ccxx12b";
    // clang-format on
}

void TestRowMarks::unmarkedCellsLookAsAPlainLabel()
{
    QFETCH(QString, marks);
    QLabel plain;
    RowLabel row;
    StyleAsRow(plain, Row);
    StyleAsRow(row, Row);
    row.SetMarks(Marks(marks.toLatin1().constData()));
    QCOMPARE(row.text(), Row);
    QCOMPARE(row.size(), plain.size());
    QCOMPARE(Grab(row), Grab(plain));
}

void TestRowMarks::markedCellsTakeTheirColours_data()
{
    QTest::addColumn<char>("mark");
    QTest::addColumn<QColor>("upper");
    QTest::addColumn<QColor>("lower");
    // clang-format off
    QTest::newRow("common") << 'c' << CommonBack << CommonBack;
    QTest::newRow("clash") << 'x' << ClashBack << ClashBack;
    QTest::newRow("first row only") << '1' << FirstBack << FirstBack;
    QTest::newRow("second row only") << '2' << SecondBack << SecondBack;
    QTest::newRow("both rows: the first above the second") << 'b' << FirstBack << SecondBack;
    // clang-format on
}

// On the longest bar, cells 3 ("m3") and 27 (its repeat) are marked, and the blank cell 4 as well; the
// rest of the row stays as a plain label draws it, and the marked glyphs stand exactly where the
// plain label puts them.
void TestRowMarks::markedCellsTakeTheirColours()
{
    QFETCH(char, mark);
    QFETCH(QColor, upper);
    QFETCH(QColor, lower);

    const QString longest = Row + Row + Row.left(15);
    QLabel plain;
    RowLabel row;
    StyleAsRow(plain, longest);
    StyleAsRow(row, longest);
    std::vector<CellMark> marks(29, CellMark::Plain);
    const int marked[] = {3, 4, 27};
    for (int k : marked) marks[k] = CellMark(mark);
    row.SetMarks(marks);
    QCOMPARE(row.text(), longest);

    const QImage before = Grab(plain);
    const QImage after = Grab(row);
    QImage beforeOutside = before;
    QImage afterOutside = after;
    for (int k : marked) {
        const QByteArray where = "cell " + QByteArray::number(k);
        const QRect cell = CellArea(row, k);
        // Two lines of pixels at the top and at the bottom, above and below the glyphs.
        const QRect top(cell.left(), 0, cell.width(), 2);
        const QRect bottom(cell.left(), row.height() - 2, cell.width(), 2);
        QVERIFY2(Count(after, top, upper) > top.width(), where);
        QVERIFY2(Count(after, bottom, lower) > bottom.width(), where);
        // The "|" after the label keeps the row's own background and look.
        const QRect bar = CellArea(row, k, true);
        QVERIFY2(after.copy(bar) == before.copy(bar), where);

        // Over one plain colour, the ink of the glyphs sits on the same pixels as before, in white.
        if (upper == lower && k != 4) {
            const QList<QPoint> ink = Ink(after, cell, upper);
            QVERIFY2(!ink.isEmpty(), where);
            QVERIFY2(ink == Ink(before, cell, RowBack), where);
            QVERIFY2(std::any_of(ink.begin(), ink.end(), [&](QPoint p) { return after.pixelColor(p) == Qt::white; }),
                     where);
        }
        for (QImage* image : {&beforeOutside, &afterOutside})
            for (int y = 0; y < image->height(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) image->setPixelColor(x, y, Qt::black);
    }
    // Only the marked cells changed.
    QCOMPARE(afterOutside, beforeOutside);
}

// A named cell shows its name where a plain label would draw it, in white on the cell's colour; a
// marked black key without a name stays a filled blank, and an unmarked cell keeps its own label
// whatever its name.
void TestRowMarks::namedCellsShowTheirNames()
{
    const QString names = QStringLiteral("CC|  |DD|  |EE|FF|  |GG|  |AA|  |BB|");
    // the note-name row as it would read with the names written in: what the glyphs must look like
    const QString written = QStringLiteral("CC|C#|DD|Eb|EE|FF|  |GG|  |AA|Bb|BB|");
    QLabel plain;
    RowLabel named, unnamed;
    StyleAsRow(plain, written);
    StyleAsRow(named, names);
    StyleAsRow(unnamed, names);
    const std::vector<CellMark> marks = Marks(".2........1.");
    named.SetMarks(marks);
    unnamed.SetMarks(marks);
    std::vector<QString> cellNames(12);
    cellNames[1] = QStringLiteral("C#");
    cellNames[3] = QStringLiteral("Eb");  // no mark: stays blank
    cellNames[10] = QStringLiteral("Bb");
    named.SetCellNames(cellNames);
    QCOMPARE(named.CellNames(), cellNames);
    QCOMPARE(named.text(), names);

    const QImage written_ = Grab(plain);
    const QImage after = Grab(named);
    const QImage before = Grab(unnamed);
    struct Cell {
        int k;
        QColor back;
    };
    for (const Cell& cell : {Cell{1, SecondBack}, Cell{10, FirstBack}}) {
        const QByteArray where = "cell " + QByteArray::number(cell.k);
        const QRect area = CellArea(named, cell.k);
        // Without its name the marked black key is all fill: no glyph on it.
        QVERIFY2(Ink(before, area, cell.back).isEmpty(), where);
        // With it, the name's glyphs stand where a plain label draws those two characters, in white.
        const QList<QPoint> ink = Ink(after, area, cell.back);
        QVERIFY2(!ink.isEmpty(), where);
        QVERIFY2(ink == Ink(written_, area, RowBack), where);
        QVERIFY2(std::any_of(ink.begin(), ink.end(), [&](QPoint p) { return after.pixelColor(p) == Qt::white; }),
                 where);
    }
    // The unmarked cell with a name, and every other cell, look as without names.
    QImage afterOutside = after;
    QImage beforeOutside = before;
    for (QImage* image : {&afterOutside, &beforeOutside})
        for (int k : {1, 10}) {
            const QRect area = CellArea(named, k);
            for (int y = 0; y < image->height(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) image->setPixelColor(x, y, Qt::black);
        }
    QCOMPARE(afterOutside, beforeOutside);
    // Taking the names away brings back the blank keys.
    named.SetCellNames({});
    QCOMPARE(Grab(named), before);
}

void TestRowMarks::descriptions_data()
{
    QTest::addColumn<QString>("first");  // the entries; "!" stands for a blank row, "" for no row
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("secondRow");

    // clang-format off
    QTest::newRow("two chords") << "Dm7" << "G7"
        << "In both chords: D, F. Only in the first chord: C, A. Only in the second chord: G, B."
        << "Common with the second chord: D, F." << "Common with the first chord: D, F.";
    QTest::newRow("a scale against a chord") << "Dm" << "DscPhrygian"
        << "In both chords: D, F, A. Only in the second chord: C, Eb, G, Bb."
        << "Common with the second chord: D, F, A."
        << "Common with the first chord: D, F, A. Clashes: Eb, Bb.";
    QTest::newRow("a slash chord's bass, spelled as typed") << "D/Gb" << "Gb"
        << "In both chords: Gb. Only in the first chord: D, A. Only in the second chord: Db, Bb."
        << "Common with the second chord: Gb." << "Common with the first chord: Gb.";
    QTest::newRow("an upper structure, named from its lower chord") << "Abm/G7" << "Eb"
        << "In both chords: Eb, G. Only in the first chord: D, F, Ab, B. Only in the second chord: Bb."
        << "Common with the second chord: G, Eb." << "Common with the first chord: Eb, G.";
    QTest::newRow("the mode guide is no scale: nothing clashes") << "Dsc" << "B"
        << "In both chords: B. Only in the first chord: C, D, E, F, G, A. Only in the second chord: D#, F#."
        << "Common with the second chord: B." << "Common with the first chord: B.";
    QTest::newRow("nothing shared") << "C" << "Db"
        << "Only in the first chord: C, E, G. Only in the second chord: Db, F, Ab."
        << "Nothing in common with the second chord." << "Nothing in common with the first chord.";
    QTest::newRow("a blank row: nothing to share") << "Dm" << "!"
        << "Only in the first chord: D, F, A." << "" << "";
    QTest::newRow("no rows at all") << "!" << "" << "" << "" << "";
    // clang-format on
}

void TestRowMarks::descriptions()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, names);
    QFETCH(QString, firstRow);
    QFETCH(QString, secondRow);

    const auto catalogue = tonvista::ScaleCatalogue::FromText("scPhrygian\np1|m2|  |m3|  |p4|  |p5|m6|  |m7|  |\n");
    RowLabel labels[3];
    RowMarker marker({&labels[0], &labels[1], &labels[2]});
    const std::string texts[] = {first.toStdString(), second.toStdString()};
    std::string rows[2];
    std::array<tonvista::Entry, 2> entries;
    for (int f = 0; f < 2; ++f) {
        rows[f] = texts[f] == "!"    ? std::string(tonvista::BlankRow)
                  : texts[f].empty() ? std::string()
                                     : tonvista::EvaluateChordText(catalogue, texts[f]).row;
        entries[f] = tonvista::SplitEntry(texts[f]);
    }
    marker.Update({rows[0], rows[1]}, entries, "", 12);
    QCOMPARE(labels[0].accessibleDescription(), names);
    QCOMPARE(labels[1].accessibleDescription(), firstRow);
    QCOMPARE(labels[2].accessibleDescription(), secondRow);
}

std::unique_ptr<TForm1> TestRowMarks::WindowTyping(const QString& firstKeys, const QString& firstText,
                                                   const QString& secondKeys, const QString& secondText)
{
    auto form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    QLineEdit* first = fixture::Field(*form, 1);
    QLineEdit* second = fixture::Field(*form, 2);
    first->setFocus();
    QTest::keyClicks(first, firstKeys);
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Delete);
    QTest::keyClicks(second, secondKeys);
    if (first->text() != firstText || second->text() != secondText) return nullptr;
    return form;
}

std::unique_ptr<TForm1> TestRowMarks::ChordOverItsScale()
{
    return WindowTyping(QStringLiteral("g7"), QStringLiteral("G7"), QStringLiteral("gscmixolydian"),
                        QStringLiteral("GscMixolydian"));
}

void TestRowMarks::windowMarksTheDisplayedCells_data()
{
    QTest::addColumn<int>("lowNotePosition");  // each step to the right starts a semitone lower
    QTest::addColumn<int>("barLength");
    QTest::addColumn<int>("start");  // the pitch class of the first displayed cell

    // clang-format off
    QTest::newRow("as designed") << 0 << 12 << 0;
    QTest::newRow("from A, past B") << 3 << 12 << 9;
    QTest::newRow("from C#, 29 cells") << 11 << 29 << 1;
    QTest::newRow("from B, 13 cells") << 1 << 13 << 11;
    // clang-format on
}

// Every displayed cell of the notes that matter, at every place the bar shows them.
void TestRowMarks::windowMarksTheDisplayedCells()
{
    QFETCH(int, lowNotePosition);
    QFETCH(int, barLength);
    QFETCH(int, start);

    const auto form = ChordOverItsScale();
    QVERIFY(form);
    fixture::Slider(*form, QStringLiteral("TrBar_BarLength"))->setValue(barLength);
    fixture::Slider(*form, QStringLiteral("TrBar_LowNote"))->setValue(lowNotePosition);
    const QImage window = Grab(*form);
    auto row = [&](int i) { return fixture::Row(*form, i); };

    // Whether most of the top and the bottom two lines of cell k in row i have these colours.
    auto looks = [&](int i, int k, const QColor& upper, const QColor& lower) {
        const QRect cell = CellArea(*row(i), k).translated(row(i)->pos());
        const QRect top(cell.left(), cell.top(), cell.width(), 2);
        const QRect bottom(cell.left(), cell.bottom() - 1, cell.width(), 2);
        return Count(window, top, upper) > top.width() && Count(window, bottom, lower) > bottom.width();
    };
    struct Expected {
        int pc;
        QColor first, second, names, namesLower;
    };
    // clang-format off
    const Expected notes[] = {
        {7,  CommonBack, CommonBack, FirstBack,   SecondBack},   // G: the root of both
        {11, CommonBack, CommonBack, FirstBack,   SecondBack},   // B
        {0,  RowBack,    ClashBack,  SecondBack,  SecondBack},   // C: a semitone above B
        {4,  RowBack,    RowBack,    SecondBack,  SecondBack},   // E: the scale's sixth rubs with nothing
        {1,  RowBack,    RowBack,    NameRowBack, NameRowBack},  // C#: silent
    };
    // clang-format on
    int seen = 0;
    for (int k = 0; k < barLength; ++k) {
        for (const Expected& note : notes) {
            if ((start + k) % 12 != note.pc) continue;
            ++seen;
            const QByteArray where = "pitch class " + QByteArray::number(note.pc) + ", cell " + QByteArray::number(k);
            QVERIFY2(looks(1, k, note.first, note.first), where);
            QVERIFY2(looks(2, k, note.second, note.second), where);
            QVERIFY2(looks(0, k, note.names, note.namesLower), where);
        }
    }
    QVERIFY(seen > 0);
}

// Every test but the language's own runs in English, the language of the code.
void TestRowMarks::cleanup() { InstallTranslations(QLocale(QLocale::English)); }

void TestRowMarks::windowDescribesTheRows_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("secondRow");

    // clang-format off
    QTest::newRow("en") << QLocale::English
        << "In both chords: D, F, G, B. Only in the second chord: C, E, A."
        << "Common with the second chord: G, B, D, F."
        << "Common with the first chord: G, B, D, F. Clashes: C.";
    QTest::newRow("ja") << QLocale::Japanese
        << "両方のコードにある音: D、F、G、B。2つ目のコードだけにある音: C、E、A。"
        << "2つ目のコードとの共通音: G、B、D、F。"
        << "1つ目のコードとの共通音: G、B、D、F。ぶつかる音: C。";
    // clang-format on
}

void TestRowMarks::windowDescribesTheRows()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, names);
    QFETCH(QString, firstRow);
    QFETCH(QString, secondRow);

    InstallTranslations(QLocale(language));
    const auto form = ChordOverItsScale();
    QVERIFY(form);
    auto row = [&](int i) { return fixture::Row(*form, i); };
    QCOMPARE(row(0)->accessibleDescription(), names);
    QCOMPARE(row(1)->accessibleDescription(), firstRow);
    QCOMPARE(row(2)->accessibleDescription(), secondRow);
    // The rows' texts stay the plain rows, in every language.
    QCOMPARE(row(2)->text(), QStringLiteral("p4|  |p5|  |M6|m7|  |p1|  |M2|  |M3|"));
}

// Delete empties the first field and blanks its row: the second row shares nothing with it, and the
// note-name row shows the scale's notes alone.
void TestRowMarks::windowMarksNothingAgainstABlankRow()
{
    const auto form = ChordOverItsScale();
    QVERIFY(form);
    QLineEdit* first = fixture::Field(*form, 1);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Delete);
    auto row = [&](int i) { return fixture::Row(*form, i); };
    QCOMPARE(row(1)->text(), QStringLiteral("  |  |  |  |  |  |  |  |  |  |  |  |"));
    const std::vector<CellMark> plain(12, CellMark::Plain);
    QCOMPARE(row(1)->Marks(), plain);
    QCOMPARE(row(2)->Marks(), plain);
    QCOMPARE(row(0)->Marks(), Marks("2.2.22.2.2.2"));
    QCOMPARE(row(1)->accessibleDescription(), QString());
    QCOMPARE(row(2)->accessibleDescription(), QString());
    QCOMPARE(row(0)->accessibleDescription(), QStringLiteral("Only in the second chord: C, D, E, F, G, A, B."));
}

std::unique_ptr<TForm1> TestRowMarks::TwoSharpAndFlatChords()
{
    return WindowTyping(QStringLiteral("bb7"), QStringLiteral("Bb7"), QStringLiteral("f#"), QStringLiteral("F#"));
}

void TestRowMarks::windowSpellsTheSoundingBlackKeys_data()
{
    QTest::addColumn<int>("lowNotePosition");  // each step to the right starts a semitone lower
    QTest::addColumn<int>("barLength");
    QTest::addColumn<QString>("names");  // the cells' names, "  " for none, as the row lines up
    QTest::addColumn<QString>("marks");

    // A# sounds in both: Bb7 spells it, as the first field.
    // clang-format off
    QTest::newRow("as designed") << 0 << 12
        << "  |C#|  |  |  |  |F#|  |Ab|  |Bb|  |" << ".21..12.1.b.";
    QTest::newRow("from A, past B") << 3 << 5 << "  |Bb|  |  |C#|" << ".b..2";
    QTest::newRow("from B, 13 cells") << 1 << 13
        << "  |  |C#|  |  |  |  |F#|  |Ab|  |Bb|  |" << "..21..12.1.b.";
    // clang-format on
}

void TestRowMarks::windowSpellsTheSoundingBlackKeys()
{
    QFETCH(int, lowNotePosition);
    QFETCH(int, barLength);
    QFETCH(QString, names);
    QFETCH(QString, marks);

    const auto form = TwoSharpAndFlatChords();
    QVERIFY(form);
    fixture::Slider(*form, QStringLiteral("TrBar_BarLength"))->setValue(barLength);
    fixture::Slider(*form, QStringLiteral("TrBar_LowNote"))->setValue(lowNotePosition);
    RowLabel* row = fixture::Row(*form, 0);
    QString shown;
    for (int k = 0; k < barLength; ++k) {
        const QString name = std::size_t(k) < row->CellNames().size() ? row->CellNames()[std::size_t(k)] : QString();
        shown += (name.isEmpty() ? QStringLiteral("  ") : name) + QLatin1Char('|');
    }
    QCOMPARE(shown, names);
    QCOMPARE(row->Marks(), Marks(marks.toLatin1().constData()));
    // The text stays the plain note-name row: screen readers and the log read that.
    QCOMPARE(row->text(),
             QString::fromStdString(tonvista::WindowRow(tonvista::NoteNameRow, form->LowNote(), barLength)));
}

// As a person sees the window: the black keys that the chords sound carry their names in white, C#
// on purple, Ab on green and the A# that both sound as the first chord's Bb on green over purple,
// where the silent D# key shows a blank cell of the row's own colour.
void TestRowMarks::windowDrawsASpelledBlackKey()
{
    const auto form = TwoSharpAndFlatChords();
    QVERIFY(form);
    const QImage window = Grab(*form);
    RowLabel* row = fixture::Row(*form, 0);
    const auto area = [&](int k) { return CellArea(*row, k).translated(row->pos()); };
    for (int k : {1, 8, 10}) QVERIFY2(Count(window, area(k), Qt::white) > 0, QByteArray::number(k));
    QCOMPARE(Count(window, area(3), Qt::white), 0);
    QVERIFY(Ink(window, area(3), NameRowBack).isEmpty());
}

QTEST_MAIN(TestRowMarks)
#include "tst_RowMarks.moc"
