// How long one keystroke in the first field takes until LCh1 holds the new row, with both rows marked
// against each other and, where asked, repainted; and how long the window takes to build with the
// catalogue that ships. Run in the folder that holds Scale.txt.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "engine/Evaluation.h"
#include "ui/Unit1.h"

class BenchTForm1 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keystroke_data();
    void keystroke();
    void construction();
};

void BenchTForm1::initTestCase()
{
    QVERIFY2(QFileInfo::exists(QStringLiteral("Scale.txt")), "run in the folder that holds Scale.txt");
}

void BenchTForm1::keystroke_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");    // typed in turn over the last character; empty: Up
    QTest::addColumn<bool>("painted");    // the window repainted before the next key
    QTest::addColumn<QString>("second");  // the second field's text, which the first row is marked against

    // clang-format off
    QTest::newRow("chord") << "Dm7" << "97" << false << "C7sus4";
    QTest::newRow("chord, painted") << "Dm7" << "97" << true << "C7sus4";
    QTest::newRow("slash chord over a chord") << "Abm/G7" << "97" << false << "C7sus4";
    QTest::newRow("scale from the catalogue") << "EscLocrian/B" << "FB" << false << "C7sus4";
    QTest::newRow("undefined scale") << "DscNoSuchScal" << "ef" << false << "C7sus4";
    QTest::newRow("Up") << "Dm7(9,11)" << "" << false << "C7sus4";
    QTest::newRow("scale against a chord, painted") << "GscMixolydian/G" << "AG" << true << "G7";
    QTest::newRow("chord against a scale, painted") << "G7" << "95" << true << "GscMixolydian";
    // clang-format on
}

void BenchTForm1::keystroke()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(bool, painted);
    QFETCH(QString, second);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("ECh1"));
    auto* row = form.findChild<QLabel*>(QStringLiteral("LCh1"));
    form.findChild<QLineEdit*>(QStringLiteral("ECh2"))->setText(second);
    field->setText(start);
    QCoreApplication::processEvents();

    int typed = 0;
    QString before = field->text();
    int unchanged = 0;
    QBENCHMARK
    {
        if (keys.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Up);
        } else {
            field->setSelection(int(field->text().size()) - 1, 1);
            QTest::keyClick(field, keys[typed++ % 2].toLatin1());
        }
        if (painted) QCoreApplication::processEvents();
        unchanged += field->text() == before;
        before = field->text();
    }
    QVERIFY2(unchanged == 0, "every keystroke should change the text and so evaluate it");
    const auto evaluation = tonvista::EvaluateChordText(form.Catalogue(), field->text().toStdString());
    QCOMPARE(row->text().toStdString(), tonvista::WindowRow(evaluation.row, form.LowNote(), form.BarLength()));
}

void BenchTForm1::construction()
{
    QBENCHMARK { TForm1 form; }
}

QTEST_MAIN(BenchTForm1)
#include "tst_TForm1_bench.moc"
