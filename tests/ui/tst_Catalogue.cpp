// Where the window finds its scales, and how it reports a catalogue that it cannot read: files of
// the wrong kind are refused at once, and the error box says why, in the user's language.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/ui/WindowFixture.h"
#include "text/CatalogueSearch.h"
#include "text/Translations.h"
#include "ui/Unit1.h"

namespace {

const QByteArray Sample = "scDorian\r\np1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |\r\n";

// Runs a test in its own folders, with the XDG data folders pointing into them, and puts
// everything back afterwards.
class Folders {
public:
    Folders() : here_(QDir::currentPath()), home_(qgetenv("XDG_DATA_HOME")), dirs_(qgetenv("XDG_DATA_DIRS"))
    {
        for (const char* folder : {"work", "home/tonvista", "dirs1/tonvista", "dirs2/tonvista"})
            QDir(root_.path()).mkpath(QString::fromLatin1(folder));
        qputenv("XDG_DATA_HOME", Path("home").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (Path("dirs1") + u':' + Path("dirs2")).toLocal8Bit());
        QDir::setCurrent(Path("work"));
    }
    ~Folders()
    {
        QDir::setCurrent(here_);
        qputenv("XDG_DATA_HOME", home_);
        qputenv("XDG_DATA_DIRS", dirs_);
    }

    QString Path(const QString& folder) const { return root_.path() + u'/' + folder; }
    // The catalogue file of a folder: "work" holds it directly, the data folders in tonvista/.
    QString Catalogue(const QString& folder) const
    {
        return Path(folder == u"work" ? folder : folder + QStringLiteral("/tonvista")) + QStringLiteral("/Scale.txt");
    }

private:
    QTemporaryDir root_;
    QString here_;
    QByteArray home_;
    QByteArray dirs_;
};

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Should the window wait on a named pipe after all, a writer that comes and goes after a few
// seconds ends the wait, so that the test fails rather than hangs.
class PipeRescue {
public:
    explicit PipeRescue(const QString& pipe)
        : thread_([this, name = QFile::encodeName(pipe)] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(10), [this] { return finished_; })) {
                  rescued_ = true;
                  const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                  if (writer >= 0) ::close(writer);
              }
          })
    {
    }
    // True when the rescue was needed.
    bool Finish()
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
        return rescued_;
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool rescued_ = false;
    std::thread thread_;
};

}  // namespace

class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void search_data();
    void search();
    void windowReadsTheFoundCatalogue();
    void givenFileIsNotSearchedFor();
    void missingCatalogueSaysWhereItLooked();
    void patternLinesThatAreNoRows_data();
    void patternLinesThatAreNoRows();
    void refusedFiles_data();
    void refusedFiles();
};

void TestCatalogue::search_data()
{
    QTest::addColumn<QStringList>("holding");  // the folders that hold a Scale.txt
    QTest::addColumn<QString>("found");        // the folder whose Scale.txt is read; "" for none

    const auto L = [](std::initializer_list<const char*> folders) {
        QStringList list;
        for (const char* folder : folders) list << QString::fromLatin1(folder);
        return list;
    };
    // clang-format off
    QTest::newRow("working folder first") << L({"work", "home", "dirs1", "dirs2"}) << "work";
    QTest::newRow("data home next") << L({"home", "dirs1", "dirs2"}) << "home";
    QTest::newRow("data folders in order") << L({"dirs1", "dirs2"}) << "dirs1";
    QTest::newRow("last data folder") << L({"dirs2"}) << "dirs2";
    QTest::newRow("none") << QStringList() << "";
    // clang-format on
}

void TestCatalogue::search()
{
    QFETCH(QStringList, holding);
    QFETCH(QString, found);

    const Folders folders;
    for (const QString& folder : holding) QVERIFY(WriteFile(folders.Catalogue(folder), Sample));
    // The working folder's file is named as the user knows it, the others in full.
    const QString expected =
        found.isEmpty() || found == u"work" ? QStringLiteral("Scale.txt") : folders.Catalogue(found);
    QCOMPARE(FindScaleCatalogue(), expected);
}

void TestCatalogue::windowReadsTheFoundCatalogue()
{
    InstallTranslations(QLocale(QLocale::English));
    const Folders folders;
    QVERIFY(WriteFile(folders.Catalogue(QStringLiteral("home")), Sample));
    fixture::BoxCloser closer;
    closer.Arm();
    TForm1 window;
    QVERIFY(!closer.seen);
    fixture::Field(window, 1)->setText(QStringLiteral("DscDorian"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tonvista - Scale: scDorian"));
}

// A file named on the command line is read even when a Scale.txt lies in the working folder, and
// reported by the name it was given when it cannot be.
void TestCatalogue::givenFileIsNotSearchedFor()
{
    InstallTranslations(QLocale(QLocale::English));
    const Folders folders;
    QVERIFY(WriteFile(folders.Catalogue(QStringLiteral("work")), Sample));
    QVERIFY(WriteFile(folders.Path(QStringLiteral("work/Mine.txt")), "scMine\r\np1|  |M2|\r\n"));

    TForm1 mine(QStringLiteral("Mine.txt"));
    fixture::Field(mine, 1)->setText(QStringLiteral("Dsc"));
    QCOMPARE(mine.windowTitle(), QStringLiteral("Tonvista - Type the scale's name after sc, e.g. DscDorian"));
    fixture::Field(mine, 1)->setText(QStringLiteral("DscMine"));
    QCOMPARE(mine.windowTitle(), QStringLiteral("Tonvista - Scale: scMine"));

    fixture::BoxCloser closer;
    closer.Arm();
    TForm1 missing(QStringLiteral("../Missing.txt"));
    QVERIFY(closer.seen);
    QCOMPARE(closer.text, QStringLiteral("Cannot open the file ../Missing.txt."));
}

// The box names every folder of the search in its order, and says that the window goes on.
void TestCatalogue::missingCatalogueSaysWhereItLooked()
{
    InstallTranslations(QLocale(QLocale::English));
    const Folders folders;
    fixture::BoxCloser closer;
    closer.Arm();
    TForm1 window;
    QVERIFY(closer.seen);
    QCOMPARE(closer.text, QStringLiteral("Cannot open the file Scale.txt."));
    const QStringList lines = closer.informative.split(u'\n');
    QVERIFY2(lines.size() >= 7, qPrintable(closer.informative));
    QCOMPARE(lines.mid(0, 5),
             QStringList({QStringLiteral("Looked for Scale.txt in these folders, in order:"),
                          QDir(folders.Path(QStringLiteral("work"))).canonicalPath(),
                          folders.Path(QStringLiteral("home/tonvista")), folders.Path(QStringLiteral("dirs1/tonvista")),
                          folders.Path(QStringLiteral("dirs2/tonvista"))}));
    QCOMPARE(lines.constLast(), QStringLiteral("Tonvista goes on without scales: chords show as ever, scale "
                                               "requests and F4 need the catalogue."));
    QVERIFY(!window.CatalogueLoaded());
}

void TestCatalogue::patternLinesThatAreNoRows_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("row");  // CscShort's, as the window shows it

    const QByteArray one = ">odd\nscShort\np1|  |M2|\n" + Sample;
    const QByteArray two = "scShort\np1|\nscDorian\np1|  |M2|m3|  |p4|  |p5|  |M6|m7|  |\nscLast\n";
    // clang-format off
    QTest::newRow("one en") << QLocale::English << one
        << "Tonvista - [Error] Scale.txt, line 3: the line under a scale's name is not a row of 12 cells"
        << "p1|  |M2|  |  |  |  |  |  |  |  |  |";
    QTest::newRow("one ja") << QLocale::Japanese << one
        << "Tonvista - [エラー]Scale.txt の 3 行目: スケール名の次の行が12マスの行ではありません"
        << "p1|  |M2|  |  |  |  |  |  |  |  |  |";
    QTest::newRow("two en") << QLocale::English << two
        << "Tonvista - [Error] Scale.txt, lines 2, 6: the lines under these scales' names are not rows of 12 cells"
        << "p1|  |  |  |  |  |  |  |  |  |  |  |";
    // clang-format on
}

// Reported once as the window comes up, in place of the first field's prompt; the scale loads as
// written all the same.
void TestCatalogue::patternLinesThatAreNoRows()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QByteArray, text);
    QFETCH(QString, caption);
    QFETCH(QString, row);

    InstallTranslations(QLocale(language));
    const Folders folders;
    QVERIFY(WriteFile(folders.Catalogue(QStringLiteral("work")), text));
    fixture::BoxCloser closer;
    closer.Arm();
    TForm1 window;
    QVERIFY(!closer.seen);
    QCOMPARE(window.windowTitle(), caption);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(fixture::Caption(window), caption);
    fixture::Field(window, 2)->setFocus();
    fixture::Field(window, 1)->setFocus();
    QVERIFY(fixture::Caption(window) != caption);  // once only
    fixture::Field(window, 1)->setText(QStringLiteral("CscShort"));
    QCOMPARE(fixture::Row(window, 1)->text(), row);
}

void TestCatalogue::refusedFiles_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");

    const auto en = QLocale::English;
    const auto ja = QLocale::Japanese;
    // clang-format off
    QTest::newRow("folder en") << en << "folder" << "Cannot open the file Scale.txt. It is a folder, not a file.";
    QTest::newRow("folder ja") << ja << "folder"
        << "ファイル Scale.txt は開けません. フォルダーで、ファイルではありません。";
    QTest::newRow("pipe en") << en << "pipe"
        << "Cannot open the file Scale.txt. It is a named pipe, not a regular file.";
    QTest::newRow("pipe ja") << ja << "pipe"
        << "ファイル Scale.txt は開けません. 名前付きパイプで、通常のファイルではありません。";
    QTest::newRow("link to /dev/zero en") << en << "zero"
        << "Cannot open the file Scale.txt. It is a device, not a regular file.";
    QTest::newRow("link to /dev/zero ja") << ja << "zero"
        << "ファイル Scale.txt は開けません. デバイスで、通常のファイルではありません。";
    QTest::newRow("too large en") << en << "large" << "Cannot open the file Scale.txt. It is larger than 64 MiB.";
    QTest::newRow("too large ja") << ja << "large" << "ファイル Scale.txt は開けません. 64 MiB を超えています。";
    // clang-format on
    // In the data home, with a good catalogue in the system's folders: "%1" is the link's full name.
    // clang-format off
    QTest::newRow("link to nothing en") << en << "dangling"
        << "Cannot open the file %1. It is a link to a file that does not exist.";
    QTest::newRow("link to nothing ja") << ja << "dangling"
        << "ファイル %1 は開けません. 存在しないファイルへのリンクです。";
    QTest::newRow("links in a loop en") << en << "loop" << "Cannot open the file %1. It is a link that leads back to itself.";
    QTest::newRow("links in a loop ja") << ja << "loop" << "ファイル %1 は開けません. 自分自身に戻るリンクです。";
    // clang-format on
}

void TestCatalogue::refusedFiles()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, kind);
    QFETCH(QString, text);

    InstallTranslations(QLocale(language));
    const Folders folders;
    // A good catalogue further down the search must not stand in for the odd one.
    const bool link = kind == u"dangling" || kind == u"loop";
    QVERIFY(WriteFile(folders.Catalogue(link ? QStringLiteral("dirs1") : QStringLiteral("home")), Sample));
    const QString file = folders.Catalogue(link ? QStringLiteral("home") : QStringLiteral("work"));
    if (link) {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(QFile::link(kind == u"loop" ? file : file + QStringLiteral(".gone"), file));
        text = text.arg(file);
    } else if (kind == u"folder") {
        QVERIFY(QDir().mkdir(file));
    } else if (kind == u"pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == u"zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), file));
    } else {
        QFile large(file);
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize((qint64(64) << 20) + 1));  // sparse
    }

    fixture::BoxCloser closer;
    closer.Arm();
    PipeRescue rescue(file);
    const auto window = std::make_unique<TForm1>();
    QVERIFY2(!rescue.Finish(), "the window waited for a writer");
    QVERIFY(closer.seen);
    QCOMPARE(closer.text, text);
}

QTEST_MAIN(TestCatalogue)
#include "tst_Catalogue.moc"
