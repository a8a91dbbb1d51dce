// How long F2 and F4 take in the window, from the key to the history log line or to the other
// field's new row and caption, with the catalogue that ships. Run in the folder that holds Scale.txt.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "ui/Unit1.h"

// Times key presses in a fresh window for each row of keys_data. The entry is put into ECh1 and
// pending events are run before the clock starts; the outcome is checked after it stops, in ECh2
// for F4 and in MemoForBar for F2.
class BenchTheory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keys_data();
    void keys();
};

void BenchTheory::initTestCase()
{
    // The path is relative to the working directory; a failure here keeps Qt Test from running any
    // row.
    QVERIFY2(QFileInfo::exists(QStringLiteral("Scale.txt")), "run in the folder that holds Scale.txt");
}

void BenchTheory::keys_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");

    // clang-format off
    QTest::newRow("F2, tension chord") << "G7(b9,b13)" << int(Qt::Key_F2) << false;
    QTest::newRow("F2, note list") << "E,G#,B,D,F" << int(Qt::Key_F2) << false;
    QTest::newRow("F2, notes of a scale") << "C,D,E,F,G,A,B" << int(Qt::Key_F2) << false;
    QTest::newRow("F4, seventh") << "Dm7" << int(Qt::Key_F4) << false;
    QTest::newRow("Shift+F4, seventh") << "Dm7" << int(Qt::Key_F4) << true;
    QTest::newRow("F4, fifth only (43 scales)") << "C,G" << int(Qt::Key_F4) << false;
    QTest::newRow("F4 under a scale") << "DscDorian" << int(Qt::Key_F4) << false;
    // clang-format on
}

void BenchTheory::keys()
{
    QFETCH(QString, entry);
    QFETCH(int, key);
    QFETCH(bool, shift);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("ECh1"));
    auto* other = form.findChild<QLineEdit*>(QStringLiteral("ECh2"));
    auto* log = form.findChild<QPlainTextEdit*>(QStringLiteral("MemoForBar"));
    field->setText(entry);
    // Handles events still queued from showing the window and setting the text, so the first timed
    // press does not pay for them.
    QCoreApplication::processEvents();

    // QBENCHMARK may repeat its block, so each press is compared with the text left by the one
    // before; a press that leaves ECh2 as it was adds nothing.
    int changed = 0;
    QString before = other->text();
    QBENCHMARK
    {
        QTest::keyClick(field, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        changed += other->text() != before;
        before = other->text();
    }
    // One change over all presses is enough for F4. For F2 only the last log line counts: entry
    // "Dm7" would need "Dm7 = " at its start.
    if (key == Qt::Key_F4)
        QVERIFY2(changed > 0, "F4 should put a scale or a chord into the other field");
    else
        QVERIFY2(log->toPlainText().split(u'\n').last().startsWith(entry + QStringLiteral(" = ")),
                 "F2 should log the other names");
}

QTEST_MAIN(BenchTheory)
#include "tst_Theory_bench.moc"
