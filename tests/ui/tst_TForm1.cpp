// The main window driven as a person drives it: keys typed into the real fields, sliders moved by
// keys and mouse, the caption read back. Runs in a folder whose Scale.txt is a small sample catalogue.
#include <memory>
#include <string>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QtTest>

#include "tests/ui/WindowFixture.h"
#include "text/Hints.h"
#include "text/Translations.h"
#include "ui/Unit1.h"

namespace {

const QString Marker = QStringLiteral("Tonvista - marker");
const QString RootPrompt = QStringLiteral("Tonvista - A～Zキーでルート音を入力してください");
const QString Prompt1 = QStringLiteral("Tonvista - ルートに続けてコード名を入力 例)Dm7 Ab(9,#11)");
const QString Prompt2 = QStringLiteral("Tonvista - ルートに続けてコード名を入力 例)Dm7 AbM7(9,#11)");
const QString FirstCharacterError = QStringLiteral("Tonvista - [Error]1文字目はA～Zにしてください");
const QString BarLengthPrompt = QStringLiteral("Tonvista - バーの長さの変更");
const QString LowNotePrompt = QStringLiteral("Tonvista - 表示音域を左右にずらす");
const QString DorianFound = QStringLiteral("Tonvista - スケール名 : scDorian");
const QString ScaleNameWanted = QStringLiteral("Tonvista - scに続けてスケール名を入力 [例]DscDorian");
const QString UndefinedScale = QStringLiteral("Tonvista - [エラー]未定義のスケールです Scale.txt参照");
const QString NoCatalogue =
    QStringLiteral("Tonvista - [エラー]スケール一覧が読み込まれていません 起動時にScale.txtを読めませんでした");

const QString NoteNameRow = QStringLiteral("CC|  |DD|  |EE|FF|  |GG|  |AA|  |BB|");
const QString BlankRow = QStringLiteral("  |  |  |  |  |  |  |  |  |  |  |  |");
const QString StartChordRow = QStringLiteral("p1|  |  |  |  |p4|  |p5|  |  |m7|  |");
const QString ModeGuideRow = QStringLiteral("Io|  |Do|  |Ph|Ly|  |Mi|  |Ae|  |Lo|");
const QString Dm7Row = QStringLiteral("m7|  |p1|  |  |m3|  |  |  |p5|  |  |");
// As long as a field's text may be typed.
const QString Forty = QStringLiteral("Cm7(b9,#11,b13,b9,#11,b13,b9,#11)omit5/E");

// The thirteen hints as the caption shows them, in order.
// clang-format off
const QStringList Hints = {
    QStringLiteral("Tonvista - [ヒント]方向キー↑↓でルートを半音間隔で調整できます"),
    QStringLiteral("Tonvista - [ヒント]スケールを入力するにはルートに続けて\"sc\"と入力 例)Dsc"),
    QStringLiteral("Tonvista - [例]DscDorian  ...Dドリアンスケールを表示"),
    QStringLiteral("Tonvista - [ヒント]onコード、分数コードの入力には\"/\"を使う"),
    QStringLiteral("Tonvista - [ヒント]スケールにも分数コードは使えます　例) EscDorian/Bb"),
    QStringLiteral("Tonvista - [ヒント]オミットやsus4等の特殊なコードも使えます"),
    QStringLiteral("Tonvista - [例]Csus4 、Dsus4omit5...etc"),
    QStringLiteral("Tonvista - [ヒント]9th、add9、add9th、9、(9)...どの書き方も可能"),
    QStringLiteral("Tonvista - [注意]対応しているテンションは9th 11th 13thの3系統のみです"),
    QStringLiteral("Tonvista - [注意]2nd 10th　12thなど、古い書法には未対応です"),
    QStringLiteral("Tonvista - mM7(b5,#9,b13)omit1/C 等、複雑なコードも判別できます"),
    QStringLiteral("Tonvista - [ヒント]Scale.txtにオリジナルのスケールを追加して使うことができます"),
    QStringLiteral("Tonvista - [ヒント]アッパーストラクチャートライアドにも対応 例)Abm/G7"),
};
// clang-format on

}  // namespace

class TestTForm1 : public fixture::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpBeforeShow();
    void startUpShown();
    void controls_data();
    void controls();
    void rowsLineUpCellForCell();
    void logRowsAreLegibleAndLineUp();
    void sliderCaptions_data();
    void sliderCaptions();

    void keystrokes_data();
    void keystrokes();
    void fieldTexts_data();
    void fieldTexts();
    void settingTheSameTextRunsNothing();
    void rowsChangedComesWithTheStateRenewed();
    void transposition_data();
    void transposition();
    void sliderKeysInAField_data();
    void sliderKeysInAField();
    void helpWindowShowsEveryKey_data();
    void helpWindowShowsEveryKey();
    void ctrlQQuits();
    void deleteKey_data();
    void deleteKey();
    void deleteInEmptyFieldKeepsCaption();
    void undoAfterDeleteBringsTheTextBack_data();
    void undoAfterDeleteBringsTheTextBack();
    void enterWritesLog_data();
    void enterWritesLog();
    void f3TogglesLog();

    void focusPrompts_data();
    void focusPrompts();
    void clickedSliderTakesFocus();
    void switchingApplicationKeepsRotation();

    void hintRotation();
    void stoppedRotationResumes();
    void startingRunningRotationKeepsItsTick();
    void captionKeepsBrackets();
    void cutCaptionShowsInTheWindow_data();
    void cutCaptionShowsInTheWindow();
    void statusLineFollowsTheWidth();
    void captionCutBeforeTheFirstFrame();
    void buildingKeepsTheApplicationFont();

    void lowNoteSlider_data();
    void lowNoteSlider();
    void barLengthSlider_data();
    void barLengthSlider();
    void sliderKeysReportStepsAndEnd();
    void sliderReportAtEndOfRangeResetsWidth();
    void sliderMouseReportsStepsAndRelease();

    void typingStopsAtForty();
    void typedEndStaysVisible();
    void handlerTextsAreNotCut();
    void pasteKeepsWhatFits_data();
    void pasteKeepsWhatFits();
    void inputMethodCommitPassesKeyRules();

    void missingCatalogue_data();
    void missingCatalogue();

private:
    int Counter() const { return form->HintCounter(); }

    // A caption that no handler shows, with the rotation stopped.
    void ResetCaption()
    {
        form->ShowStatus(Marker);
        form->StopHints();
    }
};

// The window as a Japanese user sees it, texts as they have always been.
void TestTForm1::initTestCase()
{
    InstallTranslations(QLocale(QLocale::Japanese));
    fixture::UseTheSampleCatalogue();
}

void TestTForm1::init() { QVERIFY(OpenWindow()); }

void TestTForm1::cleanup() { CloseWindow(); }

void TestTForm1::startUpBeforeShow()
{
    TForm1 fresh;
    QCOMPARE(fresh.objectName(), QStringLiteral("Form1"));
    QCOMPARE(fresh.windowTitle(), QStringLiteral("Tonvista-"));
    QCOMPARE(fresh.size(), QSize(646, 451));
    QCOMPARE(fresh.pos(), QPoint(247, 163));

    QCOMPARE(fixture::Row(fresh, 0)->text(), NoteNameRow);
    QCOMPARE(fixture::Row(fresh, 1)->text(), BlankRow);
    QCOMPARE(fixture::Row(fresh, 2)->text(), StartChordRow);
    QCOMPARE(fresh.BarLength(), 12);
    QCOMPARE(fresh.LowNote(), std::string("0"));

    QCOMPARE(fixture::Field(fresh, 1)->text(), QString());
    QCOMPARE(fixture::Field(fresh, 2)->text(), QStringLiteral("C7sus4"));
    QCOMPARE(fixture::Log(fresh)->toPlainText(), QStringLiteral("MemoForBar"));

    QTimer* timer = fixture::Timer(fresh);
    QCOMPARE(timer->interval(), 7000);
    QVERIFY(!timer->isActive());
    QCOMPARE(fresh.HintCounter(), 0);
}

// The first field has the focus as soon as the window is active, so its prompt replaces the design
// caption; nothing else runs, and the width stays the design's.
void TestTForm1::startUpShown()
{
    QCOMPARE(QApplication::focusWidget(), Field(1));
    QCOMPARE(Caption(), RootPrompt);
    QVERIFY(!Timer()->isActive());
    QCOMPARE(form->frameGeometry().size(), QSize(646, 451));
    QVERIFY(Log()->isVisible());
}

void TestTForm1::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("accessibleName");  // empty: the control's text

    // clang-format off
    QTest::newRow("ECh1") << "ECh1" << "QLineEdit" << "First chord";
    QTest::newRow("ECh2") << "ECh2" << "QLineEdit" << "Second chord";
    QTest::newRow("TrBar_BarLength") << "TrBar_BarLength" << "QSlider" << "Length of bar";
    QTest::newRow("TrBar_LowNote") << "TrBar_LowNote" << "QSlider" << "Lowest note";
    QTest::newRow("MemoForBar") << "MemoForBar" << "QPlainTextEdit" << "History";
    QTest::newRow("LCh0") << "LCh0" << "QLabel" << "";
    QTest::newRow("LCh1") << "LCh1" << "QLabel" << "";
    QTest::newRow("LCh2") << "LCh2" << "QLabel" << "";
    QTest::newRow("Label1") << "Label1" << "QLabel" << "";
    QTest::newRow("Label3") << "Label3" << "QLabel" << "";
    QTest::newRow("Label4") << "Label4" << "QLabel" << "";
    // clang-format on
}

void TestTForm1::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, accessibleName);

    auto* control = form->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QVERIFY(control->inherits(kind.toLatin1()));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible != nullptr);
    if (accessibleName.isEmpty()) accessibleName = qobject_cast<QLabel*>(control)->text();
    QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
}

void TestTForm1::rowsLineUpCellForCell()
{
    const QFont font = Row(1)->font();
    QCOMPARE(Row(0)->font(), font);
    QCOMPARE(Row(2)->font(), font);
    QCOMPARE(QFontInfo(font).pixelSize(), 17);
    QVERIFY(QFontInfo(font).bold());

    const QFontMetrics metrics(font);
    const int cell = metrics.horizontalAdvance(QStringLiteral("  |"));
    QVERIFY(cell > 0);
    for (const QString& row : {QStringLiteral("p1|m2|M2|m3|M3|p4|tt|p5|m6|M6|m7|M7|"), NoteNameRow, ModeGuideRow})
        for (int k = 0; k < 12; ++k) QCOMPARE(metrics.horizontalAdvance(row.mid(3 * k, 3)), cell);

    for (int i = 0; i < 3; ++i) QCOMPARE(Row(i)->x(), 135);
    QCOMPARE(Row(1)->geometry().bottom() + 1, Row(2)->y());  // rows 1 and 2 touch
    QCOMPARE(Row(0)->y(), 61);
}

void TestTForm1::keystrokes_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hints");

    auto typed = [](const QString& keys) {
        QTestEventList events;
        events.addKeyClicks(keys);
        return events;
    };

    // clang-format off
    QTest::newRow("root upper-cased, prompt, hints")
        << 1 << "" << typed("dm7") << "Dm7" << Dm7Row << Prompt1 << true;
    QTest::newRow("second field's prompt")
        << 2 << "" << typed("dm7") << "Dm7" << Dm7Row << Prompt2 << true;
    QTest::newRow("B after the root is a flat")
        << 1 << "" << typed("BB") << "Bb" << "  |  |M3|  |  |p5|  |  |  |  |p1|  |" << Prompt1 << true;
    QTest::newRow("3 after the root is a sharp")
        << 1 << "" << typed("c3") << "C#" << "  |p1|  |  |  |M3|  |  |p5|  |  |  |" << Prompt1 << true;
    QTest::newRow("bass letter and its sharp")
        << 1 << "" << typed("c/e3") << "C/E#" << "p5|  |  |  |M7|p1|  |M2|  |  |  |  |" << Prompt1 << true;
    QTest::newRow("scale name's first letter")
        << 1 << "" << typed("dscdorian") << "DscDorian" << "m7|  |p1|  |M2|m3|  |p4|  |p5|  |M6|"
        << DorianFound << false;
    // clang-format on
    // The sample catalogue has no Ionian: the key that is not found shows line 1 as its row.
    // clang-format off
    QTest::newRow("on inside a scale's name stays")
        << 1 << "" << typed("dscionian") << "DscIonian" << "  |  |scDorian|  |  |  |  |  |  |  |"
        << UndefinedScale << false;
    QTest::newRow("bare sc shows the modes")
        << 1 << "" << typed("dsc") << "Dsc" << ModeGuideRow << ScaleNameWanted << false;
    QTest::newRow("on turns into a slash with the next key")
        << 1 << "" << typed("cone") << "C/E" << "m6|  |  |  |p1|  |  |m3|  |  |  |  |" << Prompt1 << true;
    QTest::newRow("Backspace after on")
        << 1 << "" << typed("con\b") << "C" << "p1|  |  |  |M3|  |  |p5|  |  |  |  |" << Prompt1 << true;
    QTest::newRow("on before the bass")
        << 1 << "" << typed("cmong") << "Cm/G" << "p4|  |  |m6|  |  |  |p1|  |  |  |  |" << Prompt1 << true;
    QTest::newRow("upper structure")
        << 1 << "" << typed("abm/g7") << "Abm/G7" << "  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|" << Prompt1 << true;
    QTest::newRow("brackets, point and sharp are no keys")
        << 1 << "" << typed("ab(9,#11).") << "Ab(9,#11)." << "M3|  |tt|p5|  |  |  |  |p1|  |M2|  |"
        << Prompt1 << true;
    QTest::newRow("lower-case g")
        << 1 << "" << typed("g") << "G" << "  |  |p5|  |  |  |  |p1|  |  |  |M3|" << Prompt1 << true;
    QTest::newRow("leading space")
        << 1 << "" << typed(" c") << " c" << BlankRow << FirstCharacterError << true;
    QTest::newRow("H is no root")
        << 1 << "" << typed("h7") << "H7" << BlankRow << FirstCharacterError << true;
    QTest::newRow("sharp first")
        << 1 << "" << typed("#") << "#" << BlankRow << FirstCharacterError << true;
    // clang-format on

    QTestEventList back = typed("dm7");
    back.addKeyClick(Qt::Key_Left);
    back.addKeyClick(Qt::Key_Left);
    back.addKeyClicks("B");
    // clang-format off
    QTest::newRow("caret moved back to the accidental")
        << 1 << "" << back << "Dbm7" << "  |p1|  |  |m3|  |  |  |p5|  |  |m7|" << Prompt1 << true;
    // clang-format on

    QTestEventList home;
    home.addKeyClick(Qt::Key_Home);
    home.addKeyClicks("\b");
    // clang-format off
    QTest::newRow("Backspace at the start prompts")
        << 1 << "Dm7" << home << "Dm7" << Dm7Row << Prompt1 << true;
    // clang-format on

    QTestEventList selected;
    selected.addKeyClick(Qt::Key_Home);
    selected.addKeyClick(Qt::Key_End, Qt::ShiftModifier);
    selected.addKeyClicks("e");
    // clang-format off
    QTest::newRow("a selection's start is the caret")
        << 1 << "Dm7" << selected << "E" << "  |  |  |  |p1|  |  |  |M3|  |  |p5|" << Prompt1 << true;
    // clang-format on

    QTestEventList transposed;
    transposed.addKeyClick(Qt::Key_Up);
    transposed.addKeyClicks("9");
    // clang-format off
    QTest::newRow("caret at the end after a transposition")
        << 1 << "Dm7" << transposed << "D#m79" << "  |m7|  |p1|  |M2|m3|  |  |  |p5|  |" << Marker << false;
    // clang-format on
}

void TestTForm1::keystrokes()
{
    QFETCH(int, field);
    QFETCH(QString, start);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, text);
    QFETCH(QString, row);
    QFETCH(QString, caption);
    QFETCH(bool, hints);

    QLineEdit* edit = Field(field);
    edit->setText(start);
    Focus(edit);
    ResetCaption();

    keys.simulate(edit);

    QCOMPARE(edit->text(), text);
    QCOMPARE(Row(field)->text(), row);
    QCOMPARE(Caption(), caption);
    QCOMPARE(Timer()->isActive(), hints);
}

// Texts set from outside run the change handler but none of the keystroke corrections.
void TestTForm1::fieldTexts_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hints");  // the rotation was running before

    // clang-format off
    QTest::newRow("leading space") << 1 << " C" << BlankRow << FirstCharacterError << true;
    QTest::newRow("H7") << 1 << "H7" << BlankRow << FirstCharacterError << true;
    QTest::newRow("h7") << 1 << "h7" << BlankRow << FirstCharacterError << true;
    QTest::newRow("#") << 2 << "#" << BlankRow << FirstCharacterError << true;
    QTest::newRow("empty") << 2 << "" << BlankRow << FirstCharacterError << true;
    QTest::newRow("g") << 1 << "g" << "  |  |p5|  |  |  |  |p1|  |  |  |M3|" << Marker << true;
    QTest::newRow("slash bass") << 2 << "Dm7/G" << "p4|  |p5|  |  |m7|  |p1|  |M2|  |  |" << Marker << true;
    QTest::newRow("scale with bass stops the hints")
        << 1 << "EscDorian/Bb" << "  |m3|M3|  |tt|  |m6|M6|  |M7|p1|m2|" << DorianFound << false;
    // clang-format on
}

void TestTForm1::fieldTexts()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, row);
    QFETCH(QString, caption);
    QFETCH(bool, hints);

    form->ShowStatus(Marker);
    form->StartHints();
    Field(field)->setText(text);

    QCOMPARE(Row(field)->text(), row);
    QCOMPARE(Caption(), caption);
    QCOMPARE(Timer()->isActive(), hints);
}

void TestTForm1::settingTheSameTextRunsNothing()
{
    Field(1)->setText(QStringLiteral("DscDorian"));
    QCOMPARE(Caption(), DorianFound);
    form->ShowStatus(Marker);
    Field(1)->setText(QStringLiteral("DscDorian"));
    QCOMPARE(Caption(), Marker);

    // Keys other than Up and Down leave the text, and so the caret, alone.
    Field(1)->setText(QStringLiteral("Dm7"));
    QTest::keyClick(Field(1), Qt::Key_Left);
    QTest::keyClick(Field(1), Qt::Key_F5);
    QCOMPARE(Field(1)->cursorPosition(), 2);
}

// Every change of the rows reaches a subscriber once, with the labels already showing it and the
// state it reads already renewed: each evaluation with its field, each slider step with NoField.
void TestTForm1::rowsChangedComesWithTheStateRenewed()
{
    struct Seen {
        int field;
        QString label;      // LCh1 as the subscriber finds it
        QString row;        // Rows()[1] as the bar cuts it
        std::string entry;  // what EntryOf(0) holds
    };
    QList<Seen> seen;
    connect(form.get(), &TForm1::rowsChanged, this, [&](int field) {
        const std::string row = tonvista::WindowRow(form->Rows()[1], form->LowNote(), form->BarLength());
        seen.append({field, Row(1)->text(), QString::fromStdString(row), form->EntryOf(0).Text()});
    });

    // Five keys, and the "on" that turns into "/" as the "e" comes is one change more.
    QTest::keyClicks(Field(1), QStringLiteral("c one"));
    QCOMPARE(Field(1)->text(), QStringLiteral("C /E"));
    QCOMPARE(seen.size(), 6);
    for (const Seen& change : seen) {
        QCOMPARE(change.field, 0);
        QCOMPARE(change.label, change.row);
    }
    QCOMPARE(seen.last().entry, std::string("C/E"));
    QCOMPARE(seen.last().label, QStringLiteral("m6|  |  |  |p1|  |  |m3|  |  |  |  |"));

    seen.clear();
    Slider(QStringLiteral("TrBar_LowNote"))->setValue(3);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].field, TForm1::NoField);
    QCOMPARE(seen[0].label, QStringLiteral("  |  |  |m6|  |  |  |p1|  |  |m3|  |"));
    QCOMPARE(seen[0].row, seen[0].label);

    seen.clear();
    Field(2)->setText(QStringLiteral("G7"));
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].field, 1);
    QCOMPARE(form->EntryOf(1).Text(), std::string("G7"));
}

namespace {

bool Lit(QRgb pixel) { return qGreen(pixel) > 100; }

// The pixel columns of a logged line that are lit from its top to its bottom: the bars between its
// cells, which stand taller than any letter.
QList<int> BarColumns(const QImage& image, const QRect& line)
{
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        int lit = 0;
        for (int y = line.top(); y <= line.bottom(); ++y) lit += Lit(image.pixel(x, y)) ? 1 : 0;
        if (lit >= line.height() - 2) columns << x;
    }
    return columns;
}

// How much of the box around the lit pixels of a stretch of a line is lit: about 1 for a solid block.
double InkCover(const QImage& image, const QRect& cell)
{
    QRect ink;
    int lit = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (Lit(image.pixel(x, y))) {
                ++lit;
                ink |= QRect(x, y, 1, 1);
            }
    return ink.isEmpty() ? 0 : double(lit) / (ink.width() * ink.height());
}

}  // namespace

// The log shows the rows' family at 12 pixels; in a grab of two logged rows the bars between the
// cells stand at the same columns, and an "m" is a letter, not a block.
void TestTForm1::logRowsAreLegibleAndLineUp()
{
    const QFontInfo log(Log()->font());
    QCOMPARE(log.family(), QFontInfo(Row(0)->font()).family());
    QCOMPARE(log.pixelSize(), 12);
    const QFontMetrics metrics(Log()->font());
    for (const QChar c : QStringLiteral("mM|p1 "))
        QCOMPARE(metrics.horizontalAdvance(c), metrics.horizontalAdvance(u'm'));

    Log()->clear();
    Field(1)->setText(QStringLiteral("Dm7"));
    Focus(Field(1));
    QTest::keyClick(Field(1), Qt::Key_Return);
    Field(2)->setText(QStringLiteral("CM7"));
    QTest::keyClick(Field(2), Qt::Key_Return);
    const QStringList lines = Log()->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 4);  // each entry over its row
    QCOMPARE(lines[1], Dm7Row);

    const QImage image = Log()->viewport()->grab().toImage();
    const auto lineRect = [&](int block) {
        QTextCursor cursor(Log()->document()->findBlockByNumber(block));
        const QRect caret = Log()->cursorRect(cursor);
        return QRect(0, caret.top(), image.width(), caret.height()).intersected(image.rect());
    };
    const QList<int> first = BarColumns(image, lineRect(1));
    const QList<int> second = BarColumns(image, lineRect(3));
    QVERIFY2(!first.isEmpty(), "no bar found in the first logged row");
    QCOMPARE(first, second);

    // The first cell of the Dm7 row is "m7": its "m" holds the first half of the cell.
    const QRect line = lineRect(1);
    QTextCursor start(Log()->document()->findBlockByNumber(1));
    const int left = Log()->cursorRect(start).left();
    const QRect m(left + 1, line.top(), metrics.horizontalAdvance(u'm') - 1, line.height());
    const double cover = InkCover(image, m);
    QVERIFY2(cover > 0 && cover < 0.8, qPrintable(QString::number(cover)));
}

void TestTForm1::sliderCaptions_data()
{
    QTest::addColumn<int>("barLength");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("lengthCaption");
    QTest::addColumn<QString>("lowNoteCaption");

    // clang-format off
    QTest::newRow("at rest") << 12 << 0 << "バーの長さ: 12 マス" << "最低音: C4 から";
    QTest::newRow("one step right") << 1 << 1 << "バーの長さ: 1 マス" << "最低音: B3 から";
    QTest::newRow("all the way right") << 29 << 12 << "バーの長さ: 29 マス" << "最低音: C3 から";
    // clang-format on
}

// Each slider's caption says its value, stands clear of every slider, row and the log, and is
// drawn: a grab of the window shows caption-coloured pixels in the captions and none on the sliders.
void TestTForm1::sliderCaptions()
{
    QFETCH(int, barLength);
    QFETCH(int, position);
    QFETCH(QString, lengthCaption);
    QFETCH(QString, lowNoteCaption);

    QSlider* length = Slider(QStringLiteral("TrBar_BarLength"));
    QSlider* lowNote = Slider(QStringLiteral("TrBar_LowNote"));
    const int restX = form->findChild<QLabel*>(QStringLiteral("LowNoteCaption"))->x();
    length->setValue(barLength == 12 ? 13 : 12);
    length->setValue(barLength);
    lowNote->setValue(position == 0 ? 1 : 0);
    lowNote->setValue(position);
    auto* lengthLabel = form->findChild<QLabel*>(QStringLiteral("Label4"));
    auto* lowNoteLabel = form->findChild<QLabel*>(QStringLiteral("LowNoteCaption"));
    QCOMPARE(lengthLabel->text(), lengthCaption);
    QCOMPARE(lowNoteLabel->text(), lowNoteCaption);
    QVERIFY(lowNoteLabel->isVisible());
    if (position > 0) QVERIFY(lowNoteLabel->x() > restX);  // it follows the handle to the right

    for (QLabel* label : {lengthLabel, lowNoteLabel}) {
        QVERIFY(label->width() >= label->sizeHint().width());
        for (QWidget* other : {static_cast<QWidget*>(length), static_cast<QWidget*>(lowNote),
                               static_cast<QWidget*>(Row(0)), static_cast<QWidget*>(Log())})
            QVERIFY2(!label->geometry().intersects(other->geometry()), qPrintable(label->objectName()));
        QVERIFY(form->rect().contains(label->geometry()));
    }

    const QImage image = form->grab().toImage();
    const auto yellow = [&](const QRect& rect) {
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                count += qRed(pixel) > 180 && qGreen(pixel) > 180 && qBlue(pixel) < 90 ? 1 : 0;
            }
        return count;
    };
    QVERIFY(yellow(lengthLabel->geometry()) > 20);
    QVERIFY(yellow(lowNoteLabel->geometry()) > 20);
    QCOMPARE(yellow(length->geometry()), 0);
    QCOMPARE(yellow(lowNote->geometry()), 0);

    QAccessibleInterface* lengthAccessible = QAccessible::queryAccessibleInterface(length);
    QCOMPARE(lengthAccessible->text(QAccessible::Name), QStringLiteral("Length of bar"));
    QCOMPARE(lengthAccessible->text(QAccessible::Description),
             lengthCaption.mid(QStringLiteral("バーの長さ: ").size()));
    QAccessibleInterface* lowNoteAccessible = QAccessible::queryAccessibleInterface(lowNote);
    QCOMPARE(lowNoteAccessible->text(QAccessible::Name), QStringLiteral("Lowest note"));
    QCOMPARE(lowNoteAccessible->text(QAccessible::Description), lowNoteCaption.mid(QStringLiteral("最低音: ").size()));
    QCOMPARE(lowNoteAccessible->valueInterface()->currentValue().toInt(), position);
}

void TestTForm1::transposition_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("row");

    const int none = Qt::NoModifier;
    // clang-format off
    QTest::newRow("Up") << 1 << "Dm7" << int(Qt::Key_Up) << none << "D#m7" << "  |m7|  |p1|  |  |m3|  |  |  |p5|  |";
    QTest::newRow("Down") << 1 << "Dm7" << int(Qt::Key_Down) << none << "C#m7" << "  |p1|  |  |m3|  |  |  |p5|  |  |m7|";
    QTest::newRow("flat root up") << 1 << "Bb7" << int(Qt::Key_Up) << none << "B7" << "  |  |  |M3|  |  |p5|  |  |m7|  |p1|";
    QTest::newRow("Ctrl+Up") << 1 << "Dm7" << int(Qt::Key_Up) << int(Qt::ControlModifier) << "D#m7"
                             << "  |m7|  |p1|  |  |m3|  |  |  |p5|  |";
    QTest::newRow("keypad Up") << 1 << "Dm7" << int(Qt::Key_Up) << int(Qt::KeypadModifier) << "D#m7"
                               << "  |m7|  |p1|  |  |m3|  |  |  |p5|  |";
    QTest::newRow("spaces go") << 1 << "Ab m7" << int(Qt::Key_Up) << none << "Am7" << "m3|  |  |  |p5|  |  |m7|  |p1|  |  |";
    QTest::newRow("empty field") << 1 << "" << int(Qt::Key_Up) << none << "C#" << "  |p1|  |  |  |M3|  |  |p5|  |  |  |";
    QTest::newRow("second field Down") << 2 << "C7sus4" << int(Qt::Key_Down) << none << "B7sus4"
                                       << "  |  |  |  |p4|  |p5|  |  |m7|  |p1|";
    // clang-format on
    // Shift moves the whole entry, spelled in the new root's key.
    const int shift = Qt::ShiftModifier;
    // clang-format off
    QTest::newRow("second field Shift+Up") << 2 << "C7sus4" << int(Qt::Key_Up) << shift << "Db7sus4"
                                           << "  |p1|  |  |  |  |p4|  |p5|  |  |m7|";
    QTest::newRow("Shift+Up slash chord") << 1 << "D/F#" << int(Qt::Key_Up) << shift << "Eb/G"
                                          << "  |  |  |m6|  |  |  |p1|  |  |m3|  |";
    QTest::newRow("Shift+Up upper structure") << 1 << "Abm/G7" << int(Qt::Key_Up) << shift << "Am/G#7"
                                              << "M3|  |  |p5|m6|  |m7|  |p1|m2|  |  |";
    QTest::newRow("Shift+Down upper structure") << 2 << "Am/G#7" << int(Qt::Key_Down) << shift << "Abm/G7"
                                                << "  |  |p5|m6|  |m7|  |p1|m2|  |  |M3|";
    QTest::newRow("Up leaves the bass") << 1 << "D/F#" << int(Qt::Key_Up) << none << "D#/F#"
                                        << "  |  |  |M6|  |  |p1|m2|  |  |M3|  |";
    // clang-format on
}

void TestTForm1::transposition()
{
    QFETCH(int, field);
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, row);

    QLineEdit* edit = Field(field);
    edit->setText(start);
    Focus(edit);
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->text(), text);
    QCOMPARE(Row(field)->text(), row);
}

void TestTForm1::sliderKeysInAField_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("barLength");
    QTest::addColumn<int>("lowNotePosition");
    QTest::addColumn<int>("width");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    // clang-format off
    QTest::newRow("PageDown starts lower") << 1 << int(Qt::Key_PageDown) << none << 12 << 4 << 646;
    QTest::newRow("PageUp starts higher") << 2 << int(Qt::Key_PageUp) << none << 12 << 2 << 646;
    QTest::newRow("Ctrl+PageUp one cell more") << 1 << int(Qt::Key_PageUp) << ctrl << 13 << 3 << 574;
    QTest::newRow("Ctrl+PageDown one cell fewer") << 2 << int(Qt::Key_PageDown) << ctrl << 11 << 3 << 515;
    // clang-format on
}

// The sliders move from a field that keeps its text, caret and focus; the rows follow.
void TestTForm1::sliderKeysInAField()
{
    QFETCH(int, field);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, barLength);
    QFETCH(int, lowNotePosition);
    QFETCH(int, width);

    Slider(QStringLiteral("TrBar_LowNote"))->setValue(3);
    QLineEdit* edit = Field(field);
    edit->setText(QStringLiteral("Dm7"));
    Focus(edit);
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(Slider(QStringLiteral("TrBar_BarLength"))->value(), barLength);
    QCOMPARE(Slider(QStringLiteral("TrBar_LowNote"))->value(), lowNotePosition);
    QCOMPARE(form->BarLength(), barLength);
    QCOMPARE(Row(0)->text().size(), 3 * barLength);
    QCOMPARE(form->frameGeometry().width(), width);
    QCOMPARE(edit->text(), QStringLiteral("Dm7"));
    QCOMPARE(edit->cursorPosition(), 1);
    QCOMPARE(QApplication::focusWidget(), edit);
}

void TestTForm1::helpWindowShowsEveryKey_data()
{
    QTest::addColumn<QString>("focus");

    // clang-format off
    QTest::newRow("first field") << "ECh1";
    QTest::newRow("second field") << "ECh2";
    QTest::newRow("history log") << "MemoForBar";
    QTest::newRow("slider") << "TrBar_LowNote";
    // clang-format on
}

// F1 opens the help wherever the focus is; it names every key of the window, and Esc closes it.
void TestTForm1::helpWindowShowsEveryKey()
{
    QFETCH(QString, focus);

    auto* control = form->findChild<QWidget*>(focus);
    Focus(control);
    QTest::keyClick(control, Qt::Key_F1);
    auto* help = form->findChild<QDialog*>(QStringLiteral("HelpWindow"));
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Tonvista - キー一覧"));
    const QString text = help->findChild<QLabel*>(QStringLiteral("HelpText"))->text();
    for (const char* key : {"A～G",
                            "↑ / ↓",
                            "Shift+↑ / Shift+↓",
                            "Delete",
                            "Ctrl+Z",
                            "Enter",
                            "Tab",
                            "F1",
                            "F2",
                            "F3",
                            "F4 / Shift+F4",
                            "F5 / Shift+F5",
                            "F6",
                            "F7",
                            "PageUp / PageDown",
                            "Ctrl+PageUp / Ctrl+PageDown",
                            "← / →",
                            "Home / End",
                            "Space / Enter",
                            "鍵のクリック",
                            "Ctrl+Q",
                            "Esc"})
        QVERIFY2(text.contains(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(key).toHtmlEscaped())), key);

    // Esc twice: on the keyboard strip, and for the help itself.
    QCOMPARE(text.count(QStringLiteral("<b>Esc</b>")), 2);

    QVERIFY(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(form->isVisible());
}

// Ctrl+Q closes the window, the help with it, and closing the last window ends the program.
void TestTForm1::ctrlQQuits()
{
    QVERIFY(QApplication::quitOnLastWindowClosed());
    QTest::keyClick(Field(1), Qt::Key_F1);
    auto* help = form->findChild<QDialog*>(QStringLiteral("HelpWindow"));
    QVERIFY(help->isVisible());
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    Focus(Field(2));
    QTest::keyClick(Field(2), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form->isVisible());
    QVERIFY(!help->isVisible());
    QCOMPARE(Field(2)->text(), QStringLiteral("C7sus4"));
}

void TestTForm1::deleteKey_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("modifiers");

    // clang-format off
    QTest::newRow("first field") << 1 << "Dm7" << int(Qt::NoModifier);
    QTest::newRow("Shift+Delete") << 1 << "Dm7" << int(Qt::ShiftModifier);
    QTest::newRow("second field") << 2 << "C7sus4" << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Delete") << 2 << "C7sus4" << int(Qt::ControlModifier);
    // clang-format on
}

void TestTForm1::deleteKey()
{
    QFETCH(int, field);
    QFETCH(QString, start);
    QFETCH(int, modifiers);

    QLineEdit* edit = Field(field);
    edit->setText(start);
    Focus(edit);
    edit->setCursorPosition(0);
    ResetCaption();
    QTest::keyClick(edit, Qt::Key_Delete, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->text(), QString());
    QCOMPARE(Row(field)->text(), BlankRow);
    QCOMPARE(Caption(), FirstCharacterError);
    QVERIFY(!Timer()->isActive());  // Delete carries no character to the key-press rules
}

void TestTForm1::deleteInEmptyFieldKeepsCaption()
{
    Field(1)->setText(QStringLiteral("Dm7"));
    Field(1)->clear();
    ResetCaption();
    QTest::keyClick(Field(1), Qt::Key_Delete);
    QCOMPARE(Caption(), Marker);
    QCOMPARE(Row(1)->text(), BlankRow);
}

void TestTForm1::undoAfterDeleteBringsTheTextBack_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("row");

    // clang-format off
    QTest::newRow("set by the program") << 1 << "Dm7" << Dm7Row;
    QTest::newRow("second field") << 2 << "C7sus4" << StartChordRow;
    // clang-format on
}

// Delete, then Ctrl+Z: the text and its row are back, and a second Ctrl+Z has nothing left to undo
// of the Delete.
void TestTForm1::undoAfterDeleteBringsTheTextBack()
{
    QFETCH(int, field);
    QFETCH(QString, start);
    QFETCH(QString, row);

    QLineEdit* edit = Field(field);
    edit->setText(start);
    Focus(edit);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QString());
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), start);
    QCOMPARE(Row(field)->text(), row);

    // Typed text comes back as well.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("dm7"));
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("Dm7"));
    QCOMPARE(Row(field)->text(), Dm7Row);
}

void TestTForm1::enterWritesLog_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("barLength");
    QTest::addColumn<QString>("row");

    // clang-format off
    QTest::newRow("Return") << 1 << "Dm7" << int(Qt::Key_Return) << 12 << Dm7Row;
    QTest::newRow("keypad Enter") << 1 << "Dm7" << int(Qt::Key_Enter) << 12 << Dm7Row;
    QTest::newRow("second field") << 2 << "C7sus4" << int(Qt::Key_Return) << 12 << StartChordRow;
    QTest::newRow("row as displayed") << 1 << "Dm7" << int(Qt::Key_Return) << 5 << "m7|  |p1|  |  |";
    // clang-format on
}

void TestTForm1::enterWritesLog()
{
    QFETCH(int, field);
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(int, barLength);
    QFETCH(QString, row);

    QLineEdit* edit = Field(field);
    QLineEdit* other = Field(3 - field);
    const QString otherText = other->text();
    Slider(QStringLiteral("TrBar_BarLength"))->setValue(barLength);
    edit->setText(start);
    Focus(edit);
    form->StartHints();

    QTest::keyClick(edit, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    QCOMPARE(Log()->toPlainText().split(u'\n'), QStringList({QStringLiteral("MemoForBar"), start, row}));
    QCOMPARE(QApplication::focusWidget(), other);
    QCOMPARE(Caption(), RootPrompt);
    QVERIFY(!Timer()->isActive());
    // Enter's character went nowhere: neither field gained it nor ran a key-press rule.
    QCOMPARE(edit->text(), start);
    QCOMPARE(other->text(), otherText);
    QCOMPARE(other->selectedText(), otherText);
}

void TestTForm1::f3TogglesLog()
{
    QTest::keyClick(Field(1), Qt::Key_F3);
    QCOMPARE(form->frameGeometry().height(), 134);
    QVERIFY(Log()->isHidden());

    Focus(Field(2));
    QTest::keyClick(Field(2), Qt::Key_F3);
    QCOMPARE(form->frameGeometry().height(), 134);
    QVERIFY(Log()->isHidden());

    Focus(Field(1));
    QTest::keyClick(Field(1), Qt::Key_F3);
    QCOMPARE(form->frameGeometry().height(), 448);
    QVERIFY(Log()->isVisible());

    Focus(Field(2));
    QTest::keyClick(Field(2), Qt::Key_F3);
    QCOMPARE(form->frameGeometry().height(), 448);
    QVERIFY(Log()->isVisible());
    QCOMPARE(form->frameGeometry().width(), 646);
}

void TestTForm1::focusPrompts_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hints");  // the rotation was running before the move

    // clang-format off
    QTest::newRow("second field") << "ECh1" << "ECh2" << RootPrompt << false;
    QTest::newRow("first field") << "ECh2" << "ECh1" << RootPrompt << false;
    QTest::newRow("bar-length slider") << "ECh1" << "TrBar_BarLength" << BarLengthPrompt << false;
    QTest::newRow("low-note slider") << "ECh2" << "TrBar_LowNote" << LowNotePrompt << false;
    QTest::newRow("history log") << "ECh1" << "MemoForBar" << Marker << false;
    QTest::newRow("slider to slider") << "TrBar_BarLength" << "TrBar_LowNote" << LowNotePrompt << true;
    // clang-format on
}

void TestTForm1::focusPrompts()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, caption);
    QFETCH(bool, hints);

    Focus(form->findChild<QWidget*>(from));
    form->ShowStatus(Marker);
    form->StartHints();
    Focus(form->findChild<QWidget*>(to));
    QCOMPARE(Caption(), caption);
    QCOMPARE(Timer()->isActive(), hints);
}

void TestTForm1::clickedSliderTakesFocus()
{
    QSlider* slider = Slider(QStringLiteral("TrBar_BarLength"));
    QCOMPARE(slider->focusPolicy(), Qt::ClickFocus);
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(2, slider->height() / 2));
    QCOMPARE(QApplication::focusWidget(), slider);
    QCOMPARE(Caption(), BarLengthPrompt);
}

// Only a move within the window leaves a field: another application taking the focus and giving
// it back neither stops the rotation nor shows the prompt again.
void TestTForm1::switchingApplicationKeepsRotation()
{
    QTest::keyClicks(Field(1), QStringLiteral("d"));
    QCOMPARE(Caption(), Prompt1);
    QVERIFY(Timer()->isActive());

    QWidget elsewhere;
    elsewhere.resize(100, 100);
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    QVERIFY(Timer()->isActive());

    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(QApplication::focusWidget(), Field(1));
    QCOMPARE(Caption(), Prompt1);
    QVERIFY(Timer()->isActive());
}

void TestTForm1::hintRotation()
{
    QCOMPARE(HintCount, std::size_t(13));

    form->ShowStatus(Marker);
    form->StartHints();
    QCOMPARE(Timer()->interval(), 7000);
    QVERIFY(Timer()->isActive());

    QStringList seen, expected;
    expected << Marker;  // the first tick shows nothing
    expected << Hints;
    expected << Hints[12];  // the last hint twice, then the end

    for (int tick = 1; tick <= 15; ++tick) {
        QVERIFY(Timer()->isActive());
        form->Timer1Timer();
        seen << Caption();
    }
    QCOMPARE(seen, expected);
    QVERIFY(!Timer()->isActive());
    QCOMPARE(Counter(), 0);

    form->StartHints();
    form->Timer1Timer();
    QCOMPARE(Caption(), Hints[12]);  // a new cycle begins quietly
}

// Leaving the field while hint 3 shows stops the rotation; typing at the start of a field again
// shows the prompt, and the next tick goes on with hint 4.
void TestTForm1::stoppedRotationResumes()
{
    form->StartHints();
    for (int tick = 0; tick < 4; ++tick) form->Timer1Timer();
    QCOMPARE(Caption(), Hints[2]);

    Focus(Field(2));
    QVERIFY(!Timer()->isActive());
    QCOMPARE(Counter(), 4);

    Focus(Field(1));
    QTest::keyClicks(Field(1), QStringLiteral("d"));
    QCOMPARE(Caption(), Prompt1);
    QVERIFY(Timer()->isActive());
    form->Timer1Timer();
    QCOMPARE(Caption(), Hints[3]);
}

void TestTForm1::startingRunningRotationKeepsItsTick()
{
    form->StartHints();
    QTest::qWait(50);
    const int before = Timer()->remainingTime();
    QVERIFY(before < 7000 - 40);
    QTest::keyClicks(Field(1), QStringLiteral("d"));  // a key at the start starts the rotation
    QVERIFY(Timer()->isActive());
    QVERIFY(Timer()->remainingTime() <= before);
}

void TestTForm1::captionKeepsBrackets()
{
    const QString text = QStringLiteral("Tonvista - スケール名 : sc[*]Odd [*][*]");
    form->ShowStatus(text);
    QCOMPARE(Caption(), text);
}

void TestTForm1::cutCaptionShowsInTheWindow_data()
{
    QTest::addColumn<int>("barLength");
    QTest::addColumn<QString>("entry");    // typed into the first field; empty: caption shown
    QTest::addColumn<QString>("caption");  // as the title bar shows it
    QTest::addColumn<bool>("inside");      // also shown in the window

    // clang-format off
    QTest::newRow("short, narrowest") << 12 << "" << Marker << false;
    QTest::newRow("short, design width") << 0 << "" << DorianFound << false;
    QTest::newRow("long, narrowest") << 12 << "" << NoCatalogue << true;
    QTest::newRow("long, widest") << 29 << "" << NoCatalogue << false;
    QTest::newRow("long hint, 13 cells") << 13 << "" << Hints[11] << true;
    QTest::newRow("reading typed, narrowest") << 12 << "C9"
        << "Tonvista - C9 は C(9) と読みます: C E G D。属九の和音は C7(9)" << true;
    QTest::newRow("English, narrowest") << 1 << ""
        << "Tonvista - Notes from the MIDI keyboard sound through the synthesizer (F7: off)" << true;
    QTest::newRow("brackets") << 12 << "" << "Tonvista - [*] [エラー]スケール一覧が読み込まれていません [*]" << true;
    QTest::newRow("path") << 12 << ""
        << "Tonvista - [Error] /home/someone/.local/share/tonvista/Scale.txt, lines 3, 7, 12, 19: the "
           // clang-format on
           "lines under these scales' names are not rows of 12 cells"
        << true;
}

// Where the title bar would cut the caption, the band right of the program's name shows the whole
// of it, wrapped in a font small enough for the band, and screen readers read it; the title stays as
// it was. Where the caption fits its title bar, the band stays empty.
void TestTForm1::cutCaptionShowsInTheWindow()
{
    QFETCH(int, barLength);
    QFETCH(QString, entry);
    QFETCH(QString, caption);
    QFETCH(bool, inside);

    if (barLength > 0) {
        Slider(QStringLiteral("TrBar_BarLength"))->setValue(barLength == 12 ? 11 : 12);
        Slider(QStringLiteral("TrBar_BarLength"))->setValue(barLength);
    }
    if (entry.isEmpty())
        form->ShowStatus(caption);
    else
        Field(1)->setText(entry);
    QCOMPARE(Caption(), caption);

    auto* line = form->findChild<QLabel*>(QStringLiteral("LStatus"));
    QVERIFY(line != nullptr);
    QCOMPARE(line->isVisible(), inside);
    if (!inside) return;
    QCOMPARE(line->text(), caption);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(line);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("ステータス"));
    QCOMPARE(accessible->text(QAccessible::Description), caption);

    // In the band above the rows, clear of the program's name and the fields, inside the window.
    const QRect band = line->geometry();
    const QRect name = form->findChild<QLabel*>(QStringLiteral("Label1"))->geometry();
    QVERIFY(band.left() > name.right());
    QVERIFY(band.top() >= 0);
    QVERIFY(band.bottom() < Row(1)->y());
    QVERIFY(band.bottom() < Field(1)->y() || band.left() > Field(1)->geometry().right());
    QVERIFY(band.right() < form->width());
    // The whole text, wrapped, fits the band's height in a font that can still be read.
    QVERIFY2(line->heightForWidth(band.width()) <= band.height(),
             qPrintable(QStringLiteral("%1 for %2").arg(line->heightForWidth(band.width())).arg(band.height())));
    QVERIFY(QFontInfo(line->font()).pixelSize() >= 8);
    // Drawn: the label's yellow on the window's dark blue.
    const QImage picture = line->grab().toImage();
    int yellow = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (const QColor c = picture.pixelColor(x, y); c.red() > 128 && c.green() > 128 && c.blue() < 100) ++yellow;
    QVERIFY(yellow > 20);
}

// The band follows the window's width: a long caption shows in it while the window is narrow, and
// leaves it once the window is wide enough for its title bar to hold the caption.
void TestTForm1::statusLineFollowsTheWidth()
{
    QSlider* slider = Slider(QStringLiteral("TrBar_BarLength"));
    slider->setValue(29);
    form->ShowStatus(NoCatalogue);
    auto* line = form->findChild<QLabel*>(QStringLiteral("LStatus"));
    QVERIFY(!line->isVisible());
    slider->setValue(12);
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), NoCatalogue);
    QCOMPARE(line->geometry().right(), form->width() - 1 - 8);
    slider->setValue(29);
    QVERIFY(!line->isVisible());
    form->ShowStatus(Marker);
    slider->setValue(12);
    QVERIFY(!line->isVisible());
}

// A window narrowed while it is built, not shown yet, shows its caption in the band once it has
// drawn its first frame: the caption as it is then (showing the window focuses its first field,
// whose prompt the title bar cuts at this width too).
void TestTForm1::captionCutBeforeTheFirstFrame()
{
    TForm1 window;
    fixture::Slider(window, QStringLiteral("TrBar_BarLength"))->setValue(11);
    fixture::Slider(window, QStringLiteral("TrBar_BarLength"))->setValue(12);
    window.ShowStatus(NoCatalogue);
    auto* line = window.findChild<QLabel*>(QStringLiteral("LStatus"));
    QVERIFY(!line->isVisible());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(line->isVisible());
    QCOMPARE(line->text(), fixture::Caption(window));
    QCOMPARE(line->accessibleDescription(), fixture::Caption(window));
}

// The window's controls are built in the design's fonts; the application's own font, which the
// message boxes and the help show, is the same before and after a window is built.
void TestTForm1::buildingKeepsTheApplicationFont()
{
    const QFont original = QApplication::font();
    QFont font = original;
    font.setFamilies({QStringLiteral("monospace")});
    font.setPixelSize(21);
    QApplication::setFont(font);
    {
        TForm1 window;
        QCOMPARE(QApplication::font(), font);
        QCOMPARE(QFontInfo(window.findChild<QLineEdit*>(QStringLiteral("ECh1"))->font()).pixelSize(), 12);
        QCOMPARE(QFontInfo(window.findChild<QLabel*>(QStringLiteral("Label1"))->font()).pixelSize(), 12);
        QCOMPARE(QFontInfo(fixture::Log(window)->font()).pixelSize(), 12);
        QMessageBox box(QMessageBox::Information, QStringLiteral("Tonvista"), QStringLiteral("text"), QMessageBox::Ok,
                        &window);
        QCOMPARE(QFontInfo(box.font()).pixelSize(), 21);
    }
    QCOMPARE(QApplication::font(), font);
    QApplication::setFont(original);
}

void TestTForm1::lowNoteSlider_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("lowNote");
    QTest::addColumn<QString>("noteRow");
    QTest::addColumn<QString>("secondRow");

    // clang-format off
    QTest::newRow("0") << 0 << "" << NoteNameRow << StartChordRow;
    QTest::newRow("1") << 1 << "B" << "BB|CC|  |DD|  |EE|FF|  |GG|  |AA|  |" << "  |p1|  |  |  |  |p4|  |p5|  |  |m7|";
    QTest::newRow("3") << 3 << "A" << "AA|  |BB|CC|  |DD|  |EE|FF|  |GG|  |" << "  |m7|  |p1|  |  |  |  |p4|  |p5|  |";
    QTest::newRow("12") << 12 << "C" << NoteNameRow << StartChordRow;
    // clang-format on
}

void TestTForm1::lowNoteSlider()
{
    QFETCH(int, position);
    QFETCH(QString, lowNote);
    QFETCH(QString, noteRow);
    QFETCH(QString, secondRow);

    QSlider* slider = Slider(QStringLiteral("TrBar_LowNote"));
    slider->setValue(position == 0 ? 6 : 0);
    slider->setValue(position);
    QCOMPARE(QString::fromStdString(form->LowNote()), lowNote);
    QCOMPARE(Row(0)->text(), noteRow);
    QCOMPARE(Row(2)->text(), secondRow);
    QCOMPARE(form->frameGeometry().width(), 646);  // the low note leaves the width alone
}

void TestTForm1::barLengthSlider_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("width");

    const int bands[][2] = {{1, 515},  {12, 515}, {13, 574}, {14, 574},  {15, 750},
                            {20, 750}, {21, 899}, {25, 899}, {26, 1015}, {29, 1015}};
    for (const auto& band : bands)
        // clang-format off
        QTest::addRow("%d", band[0]) << band[0] << band[1];
    // clang-format on
}

void TestTForm1::barLengthSlider()
{
    QFETCH(int, position);
    QFETCH(int, width);

    QSlider* slider = Slider(QStringLiteral("TrBar_BarLength"));
    slider->setValue(position == 12 ? 11 : 12);
    slider->setValue(position);
    QCOMPARE(form->BarLength(), position);
    QCOMPARE(form->frameGeometry().width(), width);
    QCOMPARE(form->frameGeometry().height(), 451);
    for (int i = 0; i < 3; ++i) QCOMPARE(Row(i)->text().size(), 3 * position);
    if (position == 29) QCOMPARE(Row(0)->text(), NoteNameRow + NoteNameRow + NoteNameRow.left(15));
    QVERIFY(Row(0)->width() >= Row(0)->fontMetrics().horizontalAdvance(Row(0)->text()));
}

void TestTForm1::sliderKeysReportStepsAndEnd()
{
    QSlider* slider = Slider(QStringLiteral("TrBar_BarLength"));
    Focus(slider);
    QSignalSpy reports(slider, SIGNAL(changed()));

    QTest::keyPress(slider, Qt::Key_Right);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(slider->value(), 13);
    QCOMPARE(form->frameGeometry().width(), 574);
    QTest::keyRelease(slider, Qt::Key_Right);
    QCOMPARE(reports.count(), 2);

    QTest::keyClick(slider, Qt::Key_PageUp);  // page keys move by 2
    QCOMPARE(slider->value(), 15);
    QCOMPARE(reports.count(), 4);
    QCOMPARE(form->frameGeometry().width(), 750);

    // Held down, the key repeats: each repeat is a step, only the last release ends the press.
    QTest::keyPress(slider, Qt::Key_Right);
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(slider, &repeatRelease);
    QApplication::sendEvent(slider, &repeatPress);
    QCOMPARE(reports.count(), 6);
    QTest::keyRelease(slider, Qt::Key_Right);
    QCOMPARE(reports.count(), 7);
    QCOMPARE(slider->value(), 17);
}

// The width follows the table on every report, even one that moved nothing, after a manual resize.
void TestTForm1::sliderReportAtEndOfRangeResetsWidth()
{
    QSlider* slider = Slider(QStringLiteral("TrBar_BarLength"));
    Focus(slider);
    slider->setValue(29);
    QSignalSpy reports(slider, SIGNAL(changed()));

    form->resize(700, 300);
    const int height = form->frameGeometry().height();
    QTest::keyPress(slider, Qt::Key_End);
    QCOMPARE(slider->value(), 29);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(form->frameGeometry().width(), 1015);
    QCOMPARE(form->frameGeometry().height(), height);

    form->resize(700, 300);
    QTest::keyRelease(slider, Qt::Key_End);
    QCOMPARE(reports.count(), 2);
    QCOMPARE(form->frameGeometry().width(), 1015);
}

void TestTForm1::sliderMouseReportsStepsAndRelease()
{
    QSlider* slider = Slider(QStringLiteral("TrBar_LowNote"));
    QSignalSpy reports(slider, SIGNAL(changed()));

    // A click on the groove pages by 2 and reports once more as the button comes up.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 3, slider->height() / 2));
    QCOMPARE(slider->value(), 2);
    QCOMPARE(reports.count(), 2);
    QCOMPARE(QString::fromStdString(form->LowNote()), QStringLiteral("A#"));

    // A drag reports each step it passes and its end.
    slider->setValue(0);
    reports.clear();
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    option.subControls = QStyle::SC_SliderHandle | QStyle::SC_SliderGroove;
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    const int span = groove.width() - handle.width();
    auto at = [&](int value) {
        return QPoint(handle.center().x() + span * value / slider->maximum(), handle.center().y());
    };

    QTest::mousePress(slider, Qt::LeftButton, {}, at(0));
    QTest::mouseMove(slider, at(4));
    QTest::mouseMove(slider, at(8));
    QTest::mouseMove(slider, at(12));
    QCOMPARE(slider->value(), 12);
    QCOMPARE(reports.count(), 3);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at(12));
    QCOMPARE(reports.count(), 4);
    QCOMPARE(QString::fromStdString(form->LowNote()), QStringLiteral("C"));
}

void TestTForm1::typingStopsAtForty()
{
    // The longest spelling the hints and the README give fits, and so does a lower chord after it.
    QTest::keyClicks(Field(1), QStringLiteral("cmM7(b5,#9,b13)omit1/c"));
    QCOMPARE(Field(1)->text(), QStringLiteral("CmM7(b5,#9,b13)omit1/C"));
    Field(1)->clear();
    QTest::keyClicks(Field(1), QStringLiteral("cm7(b9,#11,b13,b9,#11,b13,b9,#11)omit5/exyz"));
    QCOMPARE(Field(1)->text(), Forty);

    // The key-press rules still see the keys that no longer fit.
    Field(1)->setCursorPosition(0);
    ResetCaption();
    QTest::keyClicks(Field(1), QStringLiteral("x"));
    QCOMPARE(Field(1)->text(), Forty);
    QCOMPARE(Caption(), Prompt1);
}

// However narrow the field, the end being typed stays in view.
void TestTForm1::typedEndStaysVisible()
{
    QTest::keyClicks(Field(1), QStringLiteral("cm7(b9,#11,b13,b9,#11,b13,b9,#11)omit5/e"));
    QCOMPARE(Field(1)->text(), Forty);
    QVERIFY(Field(1)->fontMetrics().horizontalAdvance(Forty) > Field(1)->width());
    Field(1)->grab();  // a line edit scrolls as it paints
    const QRect caret = Field(1)->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(Field(1)->rect().contains(caret.center()), "the caret is out of view");
}

void TestTForm1::handlerTextsAreNotCut()
{
    QLineEdit* edit = Field(1);
    edit->setText(Forty);
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(edit->text(), QStringLiteral("C#m7(b9,#11,b13,b9,#11,b13,b9,#11)omit5/E"));

    QTest::keyClicks(edit, QStringLiteral("x"));
    QCOMPARE(edit->text(), QStringLiteral("C#m7(b9,#11,b13,b9,#11,b13,b9,#11)omit5/E"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("C#m7(b9,#11,b13,b9,#11,b13,b9,#11)omit5/"));
    QTest::keyClicks(edit, QStringLiteral("e"));
    QCOMPARE(edit->text(), QStringLiteral("C#m7(b9,#11,b13,b9,#11,b13,b9,#11)omit5/"));

    // Replacing a selection by as many characters is still typing within the length.
    edit->setSelection(1, 1);
    QTest::keyClicks(edit, QStringLiteral("b"));
    QCOMPARE(edit->text(), QStringLiteral("Cbm7(b9,#11,b13,b9,#11,b13,b9,#11)omit5/"));

    const QString longText = Forty + QStringLiteral("(9)");
    edit->setText(longText);
    QCOMPARE(edit->text(), longText);
}

void TestTForm1::pasteKeepsWhatFits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("cut");
    // clang-format off
    QTest::newRow("fits") << "" << "Dm7" << "Dm7" << false;
    QTest::newRow("too long") << "" << Forty + "(9)/G" << Forty << true;
    QTest::newRow("after a text") << "Dm7/" << "G7(b9,#11,b13,b9,#11,b13,b9,#11)omit5" << "Dm7/G7(b9,#11,b13,b9,#11,b13,b9,#11)omit"
                                  << true;
    QTest::newRow("several lines") << "" << "Dm7\nG7\nC" << "Dm7" << false;
    QTest::newRow("several lines, Windows") << "" << "Dm7\r\nG7" << "Dm7" << false;
    QTest::newRow("a long first line") << "" << Forty + "xyz\nG7" << Forty << true;
    // clang-format on
}

void TestTForm1::pasteKeepsWhatFits()
{
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(bool, cut);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(pasted);
    if (clipboard->text() != pasted) QSKIP("no clipboard on this platform");

    Field(1)->setText(before);
    ResetCaption();
    QTest::keyClick(Field(1), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Field(1)->text(), kept);
    QCOMPARE(Caption() == QStringLiteral("Tonvista - 先頭の40文字だけを残しました"), cut);
    if (kept == QStringLiteral("Dm7")) QCOMPARE(Row(1)->text(), Dm7Row);
}

void TestTForm1::inputMethodCommitPassesKeyRules()
{
    ResetCaption();
    QInputMethodEvent root;
    root.setCommitString(QStringLiteral("d"));
    QApplication::sendEvent(Field(1), &root);
    QCOMPARE(Field(1)->text(), QStringLiteral("D"));
    QCOMPARE(Caption(), Prompt1);

    QInputMethodEvent rest;
    rest.setCommitString(QStringLiteral("bb"));  // one character at a time: only the first is at 1
    QApplication::sendEvent(Field(1), &rest);
    QCOMPARE(Field(1)->text(), QStringLiteral("Dbb"));

    QInputMethodEvent composing(QStringLiteral("m"), {});
    QApplication::sendEvent(Field(1), &composing);
    QCOMPARE(Field(1)->text(), QStringLiteral("Dbb"));
}

void TestTForm1::missingCatalogue_data()
{
    QTest::addColumn<bool>("folder");  // a folder named Scale.txt in place of the file
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("missing") << false << "ファイル Scale.txt は開けません.";
    QTest::newRow("a folder") << true << "ファイル Scale.txt は開けません. フォルダーで、ファイルではありません。";
    // clang-format on
}

void TestTForm1::missingCatalogue()
{
    QFETCH(bool, folder);
    QFETCH(QString, text);

    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    if (folder) QVERIFY(QDir(empty.path()).mkdir(QStringLiteral("Scale.txt")));
    fixture::BoxCloser closer;
    closer.Arm();
    const auto window = fixture::WindowStartedIn(empty.path());
    QVERIFY(window);

    QVERIFY(closer.seen);
    QCOMPARE(closer.title, QStringLiteral("Tonvista"));
    QCOMPARE(closer.text, text);
    QCOMPARE(closer.icon, QMessageBox::Critical);
    QCOMPARE(closer.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY2(closer.informative.endsWith(
                 QStringLiteral("Tonvista はスケールなしで続けます。コードはいつもどおり表示されますが、"
                                "スケールの入力と F4 にはスケール一覧が必要です。")),
             qPrintable(closer.informative));
    // A folder in the way was found, so the search is not told; a missing file says where it was sought.
    QCOMPARE(closer.informative.contains(QStringLiteral("Scale.txt を次のフォルダーの順に探しました:\n") +
                                         QDir(empty.path()).canonicalPath() + u'\n'),
             !folder);

    auto label = [&](int i) { return fixture::Row(*window, i)->text(); };
    QCOMPARE(label(0), NoteNameRow);
    QCOMPARE(label(1), BlankRow);
    QCOMPARE(label(2), QStringLiteral("p4|  |p5|  |  |m7|  |p1|  |  |  |  |"));  // the design's caption

    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QCOMPARE(fixture::Caption(*window), RootPrompt);

    QLineEdit* edit = fixture::Field(*window, 1);
    // Scale requests and F4 blame the missing catalogue, not the name or the chord; chords work.
    edit->setText(QStringLiteral("DscDorian"));
    QCOMPARE(fixture::Caption(*window), NoCatalogue);
    QCOMPARE(label(1), QString());
    edit->setText(QStringLiteral("Dsc"));
    QCOMPARE(fixture::Caption(*window), NoCatalogue);
    QCOMPARE(label(1), ModeGuideRow);
    edit->setText(QStringLiteral("Dm7"));
    QCOMPARE(label(1), Dm7Row);
    window->ShowStatus(Marker);
    QTest::keyClick(edit, Qt::Key_F4);
    QCOMPARE(fixture::Caption(*window), NoCatalogue);
    QCOMPARE(fixture::Field(*window, 2)->text(), QStringLiteral("C7sus4"));
    QTest::keyClick(edit, Qt::Key_F4, Qt::ShiftModifier);
    QCOMPARE(fixture::Caption(*window), NoCatalogue);
}

QTEST_MAIN(TestTForm1)
#include "tst_TForm1.moc"
