// The keyboard strip: its keys under the rows' cells at every bar length and low note, their
// lights, and the note lists that clicks and keys put into the fields.
#include <QAccessible>
#include <QImage>
#include <QtTest>

#include "tests/ui/WindowFixture.h"
#include "ui/KeyboardStrip.h"

namespace {

const QColor FirstLight(0, 128, 0);
const QColor SecondLight(128, 0, 128);
const QColor HeldLight(255, 176, 0);
const QColor WhiteKey(236, 236, 236);
const QColor BlackKey(24, 24, 24);
const QColor KeyEdge(110, 110, 110);

bool IsBlack(int note)
{
    const int pc = note % 12;
    return pc == 1 || pc == 3 || pc == 6 || pc == 8 || pc == 10;
}

}  // namespace

class TestKeyboard : public fixture::WindowTest {
    Q_OBJECT

    // Clicks key `key` of the strip, in the middle of its lower part.
    void Click(int key)
    {
        const QRect rect = Strip()->KeyRect(key);
        QTest::mouseClick(Strip(), Qt::LeftButton, {}, QPoint(rect.center().x(), rect.bottom() - 2));
    }

    // The strip's key that sounds this MIDI note.
    int KeyOf(int note) const { return note - Strip()->KeyNote(0); }

    QImage Picture() const { return Strip()->grab().toImage(); }

private slots:
    void initTestCase() { fixture::UseTheSampleCatalogue(); }
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { CloseWindow(); }

    // The strip stands at the top of the log's old place, under the low-note slider's caption, two rows
    // high; the log starts below it and ends where it always did.
    void standsAtTheTopOfTheLogsArea()
    {
        QVERIFY(Strip() != nullptr);
        QCOMPARE(Strip()->y(), 106);
        QCOMPARE(Strip()->height(), 2 * Row(0)->height());
        QCOMPARE(Log()->y(), Strip()->y() + Strip()->height());
        QCOMPARE(Log()->geometry().bottom(), 96 + 321 - 1);
        QVERIFY(Strip()->isVisible());
    }

    void linesUpWithTheCells_data()
    {
        QTest::addColumn<int>("barLength");
        QTest::addColumn<int>("lowNote");
        for (int length = 1; length <= 29; ++length)
            for (int low = 0; low <= 12; ++low)
                // clang-format off
                QTest::addRow("length %d, low %d", length, low) << length << low;
        // clang-format on
    }

    // Key i's left and right edges are the left edges of cells i and i + 1 of every row, drawn there
    // to the pixel; its note is the note the cell shows.
    void linesUpWithTheCells()
    {
        QFETCH(int, barLength);
        QFETCH(int, lowNote);
        Slider(QStringLiteral("TrBar_BarLength"))->setValue(barLength);
        Slider(QStringLiteral("TrBar_LowNote"))->setValue(lowNote);
        KeyboardStrip* strip = Strip();
        QCOMPARE(strip->KeyCount(), barLength);
        QCOMPARE(strip->KeyNote(0), 60 - lowNote);
        const QImage picture = Picture();
        const int y = strip->height() - 2;
        for (int i = 0; i < barLength; ++i) {
            CompareKeyWithCells(i);
            if (QTest::currentTestFailed()) return;
            const QRect key = strip->KeyRect(i);
            // The note-name row shows the letter of a white key and nothing for a black one.
            const QString cell = Row(0)->text().mid(3 * i, 2);
            QCOMPARE(cell == QStringLiteral("  "), IsBlack(strip->KeyNote(i)));
            // On screen: the edge line on the key's first column, its colour up to the next edge.
            QCOMPARE(picture.pixelColor(key.left(), y), KeyEdge);
            const QColor fill = IsBlack(strip->KeyNote(i)) ? BlackKey : WhiteKey;
            QCOMPARE(picture.pixelColor(key.left() + 1, y), fill);
            QCOMPARE(picture.pixelColor(key.right(), y), fill);
        }
        QCOMPARE(picture.pixelColor(strip->KeyRect(barLength - 1).right() + 1, y), KeyEdge);
    }

    // The keys light as the note-name row's marks: C and E in both rows, G in the first only, A in the
    // second only, both split with the first above.
    void lightsInTheFieldsColours()
    {
        Field(2)->setText(QStringLiteral("Am"));
        Field(1)->setText(QStringLiteral("C"));
        const QImage picture = Picture();
        const auto top = [&](int note) { return picture.pixelColor(Strip()->KeyRect(KeyOf(note)).center().x(), 2); };
        const auto upperMiddle = [&](int note) {
            return picture.pixelColor(Strip()->KeyRect(KeyOf(note)).center().x(), Strip()->height() / 2 - 2);
        };
        QCOMPARE(top(60), FirstLight);
        QCOMPARE(upperMiddle(60), SecondLight);
        QCOMPARE(top(64), FirstLight);
        QCOMPARE(upperMiddle(64), SecondLight);
        QCOMPARE(top(67), FirstLight);
        QCOMPARE(upperMiddle(67), FirstLight);
        QCOMPARE(top(69), SecondLight);
        QCOMPARE(top(62), WhiteKey);
        QCOMPARE(top(61), BlackKey);
        const QString description = Strip()->accessibleDescription();
        QVERIFY2(description.contains(QStringLiteral("Lit for both chords: C, E.")), qPrintable(description));
        QVERIFY2(description.contains(QStringLiteral("Lit for the first chord: G.")), qPrintable(description));
        QVERIFY2(description.contains(QStringLiteral("Lit for the second chord: A.")), qPrintable(description));
    }

    void clicksBuildNoteLists_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<int>>("clicks");  // MIDI notes, the bar at rest from C4
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("caption");
        // clang-format off
        QTest::newRow("empty, C E G") << QString() << QList<int>{60, 64, 67} << "C,E,G"
                                      << "Tonvista - These notes make C";
        QTest::newRow("any order") << QString() << QList<int>{67, 60, 64} << "C,E,G"
                                   << "Tonvista - These notes make C";
        QTest::newRow("a lone note") << QString() << QList<int>{61} << "Db,Db" << QString();
        QTest::newRow("clicked again: out") << QString() << QList<int>{60, 64, 67, 64} << "C,G"
                                            << "Tonvista - These notes make C5";
        QTest::newRow("the last out: empty") << QString() << QList<int>{62, 62} << "" << QString();
        QTest::newRow("lower key: new bass") << QString() << QList<int>{64, 67, 60} << "C,E,G"
                                             << "Tonvista - These notes make C";
        QTest::newRow("an octave is the same note") << QString() << QList<int>{60, 64, 72} << "E,E" << QString();
        QTest::newRow("a chord starts anew") << "Dm7" << QList<int>{64} << "E,E" << QString();
        QTest::newRow("a scale starts anew") << "DscDorian" << QList<int>{62, 65} << "D,F" << QString();
        QTest::newRow("typed list: its bass stays") << "E,G,C" << QList<int>{69} << "E,G,A,C" << QString();
        QTest::newRow("typed list: lower key") << "e, g, c" << QList<int>{62} << "D,E,G,C" << QString();
        QTest::newRow("typed list: a note out") << "C,E,G,Bb" << QList<int>{79} << "C,E,Bb"
                                                << QString();
        // clang-format on
    }

    // A click toggles its note in the first field's note list, which is then evaluated at once.
    void clicksBuildNoteLists()
    {
        QFETCH(QString, before);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, after);
        QFETCH(QString, caption);
        Strip()->SetSoundOnClick(false);
        Slider(QStringLiteral("TrBar_BarLength"))->setValue(29);
        Field(1)->setText(before);
        for (const int note : clicks) Click(KeyOf(note));
        QCOMPARE(Field(1)->text(), after);
        QCOMPARE(form->EntryOf(0).Text(), after.toStdString());
        if (!caption.isEmpty()) QCOMPARE(Caption(), caption);
    }

    // The field that had the focus last takes the notes, though the strip has it now.
    void theLastFocusedFieldTakesTheNotes()
    {
        Strip()->SetSoundOnClick(false);
        Focus(Field(2));
        Click(KeyOf(62));
        Click(KeyOf(65));
        QCOMPARE(Field(2)->text(), QStringLiteral("D,F"));
        QCOMPARE(Field(1)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), Strip());
        Click(KeyOf(69));
        QCOMPARE(Field(2)->text(), QStringLiteral("D,F,A"));
        Focus(Field(1));
        Click(KeyOf(60));
        QCOMPARE(Field(1)->text(), QStringLiteral("C,C"));
    }

    // Tab from the second field reaches the strip; Right picks the next key, Space toggles it, Escape
    // goes back to the field.
    void keysWithoutTheMouse()
    {
        Strip()->SetSoundOnClick(false);
        Focus(Field(1));
        QTest::keyClick(Field(1), Qt::Key_Tab);
        QTest::keyClick(Field(2), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Strip());
        QCOMPARE(Strip()->ActiveField(), 1);
        QTest::keyClick(Strip(), Qt::Key_Home);
        QTest::keyClick(Strip(), Qt::Key_Space);
        for (int i = 0; i < 4; ++i) QTest::keyClick(Strip(), Qt::Key_Right);
        QTest::keyClick(Strip(), Qt::Key_Return);
        QTest::keyClick(Strip(), Qt::Key_Right);
        QTest::keyClick(Strip(), Qt::Key_Right);
        QTest::keyClick(Strip(), Qt::Key_Right);
        QCOMPARE(Strip()->PickedKey(), 7);
        QVERIFY(Strip()->accessibleDescription().contains(QStringLiteral("Picked: G4.")));
        QTest::keyClick(Strip(), Qt::Key_Space);
        QCOMPARE(Field(2)->text(), QStringLiteral("C,E,G"));
        QTest::keyClick(Strip(), Qt::Key_End);
        QCOMPARE(Strip()->PickedKey(), Strip()->KeyCount() - 1);
        QTest::keyClick(Strip(), Qt::Key_Right);
        QCOMPARE(Strip()->PickedKey(), Strip()->KeyCount() - 1);
        QTest::keyClick(Strip(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), Field(2));
    }

    // A key held by the mouse lights in the held colour until it is let go.
    void heldKeysLightTheirLowerPart()
    {
        Strip()->SetSoundOnClick(false);
        const QRect key = Strip()->KeyRect(KeyOf(64));
        QTest::mousePress(Strip(), Qt::LeftButton, {}, key.center());
        QCOMPARE(Picture().pixelColor(key.center().x(), Strip()->height() - 2), HeldLight);
        QVERIFY(Strip()->accessibleDescription().contains(QStringLiteral("Held: E4.")));
        QTest::mouseRelease(Strip(), Qt::LeftButton, {}, key.center());
        QCOMPARE(Picture().pixelColor(key.center().x(), Strip()->height() - 2), WhiteKey);
        QVERIFY(!Strip()->accessibleDescription().contains(QStringLiteral("Held")));
    }

    // F3 hides the strip with the log and shows both again; the heights stay the window's own.
    void f3HidesTheStripWithTheLog()
    {
        Focus(Field(1));
        QTest::keyClick(Field(1), Qt::Key_F3);
        QVERIFY(Strip()->isHidden());
        QVERIFY(Log()->isHidden());
        QTest::keyClick(Field(1), Qt::Key_F3);
        QVERIFY(Strip()->isVisible());
        QVERIFY(Log()->isVisible());
    }

    // Without MIDI the label left of the strip says so; F7 says which way it turned the sound of
    // incoming notes.
    void midiLabelAndF7()
    {
        auto* label = form->findChild<QLabel*>(QStringLiteral("LMidi"));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), QStringLiteral("No MIDI input"));
        QVERIFY(label->geometry().right() < Strip()->x());
        QCOMPARE(label->y(), Strip()->y());
        Focus(Field(1));
        QTest::keyClick(Field(1), Qt::Key_F7);
        QCOMPARE(Caption(),
                 QStringLiteral("Tonvista - Notes from the MIDI keyboard sound through the synthesizer (F7: off)"));
        QTest::keyClick(Field(1), Qt::Key_F7);
        QCOMPARE(Caption(), QStringLiteral("Tonvista - Notes from the MIDI keyboard are not sounded here (F7: on)"));
        QTest::keyClick(Field(1), Qt::Key_F3);
        QVERIFY(label->isHidden());
        QTest::keyClick(Field(1), Qt::Key_F3);
        QVERIFY(label->isVisible());
    }

    // Played keys go into the active field and light as held; the keys' release keeps the list.
    void playedChordsGoIntoTheActiveField()
    {
        Focus(Field(2));
        Strip()->ShowPlayed({60, 64, 67}, {60, 64, 67});
        QCOMPARE(Field(2)->text(), QStringLiteral("C,E,G"));
        QCOMPARE(Caption(), QStringLiteral("Tonvista - These notes make C"));
        QVERIFY(Strip()->accessibleDescription().contains(QStringLiteral("Held: C4, E4, G4.")));
        Strip()->ShowPlayed({}, {});
        QCOMPARE(Field(2)->text(), QStringLiteral("C,E,G"));
        QVERIFY(!Strip()->accessibleDescription().contains(QStringLiteral("Held")));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_Keyboard.moc"
