// The theory keys driven as a person drives them: F2 and F4 pressed in the real fields, note lists
// typed, the history log and the caption read back. Runs in the folder of the sample catalogue,
// whose only scales are scDorian and scMixolydian.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include "tests/ui/WindowFixture.h"
#include "text/Translations.h"
#include "ui/Unit1.h"

class TestTheory : public fixture::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void otherNamesGoIntoTheLog_data();
    void otherNamesGoIntoTheLog();
    void scalesThatFitGoIntoTheOtherField();
    void shiftF4GoesBackAndBothEndsWrap();
    void noFittingScaleLeavesTheOtherField();
    void chordsThatFitAScale();
    void noteListsAreTypedNamedAndMoved_data();
    void noteListsAreTypedNamedAndMoved();
    void noteListIsNamedWhenItsTextChanges();
    void captionsInJapanese();

private:
    QStringList LogLines() const { return Log()->toPlainText().split(u'\n'); }
    QString LastLogLine() const { return LogLines().last(); }
    bool HintsRunning() const { return Timer()->isActive(); }

    // The text in field n, set as a paste would set it, and the focus there.
    void Enter(int n, const QString& text)
    {
        Field(n)->setFocus();
        Field(n)->setText(text);
    }
};

void TestTheory::initTestCase() { fixture::UseTheSampleCatalogue(); }

void TestTheory::init()
{
    InstallTranslations(QLocale(QLocale::English));
    QVERIFY(OpenWindow());
}

void TestTheory::cleanup() { CloseWindow(); }

void TestTheory::otherNamesGoIntoTheLog_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("line");

    // clang-format off
    QTest::newRow("sixth") << "C6" << "C6 = Am7/C";
    QTest::newRow("upper structure") << "Abm/G7" << "Abm/G7 = G7(b9,b13)";
    QTest::newRow("spelled as typed") << "Gb6" << "Gb6 = Ebm7/Gb";
    QTest::newRow("note list") << "C,E,G,Bb" << "C,E,G,Bb = C7, Em(b5)/C";
    QTest::newRow("scale") << "DscDorian" << "DscDorian = Dm7(9,11,13)";
    // clang-format on
    // this catalogue has no major scale: the same notes are Dorian on D
    // clang-format off
    QTest::newRow("notes of a scale") << "C,D,E,F,G,A,B" << "C,D,E,F,G,A,B = CM7(9,11,13), DscDorian";
    QTest::newRow("nothing known") << "C,C#,D" << "C,C#,D: no other name known";
    // clang-format on
}

void TestTheory::otherNamesGoIntoTheLog()
{
    QFETCH(QString, entry);
    QFETCH(QString, line);

    for (int n : {1, 2}) {
        Enter(n, entry);
        QTest::keyClick(Field(n), Qt::Key_F2);
        QCOMPARE(LastLogLine(), line);
        // The key changes neither the field nor where the typing goes on.
        QCOMPARE(Field(n)->text(), entry);
        QCOMPARE(QApplication::focusWidget(), Field(n));
    }

    // A text that is no entry logs nothing.
    Enter(1, QStringLiteral("H7"));
    const QString before = LastLogLine();
    QTest::keyClick(Field(1), Qt::Key_F2);
    QCOMPARE(LastLogLine(), before);
}

void TestTheory::scalesThatFitGoIntoTheOtherField()
{
    // Only the minor third of D Dorian holds F.
    Enter(1, QStringLiteral("Dm7"));
    QTest::keyClick(Field(1), Qt::Key_F4);
    QCOMPARE(Field(2)->text(), QStringLiteral("DscDorian"));
    QCOMPARE(Row(2)->text(), QStringLiteral("m7|  |p1|  |M2|m3|  |p4|  |p5|  |M6|"));
    QCOMPARE(Caption(), QStringLiteral("Tonvista - Scale: scDorian  (fitting scale 1/1)"));
    QVERIFY(!HintsRunning());
    QCOMPARE(QApplication::focusWidget(), Field(1));

    // Both scales hold a bare fifth; from the second field the first one gets them, in catalogue order.
    Enter(2, QStringLiteral("G,D"));
    QTest::keyClick(Field(2), Qt::Key_F4);
    QCOMPARE(Field(1)->text(), QStringLiteral("GscDorian"));
    QCOMPARE(Caption(), QStringLiteral("Tonvista - Scale: scDorian  (fitting scale 1/2)"));
    QTest::keyClick(Field(2), Qt::Key_F4);
    QCOMPARE(Field(1)->text(), QStringLiteral("GscMixolydian"));
    QCOMPARE(Caption(), QStringLiteral("Tonvista - Scale: scMixolydian  (fitting scale 2/2)"));
    QCOMPARE(Row(1)->text(), QStringLiteral("p4|  |p5|  |M6|m7|  |p1|  |M2|  |M3|"));

    // An upper structure's scales stand on the lower chord's root.
    Enter(1, QStringLiteral("Em/G7"));
    QTest::keyClick(Field(1), Qt::Key_F4);
    QCOMPARE(Field(2)->text(), QStringLiteral("GscMixolydian"));
}

void TestTheory::shiftF4GoesBackAndBothEndsWrap()
{
    Enter(1, QStringLiteral("C,G"));
    QTest::keyClick(Field(1), Qt::Key_F4, Qt::ShiftModifier);  // from none: the last one
    QCOMPARE(Field(2)->text(), QStringLiteral("CscMixolydian"));
    QCOMPARE(Caption(), QStringLiteral("Tonvista - Scale: scMixolydian  (fitting scale 2/2)"));
    QTest::keyClick(Field(1), Qt::Key_F4, Qt::ShiftModifier);
    QCOMPARE(Field(2)->text(), QStringLiteral("CscDorian"));
    QTest::keyClick(Field(1), Qt::Key_F4, Qt::ShiftModifier);
    QCOMPARE(Field(2)->text(), QStringLiteral("CscMixolydian"));
    QTest::keyClick(Field(1), Qt::Key_F4);
    QCOMPARE(Field(2)->text(), QStringLiteral("CscDorian"));
    QCOMPARE(Caption(), QStringLiteral("Tonvista - Scale: scDorian  (fitting scale 1/2)"));
}

void TestTheory::noFittingScaleLeavesTheOtherField()
{
    Enter(1, QStringLiteral("CM7"));  // neither scale has a major seventh
    Field(2)->setText(QStringLiteral("F6"));
    QTest::keyClick(Field(1), Qt::Key_F4);
    QCOMPARE(Field(2)->text(), QStringLiteral("F6"));
    QCOMPARE(Caption(), QStringLiteral("Tonvista - No scale in Scale.txt sounds every note of CM7"));
    QVERIFY(!HintsRunning());

    // A text that is no entry leaves everything as it was.
    Enter(1, QStringLiteral(" C"));
    const QString caption = Caption();
    QTest::keyClick(Field(1), Qt::Key_F4);
    QCOMPARE(Field(2)->text(), QStringLiteral("F6"));
    QCOMPARE(Caption(), caption);
}

void TestTheory::chordsThatFitAScale()
{
    Enter(2, QStringLiteral("DscDorian"));
    QTest::keyClick(Field(2), Qt::Key_F4);
    QCOMPARE(Field(1)->text(), QStringLiteral("Dm"));
    QCOMPARE(Row(1)->text(), QStringLiteral("  |  |p1|  |  |m3|  |  |  |p5|  |  |"));
    QVERIFY(Caption().startsWith(QStringLiteral("Tonvista - Chord that fits the scale: Dm  (1/")));
    QTest::keyClick(Field(2), Qt::Key_F4);
    QCOMPARE(Field(1)->text(), QStringLiteral("Dsus4"));
    QTest::keyClick(Field(2), Qt::Key_F4, Qt::ShiftModifier);
    QTest::keyClick(Field(2), Qt::Key_F4, Qt::ShiftModifier);  // past the first: the last
    QCOMPARE(Field(1)->text(), QStringLiteral("Dm7(9,11)"));

    Enter(1, QStringLiteral("CscMixolydian"));
    Field(2)->setText(QStringLiteral("Am"));
    QTest::keyClick(Field(1), Qt::Key_F4);
    QCOMPARE(Field(2)->text(), QStringLiteral("C"));
}

void TestTheory::noteListsAreTypedNamedAndMoved_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("row");      // LCh1 at the design's bar, from C
    QTest::addColumn<QString>("caption");  // right after the last key

    // clang-format off
    QTest::newRow("capitals after commas") << "c,e,g,bb" << "C,E,G,Bb"
                                           << "p1|  |  |  |M3|  |  |p5|  |  |m7|  |"
                                           << "Tonvista - These notes make C7";
    QTest::newRow("spaces after commas") << "f3, a, c3, e" << "F#, A, C#, E"
                                         << "  |p5|  |  |m7|  |p1|  |  |m3|  |  |"
                                         << "Tonvista - These notes make F#m7";
    QTest::newRow("over another bass") << "e,g,c" << "E,G,C"
                                       << "m6|  |  |  |p1|  |  |m3|  |  |  |  |"
                                       << "Tonvista - These notes make C/E";
    QTest::newRow("no name") << "c,c3,d" << "C,C#,D"
                             << "p1|m2|M2|  |  |  |  |  |  |  |  |  |"
                             << "Tonvista - No chord name known for these notes";
    // clang-format on
    // Inside parentheses a comma separates tensions, and the letters stay as typed.
    // clang-format off
    QTest::newRow("tensions") << "c7(b9,b13)" << "C7(b9,b13)"
                              << "p1|m2|  |  |M3|  |  |p5|m6|  |m7|  |" << "";
    // clang-format on
}

void TestTheory::noteListsAreTypedNamedAndMoved()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, row);
    QFETCH(QString, caption);

    Field(1)->setFocus();
    QTest::keyClicks(Field(1), typed);
    QCOMPARE(Field(1)->text(), text);
    QCOMPARE(Row(1)->text(), row);
    if (!caption.isEmpty()) {
        QCOMPARE(Caption(), caption);
        QVERIFY(!HintsRunning());
    }

    // Up moves every note; Enter logs the list with its row as any entry.
    if (!caption.isEmpty()) {
        QTest::keyClick(Field(1), Qt::Key_Up);
        QTest::keyClick(Field(1), Qt::Key_Down);
        QCOMPARE(Row(1)->text(), row);
        const QString moved = Field(1)->text();
        QTest::keyClick(Field(1), Qt::Key_Return);
        const QStringList log = LogLines();
        QCOMPARE(log.mid(log.size() - 2), QStringList({moved, row}));
    }
}

// A note list is named with every change of its text, spaces included, and not again when the
// sliders move the bar under it.
void TestTheory::noteListIsNamedWhenItsTextChanges()
{
    const QString marker = QStringLiteral("Tonvista - marker");
    Enter(1, QStringLiteral("C,E,G"));
    QCOMPARE(Caption(), QStringLiteral("Tonvista - These notes make C"));
    form->ShowStatus(marker);
    Slider(QStringLiteral("TrBar_LowNote"))->setValue(3);
    Slider(QStringLiteral("TrBar_BarLength"))->setValue(20);
    QCOMPARE(Caption(), marker);

    Field(1)->setText(QStringLiteral("C, E,G"));
    QCOMPARE(Caption(), QStringLiteral("Tonvista - These notes make C"));
    form->ShowStatus(marker);
    Field(2)->setText(QStringLiteral("G7"));
    QCOMPARE(Caption(), marker);
}

void TestTheory::captionsInJapanese()
{
    InstallTranslations(QLocale(QLocale::Japanese));
    QVERIFY(OpenWindow());

    Field(1)->setText(QStringLiteral("E,G#,B,D,F"));
    QCOMPARE(Caption(), QStringLiteral("Tonvista - 構成音のコード名 : E7(b9)"));
    QTest::keyClick(Field(1), Qt::Key_F4);
    QCOMPARE(Field(2)->text(), QStringLiteral("C7sus4"));
    QCOMPARE(Caption(), QStringLiteral("Tonvista - E,G#,B,D,F の構成音をすべて含むスケールはScale.txtにありません"));
    Field(1)->setText(QStringLiteral("Am7"));
    QTest::keyClick(Field(1), Qt::Key_F4);
    QCOMPARE(Caption(), QStringLiteral("Tonvista - スケール名 : scDorian  (合うスケール 1/1)"));
}

QTEST_MAIN(TestTheory)
#include "tst_Theory.moc"
