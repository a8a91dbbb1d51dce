// The window's texts in both languages the program speaks, switched back and forth in one process
// as InstallTranslations allows. Runs in a folder whose Scale.txt is a small sample catalogue.
#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/ui/WindowFixture.h"
#include "text/StatusTexts.h"
#include "text/Translations.h"
#include "ui/HelpWindow.h"
#include "ui/Unit1.h"

namespace {

// What shows the text: a field focused, a key typed at its start, an entry evaluated, a hint.
enum class Situation { FirstField, SecondField, TypedInFirst, TypedInSecond, Entry, Hint1, Hint13, Slider };

}  // namespace

// Makes Situation a type that QVariant can hold, as the data columns of captions() need. The macro
// specialises a Qt template, so it must stand at global scope, after the enum and outside its
// namespace.
Q_DECLARE_METATYPE(Situation)

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these private slots in the order of their declaration, initTestCase() first,
    // and calls a slot named x_data() to fill the table for x(). The installed language outlives a
    // test, so each test installs the one it needs before it reads any text. A new test must do
    // the same, or its result depends on what ran before it.
    void initTestCase();
    void captions_data();
    void captions();
    void errorBox_data();
    void errorBox();
    void otherLanguagesReadEnglish_data();
    void otherLanguagesReadEnglish();
    void nameLineShownAsItIs();
    void readingDescribed_data();
    void readingDescribed();
    void helpWindow_data();
    void helpWindow();
    void qtTextsFollow();
    void statusLine_data();
    void statusLine();
};

// Must run before any window is built: the scale rows of captions() count on a catalogue that has
// scDorian and lacks scLydian.
void TestLanguages::initTestCase() { fixture::UseTheSampleCatalogue(); }

void TestLanguages::captions_data()
{
    // The names and types of the columns must match the QFETCH lines of captions(), and each row
    // must give its values in this order. A mismatch shows only when the test runs.
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<Situation>("situation");
    // Read only in Situation::Entry; the other situations leave it empty. Plain literals in a row
    // become QString by way of UTF-8, so this source must stay UTF-8 for the Japanese captions to
    // compare equal.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");

    const auto en = QLocale::English;
    const auto ja = QLocale::Japanese;
    // Hands its argument back unchanged, so the second value of a row has the type Situation that
    // its column demands.
    const auto S = [](Situation s) { return s; };
    // English and Japanese side by side, so that each row also switches the language.
    // clang-format off
    QTest::newRow("root prompt en") << en << S(Situation::FirstField) << ""
        << "Tonvista - Type the root note, A to G";
    QTest::newRow("root prompt ja") << ja << S(Situation::FirstField) << ""
        << "Tonvista - A～Zキーでルート音を入力してください";
    // The second field asks for the root in the same words as the first. The chord prompts below
    // differ by field: the first gives Ab(9,#11) as its example, the second AbM7(9,#11), so a
    // mix-up of the fields fails there.
    QTest::newRow("root prompt, second field, en") << en << S(Situation::SecondField) << ""
        << "Tonvista - Type the root note, A to G";
    QTest::newRow("chord prompt 1 en") << en << S(Situation::TypedInFirst) << ""
        << "Tonvista - Type the chord after the root, e.g. Dm7 Ab(9,#11)";
    QTest::newRow("chord prompt 1 ja") << ja << S(Situation::TypedInFirst) << ""
        << "Tonvista - ルートに続けてコード名を入力 例)Dm7 Ab(9,#11)";
    QTest::newRow("chord prompt 2 en") << en << S(Situation::TypedInSecond) << ""
        << "Tonvista - Type the chord after the root, e.g. Dm7 AbM7(9,#11)";
    QTest::newRow("chord prompt 2 ja") << ja << S(Situation::TypedInSecond) << ""
        << "Tonvista - ルートに続けてコード名を入力 例)Dm7 AbM7(9,#11)";
    // H lies outside A to G, so the entry is refused at its first character and the 7 does not
    // matter.
    QTest::newRow("first character en") << en << S(Situation::Entry) << "H7"
        << "Tonvista - [Error] Start with the root note, A to G";
    QTest::newRow("first character ja") << ja << S(Situation::Entry) << "H7"
        << "Tonvista - [Error]1文字目はA～Zにしてください";
    // D is the root, sc marks a scale, and Dor is only the beginning of a name: the caption must
    // give the full name, scDorian.
    QTest::newRow("scale found en") << en << S(Situation::Entry) << "DscDor"
        << "Tonvista - Scale: scDorian";
    QTest::newRow("scale found ja") << ja << S(Situation::Entry) << "DscDor"
        << "Tonvista - スケール名 : scDorian";
    // E followed by sc with no name yet is an unfinished entry, so the caption asks for the name
    // and reports no error.
    QTest::newRow("scale name asked en") << en << S(Situation::Entry) << "Esc"
        << "Tonvista - Type the scale's name after sc, e.g. DscDorian";
    QTest::newRow("scale name asked ja") << ja << S(Situation::Entry) << "Esc"
        << "Tonvista - scに続けてスケール名を入力 [例]DscDorian";
    // Well formed, but the sample catalogue has no such name. This tells an unknown scale from the
    // unfinished one above.
    QTest::newRow("undefined scale en") << en << S(Situation::Entry) << "DscLydian"
        << "Tonvista - [Error] Unknown scale: see Scale.txt";
    QTest::newRow("undefined scale ja") << ja << S(Situation::Entry) << "DscLydian"
        << "Tonvista - [エラー]未定義のスケールです Scale.txt参照";
    QTest::newRow("reading en") << en << S(Situation::Entry) << "Cmaj7"
        << "Tonvista - Cmaj7 read as CM7: C E G B";
    QTest::newRow("reading ja") << ja << S(Situation::Entry) << "Cmaj7"
        << "Tonvista - Cmaj7 は CM7 と読みます: C E G B";
    // The escape takes exactly four hex digits, so m7 follows the sharp sign as plain text. The
    // caption quotes the entry with the sign as typed, but gives the reading and its notes with #.
    QTest::newRow("reading, spelled as the entry, en") << en << S(Situation::Entry) << "F\u266Fm7"
        << "Tonvista - F\u266Fm7 read as F#m7: F# A C# E";
    // A lone 9 adds the ninth without a seventh, C E G D, so the caption also tells how to write
    // the chord that has one, C7(9).
    QTest::newRow("lone ninth en") << en << S(Situation::Entry) << "C9"
        << "Tonvista - C9 read as C(9): C E G D; the dominant ninth is C7(9)";
    QTest::newRow("lone ninth ja") << ja << S(Situation::Entry) << "C9"
        << "Tonvista - C9 は C(9) と読みます: C E G D。属九の和音は C7(9)";
    // A bare dim is taken as the four-note chord, C Eb Gb A, so the caption also names the
    // spelling for the triad alone, Cm(b5).
    QTest::newRow("bare dim en") << en << S(Situation::Entry) << "Cdim"
        << "Tonvista - Cdim read as Cdim7: C Eb Gb A; the diminished triad is Cm(b5)";
    QTest::newRow("bare dim ja") << ja << S(Situation::Entry) << "Cdim"
        << "Tonvista - Cdim は Cdim7 と読みます: C Eb Gb A。減三和音は Cm(b5)";
    QTest::newRow("first hint en") << en << S(Situation::Hint1) << ""
        << "Tonvista - [Tip] Up and Down move the root by a semitone";
    QTest::newRow("first hint ja") << ja << S(Situation::Hint1) << ""
        << "Tonvista - [ヒント]方向キー↑↓でルートを半音間隔で調整できます";
    QTest::newRow("last hint en") << en << S(Situation::Hint13) << ""
        << "Tonvista - [Tip] Upper-structure triads work too, e.g. Abm/G7";
    QTest::newRow("last hint ja") << ja << S(Situation::Hint13) << ""
        << "Tonvista - [ヒント]アッパーストラクチャートライアドにも対応 例)Abm/G7";
    // The focus alone brings this caption; the slider's value is not changed.
    QTest::newRow("slider en") << en << S(Situation::Slider) << ""
        << "Tonvista - Change the length of the bar";
    QTest::newRow("slider ja") << ja << S(Situation::Slider) << ""
        << "Tonvista - バーの長さの変更";
    // clang-format on
}

// Brings a new window into the row's situation and compares its caption. The language goes in
// before the window is built, so the prompt shown at the opening, which the FirstField rows
// compare, is already in it.
void TestLanguages::captions()
{
    QFETCH(QLocale::Language, language);
    QFETCH(Situation, situation);
    QFETCH(QString, entry);
    QFETCH(QString, caption);

    InstallTranslations(QLocale(language));
    TForm1 form;
    form.show();
    // Focus events reach the fields only in an active window. Without this wait the prompts that
    // follow the focus might not be there yet.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QLineEdit* first = fixture::Field(form, 1);
    QLineEdit* second = fixture::Field(form, 2);
    switch (situation) {
        case Situation::FirstField: break;  // the first field takes the focus when the window opens
        case Situation::SecondField: second->setFocus(); break;
        case Situation::TypedInFirst: QTest::keyClicks(first, QStringLiteral("d")); break;
        case Situation::TypedInSecond:
            second->setFocus();
            // Emptied first, so that the d typed next is the whole entry and stands at its start.
            second->clear();
            QTest::keyClicks(second, QStringLiteral("d"));
            break;
        // Set in one step, so the caption compared belongs to the whole entry and not to one of
        // its beginnings.
        case Situation::Entry: first->setText(entry); break;
        case Situation::Hint1:
        case Situation::Hint13:
            // The ticks are made by hand, so the test does not wait for the timer. Hint n shows
            // after n + 1 ticks: 2 for the first, 14 for the thirteenth.
            form.StartHints();
            for (int tick = 0; tick < (situation == Situation::Hint1 ? 2 : 14); ++tick) form.Timer1Timer();
            break;
        case Situation::Slider: fixture::Slider(form, QStringLiteral("TrBar_BarLength"))->setFocus(); break;
    }
    QCOMPARE(fixture::Caption(form), caption);
}

void TestLanguages::errorBox_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("en") << QLocale::English << "Cannot open the file Scale.txt.";
    QTest::newRow("ja") << QLocale::Japanese << "ファイル Scale.txt は開けません.";
    // clang-format on
}

// Starts the window in a folder without Scale.txt and reads the message box this brings up, in the
// row's language.
void TestLanguages::errorBox()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, text);

    InstallTranslations(QLocale(language));
    QTemporaryDir empty;
    // Creating the folder can fail. Checked here, so that such a failure is not taken for one of
    // the message box.
    QVERIFY(empty.isValid());
    fixture::BoxCloser closer;
    // Armed before the window starts, because the box opens and must be closed during the start:
    // closer.seen is checked as soon as WindowStartedIn returns.
    closer.Arm();
    const auto window = fixture::WindowStartedIn(empty.path());
    QVERIFY(window);
    QVERIFY(closer.seen);
    QCOMPARE(closer.text, text);
}

// A language the program does not speak falls back to English, whatever was installed before.
void TestLanguages::otherLanguagesReadEnglish_data()
{
    QTest::addColumn<QLocale::Language>("language");
    // clang-format off
    QTest::newRow("German") << QLocale::German;
    // The C locale stands for no particular language, and it too must end in English.
    QTest::newRow("C") << QLocale::C;
    QTest::newRow("Chinese") << QLocale::Chinese;
    // clang-format on
}

// Japanese is installed first on purpose: if the second call left it in place, the hint would show
// in Japanese. The window need not be shown, since windowTitle() can be read without that; two
// ticks bring the first hint.
void TestLanguages::otherLanguagesReadEnglish()
{
    QFETCH(QLocale::Language, language);
    InstallTranslations(QLocale(QLocale::Japanese));
    InstallTranslations(QLocale(language));
    TForm1 form;
    form.StartHints();
    form.Timer1Timer();
    form.Timer1Timer();
    QCOMPARE(form.windowTitle(), QStringLiteral("Tonvista - [Tip] Up and Down move the root by a semitone"));
}

// A name line that looks like a placeholder, or is not UTF-8 in the file, is shown as it was read.
void TestLanguages::readingDescribed_data()
{
    QTest::addColumn<QLocale::Language>("language");
    // Expected both as the window's title and as the first field's description, so one text serves
    // both comparisons.
    QTest::addColumn<QString>("said");
    // clang-format off
    QTest::newRow("en") << QLocale::English << "Tonvista - Bbmaj7 read as BbM7: Bb D F A";
    QTest::newRow("ja") << QLocale::Japanese << "Tonvista - Bbmaj7 は BbM7 と読みます: Bb D F A";
    // clang-format on
}

// The field's description says what the caption says, for as long as the field holds the entry; a
// plain reading keeps the caption it had and describes nothing.
void TestLanguages::readingDescribed()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, said);

    InstallTranslations(QLocale(language));
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* first = form.findChild<QLineEdit*>(QStringLiteral("ECh1"));
    auto* second = form.findChild<QLineEdit*>(QStringLiteral("ECh2"));
    // The native window exists only once the form has been shown, so its title cannot be read
    // earlier. This opening prompt is kept because the plain entries below must bring it back.
    const QString prompt = form.windowHandle()->title();

    first->setText(QStringLiteral("Bbmaj7"));
    QCOMPARE(form.windowHandle()->title(), said);
    QCOMPARE(first->accessibleDescription(), said);
    // The description belongs to the field that holds the entry; the other field must stay without
    // one.
    QCOMPARE(second->accessibleDescription(), QString());

    // Dm7 is already spelled as it is read, so there is nothing to explain: the prompt returns and
    // the description left by Bbmaj7 must be cleared.
    first->setText(QStringLiteral("Dm7"));
    QCOMPARE(form.windowHandle()->title(), prompt);
    QCOMPARE(first->accessibleDescription(), QString());
    second->setText(QStringLiteral("G7"));
    QCOMPARE(form.windowHandle()->title(), prompt);
    QCOMPARE(second->accessibleDescription(), QString());
}

// The caption puts the name into a translated sentence. If placeholders were filled in one after
// another, a %1 inside the name would be replaced too; the name must come through untouched in
// both languages.
void TestLanguages::nameLineShownAsItIs()
{
    InstallTranslations(QLocale(QLocale::Japanese));
    // Names and patterns alternate by line. The second name holds bytes that are not valid UTF-8,
    // since 0x83 cannot begin a character, yet it must show as scドリ.
    const auto catalogue = tonvista::ScaleCatalogue::FromText("scOdd %1 %2 %L1\r\np1|\r\nsc\x83\x68\x83\x8A\r\np1|");
    using Kind = tonvista::ScaleStatus::Kind;
    QCOMPARE(StatusTexts::Scale(catalogue, {Kind::Named, 0}),
             QStringLiteral("Tonvista - スケール名 : scOdd %1 %2 %L1"));
    QCOMPARE(StatusTexts::Scale(catalogue, {Kind::Named, 2}), QStringLiteral("Tonvista - スケール名 : scドリ"));
    InstallTranslations(QLocale(QLocale::English));
    // The same catalogue now gives the English sentence, so the language is chosen when the text
    // is asked for, not when the catalogue is read.
    QCOMPARE(StatusTexts::Scale(catalogue, {Kind::Named, 0}), QStringLiteral("Tonvista - Scale: scOdd %1 %2 %L1"));
}

// Each row pairs a key with a piece of what its line says. The piece need not be the whole text,
// but helpWindow() must find both in the same line of the help.
void TestLanguages::helpWindow_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("does");

    // clang-format off
    QTest::newRow("en") << QLocale::English << "Tonvista - Keys" << "Shift+Up / Shift+Down"
                        << "Transpose the whole entry a semitone";
    QTest::newRow("ja") << QLocale::Japanese << "Tonvista - キー一覧" << "Shift+↑ / Shift+↓" << "入力全体を半音移調";
    QTest::newRow("F7 en") << QLocale::English << "Tonvista - Keys" << "F7"
                           << "sound the notes that come in from a MIDI keyboard";
    QTest::newRow("F7 ja") << QLocale::Japanese << "Tonvista - キー一覧" << "F7"
                           << "MIDIキーボードから入ってくる音をシンセサイザーで鳴らす";
    QTest::newRow("strip, Tab, en") << QLocale::English << "Tonvista - Keys" << "Tab"
                                    << "to the keyboard strip under the bar";
    QTest::newRow("strip, Tab, ja") << QLocale::Japanese << "Tonvista - キー一覧" << "Tab" << "バーの下の鍵盤";
    QTest::newRow("strip, arrows, en") << QLocale::English << "Tonvista - Keys" << "Left / Right"
                                       << "On the keyboard strip: pick the key to the left or to the right.";
    QTest::newRow("strip, arrows, ja") << QLocale::Japanese << "Tonvista - キー一覧" << "← / →"
                                       << "鍵盤で: 左・右の鍵を選びます。";
    QTest::newRow("strip, ends, en") << QLocale::English << "Tonvista - Keys" << "Home / End"
                                     << "the first key or the last";
    QTest::newRow("strip, ends, ja") << QLocale::Japanese << "Tonvista - キー一覧" << "Home / End" << "最初の鍵・最後の鍵";
    QTest::newRow("strip, toggle, en") << QLocale::English << "Tonvista - Keys" << "Space / Enter"
                                       << "put the picked key's note into the note list";
    QTest::newRow("strip, toggle, ja") << QLocale::Japanese << "Tonvista - キー一覧" << "Space / Enter"
                                       << "選んだ鍵の音を最後に使った入力欄の音の並びに加える";
    QTest::newRow("strip, back, en") << QLocale::English << "Tonvista - Keys" << "Esc"
                                     << "On the keyboard strip: go back to the field.";
    QTest::newRow("strip, back, ja") << QLocale::Japanese << "Tonvista - キー一覧" << "Esc" << "鍵盤で: 入力欄に戻ります。";
    QTest::newRow("strip, click, en") << QLocale::English << "Tonvista - Keys" << "Click on a key" << "and sound it";
    QTest::newRow("strip, click, ja") << QLocale::Japanese << "Tonvista - キー一覧" << "鍵のクリック"
                                      << "その音を鳴らします";
    // clang-format on
}

// F1 shows the help in the language of the moment; in Japanese, no line is left in English.
void TestLanguages::helpWindow()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, title);
    QFETCH(QString, key);
    QFETCH(QString, does);

    InstallTranslations(QLocale(QLocale::English));
    // Keys() gives its texts in the language installed at the call, so the English list must be
    // taken before the row's language goes in. It is the measure for lines left untranslated.
    const QList<HelpWindow::Key> english = HelpWindow::Keys();
    InstallTranslations(QLocale(language));
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(fixture::Field(form, 1), Qt::Key_F1);
    auto* help = form.findChild<QDialog*>(QStringLiteral("HelpWindow"));
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), title);
    const QString text = help->findChild<QLabel*>(QStringLiteral("HelpText"))->text();
    // The label holds HTML, so the key is escaped as it is there; otherwise a key with <, > or &
    // would not be found.
    QVERIFY2(text.contains(key.toHtmlEscaped()), qPrintable(text));
    QVERIFY2(text.contains(does), qPrintable(text));
    // In one line of the help: the key in bold, and what it does beside it.
    const QStringList lines = text.split(QStringLiteral("<tr>"));
    // The searches above would also pass if the key stood in one line and the text in another.
    // Here one piece between <tr> tags must hold both. The <b> tags around the key make it match
    // as a whole, so Tab is not found inside a longer combination.
    QVERIFY2(std::any_of(lines.begin(), lines.end(),
                         [&](const QString& line) {
                             return line.contains(QStringLiteral("<b>%1</b>").arg(key.toHtmlEscaped())) &&
                                    line.contains(does.toHtmlEscaped());
                         }),
             qPrintable(key));
    const QList<HelpWindow::Key> shown = HelpWindow::Keys();
    // Equal sizes are required before the loop, which uses one index for both lists.
    QCOMPARE(shown.size(), english.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QVERIFY(text.contains(shown[i].does.toHtmlEscaped()));
        // A text without a translation comes back as its English source, so equality in Japanese
        // means a forgotten line. The English rows skip this, as both lists are the same there.
        if (language == QLocale::Japanese) QVERIFY2(shown[i].does != english[i].does, qPrintable(english[i].does));
    }
}

// The texts that Qt itself shows, such as an entry field's context menu, follow the language too.
void TestLanguages::qtTextsFollow()
{
    // Checked first, so that a missing package is reported as such and not as a failure to switch
    // the language.
    QVERIFY2(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_ja.qm")),
             "Qt's translations are missing (qt6-translations-l10n; make deps installs it)");
    InstallTranslations(QLocale(QLocale::Japanese));
    const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
    // Without a translation, translate() returns its source text, which the first half rules out.
    // The second half expects the shortcut letter in brackets after the Japanese word.
    QVERIFY2(copy != QStringLiteral("&Copy") && copy.contains(u"(&C)"), qPrintable(copy));
    InstallTranslations(QLocale(QLocale::English));
    // The source text must come back, so nothing of the Japanese translation may still be in
    // effect after the switch.
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
}

void TestLanguages::statusLine_data()
{
    QTest::addColumn<QLocale::Language>("language");
    // The accessible name expected of the status line, which is a fixed label and not the caption
    // it shows.
    QTest::addColumn<QString>("name");

    // clang-format off
    QTest::newRow("en") << QLocale::English << "Status";
    QTest::newRow("ja") << QLocale::Japanese << "ステータス";
    // clang-format on
}

// A caption that the title bar of the narrowest window cuts shows whole inside it, in either
// language, and screen readers name the place it shows in the language of the moment.
void TestLanguages::statusLine()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, name);

    // The window is built in the other language and the row's language is installed while it is
    // open. So the accessible name must follow the switch; one set only at the building would fail
    // in both rows.
    InstallTranslations(QLocale(language == QLocale::English ? QLocale::Japanese : QLocale::English));
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    InstallTranslations(QLocale(language));
    // A bar of one cell gives the narrowest window. It must be set before ShowStatus(), so that
    // the caption meets a title bar too short for it.
    fixture::Slider(form, QStringLiteral("TrBar_BarLength"))->setValue(1);
    form.ShowStatus(StatusTexts::NoCatalogue());
    auto* line = form.findChild<QLabel*>(QStringLiteral("LStatus"));
    // The visibility is part of the test: the line has to appear because the caption is cut.
    QVERIFY(line && line->isVisible());
    QCOMPARE(line->text(), StatusTexts::NoCatalogue());
    QCOMPARE(fixture::Caption(form), StatusTexts::NoCatalogue());
    QCOMPARE(line->accessibleName(), name);
}

// Makes the QApplication that the windows need and runs the slots. The moc output is included
// after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestLanguages)
#include "tst_Languages.moc"
