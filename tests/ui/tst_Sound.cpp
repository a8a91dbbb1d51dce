// The window's sound: what F5, Shift+F5, F6 and a click on a row ask to play, and what happens when
// no sound can be made (no server, no sample set, a server that accepts the connection and never
// answers): the caption says why, presses are not queued, and neither the event loop nor the end of
// the program waits for the server. Runs in a folder whose Scale.txt holds scDorian.
#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include "sound/Pitches.h"
#include "sound/Sound.h"
#include "tests/ui/WindowFixture.h"
#include "ui/Unit1.h"

namespace {

const tonvista::Phrase CMajor = tonvista::ChordPhrase({48, {60, 64, 67}});

// "50@0 60@0": each note of a phrase as its key and its start in milliseconds, in the phrase's order.
QString Written(const tonvista::Phrase& phrase)
{
    QStringList notes;
    for (const tonvista::Note& note : phrase) notes << QStringLiteral("%1@%2").arg(note.key).arg(note.startMs);
    return notes.join(u' ');
}

// Whether the file is mapped into this process, as a loaded library is.
bool IsMapped(const QString& file)
{
    const QString path = QFileInfo(file).canonicalFilePath();
    if (path.isEmpty()) return false;
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && QString::fromUtf8(maps.readAll()).contains(path);
}

}  // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void plays_data();
    void plays();
    void playsWhatTheBarShowsNotTheSlider();
    void windowSaysWhyItIsSilent();
    void failure_data();
    void failure();
    void retriesOnlyAfterItsPause();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestSound::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Nothing of a desktop's sound server is reachable from here, neither PipeWire nor PulseAudio.
    qputenv("PIPEWIRE_REMOTE", dir_->filePath(QStringLiteral("no-pipewire")).toUtf8());
    qputenv("PULSE_SERVER", QByteArray("unix:") + dir_->filePath(QStringLiteral("no-server")).toUtf8());
}

void TestSound::cleanup() { dir_.reset(); }

void TestSound::plays_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("where");  // the field that takes the key, or the row label clicked
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("lowNote");  // the low-note slider's position
    QTest::addColumn<int>("barLength");
    QTest::addColumn<QString>("phrase");

    // clang-format off
    QTest::newRow("F5: Dm7 over D3") << "Dm7" << "C" << "ECh1" << int(Qt::Key_F5) << false << 0 << 12
                                     << "50@0 60@0 62@0 65@0 69@0";
    QTest::newRow("F5 in the second field") << "Dm7" << "G7" << "ECh2" << int(Qt::Key_F5) << false << 0 << 12
                                            << "55@0 62@0 65@0 67@0 71@0";
    QTest::newRow("F5, the bar from A3, 14 cells") << "D/F#" << "C" << "ECh1" << int(Qt::Key_F5) << false << 3
                                                    << 14 << "54@0 57@0 62@0 66@0 69@0";
    QTest::newRow("F5, a bar of 5 cells") << "C" << "C" << "ECh1" << int(Qt::Key_F5) << false << 0 << 5
                                          << "48@0 60@0 64@0";
    QTest::newRow("F5: a note list over its first note") << "E,G#,B,D" << "C" << "ECh1" << int(Qt::Key_F5) << false
                                                         << 0 << 12 << "52@0 62@0 64@0 68@0 71@0";
    QTest::newRow("Shift+F5: a chord from its bass") << "G7" << "C" << "ECh1" << int(Qt::Key_F5) << true << 0
                                                     << 12 << "55@0 62@180 65@360 67@540 71@720";
    QTest::newRow("Shift+F5: a scale as shown") << "DscDorian" << "C" << "ECh1" << int(Qt::Key_F5) << true << 0
                                                << 12 << "60@0 62@180 64@360 65@540 67@720 69@900 71@1080";
    QTest::newRow("F6: the first chord, then the second")
        << "Dm7" << "G7" << "ECh2" << int(Qt::Key_F6) << false << 0 << 12
        << "50@0 60@0 62@0 65@0 69@0 55@1500 62@1500 65@1500 67@1500 71@1500";
    QTest::newRow("a click on the second row") << "Dm7" << "G7" << "LCh2" << 0 << false << 0 << 12
                                               << "55@0 62@0 65@0 67@0 71@0";
    QTest::newRow("a click on the note names") << "Dm7" << "G7" << "LCh0" << 0 << false << 0 << 12 << "";
    QTest::newRow("F5 with no chord") << "" << "G7" << "ECh1" << int(Qt::Key_F5) << false << 0 << 12 << "";
    // clang-format on
}

void TestSound::plays()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, where);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(int, lowNote);
    QFETCH(int, barLength);
    QFETCH(QString, phrase);

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    fixture::Field(form, 1)->setText(first);
    fixture::Field(form, 2)->setText(second);
    fixture::Slider(form, QStringLiteral("TrBar_LowNote"))->setValue(lowNote);
    fixture::Slider(form, QStringLiteral("TrBar_BarLength"))->setValue(barLength);
    auto* sound = form.findChild<Sound*>(QStringLiteral("Sound"));
    QVERIFY(sound != nullptr);

    if (auto* field = form.findChild<QLineEdit*>(where)) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(field->text(), where == u"ECh1" ? first : second);  // the key types nothing
    } else {
        QTest::mouseClick(form.findChild<QLabel*>(where), Qt::LeftButton);
    }
    QCOMPARE(Written(sound->LastPhrase()), phrase);
}

// The pitches come from the low note the bar shows, which the window keeps: a slider moved behind its
// back moves neither the bar nor the sound.
void TestSound::playsWhatTheBarShowsNotTheSlider()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QLineEdit* field = fixture::Field(form, 1);
    field->setText(QStringLiteral("Dm7"));
    QSlider* lowNote = fixture::Slider(form, QStringLiteral("TrBar_LowNote"));
    lowNote->setValue(3);  // the bar from A3
    {
        const QSignalBlocker unheard(lowNote);
        lowNote->setValue(0);
    }
    QCOMPARE(fixture::Row(form, 1)->text(), QStringLiteral("p5|  |  |m7|  |p1|  |  |m3|  |  |  |"));

    field->setFocus();
    QTest::keyClick(field, Qt::Key_F5);
    auto* sound = form.findChild<Sound*>(QStringLiteral("Sound"));
    QVERIFY(sound != nullptr);
    QCOMPARE(Written(sound->LastPhrase()), QStringLiteral("50@0 57@0 60@0 62@0 65@0"));
}

// No server here: the caption says so, and the window goes on as before.
void TestSound::windowSaysWhyItIsSilent()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QLineEdit* field = fixture::Field(form, 1);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("Dm7"));
    QTest::keyClick(field, Qt::Key_F5);
    QTRY_VERIFY_WITH_TIMEOUT(fixture::Caption(form).startsWith(QStringLiteral("Tonvista - Can't play")), 10000);
    QTest::keyClick(field, Qt::Key_Up);
    QCOMPARE(field->text(), QStringLiteral("D#m7"));
    QCOMPARE(fixture::Row(form, 1)->text(), QStringLiteral("  |m7|  |p1|  |  |m3|  |  |  |p5|  |"));
}

void TestSound::failure_data()
{
    QTest::addColumn<QString>("synthesizer");  // the synthesizer's library, in the test's folder unless
                                               // absolute; empty: the built one
    QTest::addColumn<QString>("sampleSet");    // empty: the default one
    // A server that takes the connection and never answers: "pulse", "pipewire" or none.
    QTest::addColumn<QString>("silentServer");
    QTest::addColumn<QString>("caption");

    // clang-format off
    QTest::newRow("no server") << QString() << QString() << QString() << "Tonvista - Can't play: no sound server";
    QTest::newRow("no synthesizer") << "missing/libtonvista_synth.so" << QString() << QString()
                                    << "Tonvista - Can't play: the synthesizer cannot be loaded";
    QTest::newRow("a library that is no synthesizer") << NOT_A_SYNTHESIZER << QString() << QString()
                                                      << "Tonvista - Can't play: the synthesizer cannot be loaded";
    QTest::newRow("no sample set") << QString() << "missing.sf2" << QString()
                                   << "Tonvista - Can't play: the sample set ";
    QTest::newRow("server that never answers") << QString() << QString() << "pulse"
                                               << "Tonvista - Can't play: the sound server does not answer";
    QTest::newRow("PipeWire that never answers") << QString() << QString() << "pipewire"
                                                 << "Tonvista - Can't play: the sound server does not answer";
    // clang-format on
}

void TestSound::failure()
{
    QFETCH(QString, synthesizer);
    QFETCH(QString, sampleSet);
    QFETCH(QString, silentServer);
    QFETCH(QString, caption);

    QLocalServer server;
    if (!silentServer.isEmpty()) {
        const QString path = dir_->filePath(QStringLiteral("silent"));
        QVERIFY(server.listen(path));
        if (silentServer == u"pulse")
            qputenv("PULSE_SERVER", QByteArray("unix:") + path.toUtf8());
        else
            qputenv("PIPEWIRE_REMOTE", path.toUtf8());
    }
    Sound::Options options;
    if (!synthesizer.isEmpty())
        options.synthesizer = QDir::isAbsolutePath(synthesizer) ? synthesizer : dir_->filePath(synthesizer);
    if (!sampleSet.isEmpty()) options.sampleSet = dir_->filePath(sampleSet);
    options.openDeadlineMs = 500;
    auto sound = std::make_unique<Sound>(options);
    QSignalSpy status(sound.get(), &Sound::status);

    sound->Play(CMajor);
    QCOMPARE(sound->state(), Sound::State::Opening);
    sound->Play(CMajor);  // while it opens: dropped, not queued
    QTRY_COMPARE_WITH_TIMEOUT(sound->state(), Sound::State::Failed, 10000);
    QVERIFY(!status.isEmpty());
    const QString shown = status.constLast().first().toString();
    QVERIFY2(shown.startsWith(caption), qPrintable(shown));
    QVERIFY2(!shown.contains(u'\n'), qPrintable(shown));

    // A press soon after says it again and does not open anew.
    status.clear();
    sound->Play(CMajor);
    QCOMPARE(sound->state(), Sound::State::Failed);
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.constLast().first().toString(), shown);
    QVERIFY(!sound->LastOnset());

    // A worker still stuck in the silent server does not hold the end of the program.
    sound.reset();

    // A library that turned out to be no synthesizer is not kept loaded.
    if (!options.synthesizer.isEmpty()) QVERIFY2(!IsMapped(options.synthesizer), qPrintable(options.synthesizer));
}

void TestSound::retriesOnlyAfterItsPause()
{
    Sound::Options options;
    options.retryAfterMs = 0;
    Sound sound(options);
    sound.Play(CMajor);
    QTRY_COMPARE_WITH_TIMEOUT(sound.state(), Sound::State::Failed, 10000);
    sound.Play(CMajor);
    QCOMPARE(sound.state(), Sound::State::Opening);
    QTRY_COMPARE_WITH_TIMEOUT(sound.state(), Sound::State::Failed, 10000);
}

QTEST_MAIN(TestSound)
#include "tst_Sound.moc"
