// The window's sound when no sound can be made: no server, no sample set, a server that accepts the
// connection and never answers. The caption says why, presses are not queued, and neither the event
// loop nor the end of the program waits for the server.
#include <memory>

#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/Pitches.h"
#include "ui/Sound.h"

namespace {

const tonvista::Phrase CMajor = tonvista::ChordPhrase({48, {60, 64, 67}});

}  // namespace

class TestSound : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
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
    // Nothing of a desktop's sound server is reachable from here.
    qputenv("PULSE_SERVER", QByteArray("unix:") + dir_->filePath(QStringLiteral("no-server")).toUtf8());
}

void TestSound::cleanup()
{
    dir_.reset();
}

void TestSound::failure_data()
{
    QTest::addColumn<QString>("sampleSet");  // empty: the default one
    QTest::addColumn<bool>("silentServer");  // a server that takes the connection and never answers
    QTest::addColumn<QString>("caption");

    QTest::newRow("no server") << QString() << false << "Tonvista - Can't play: no sound server";
    QTest::newRow("no sample set") << "missing.sf2" << false << "Tonvista - Can't play: the sample set ";
    QTest::newRow("server that never answers") << QString() << true
                                               << "Tonvista - Can't play: the sound server does not answer";
}

void TestSound::failure()
{
    QFETCH(QString, sampleSet);
    QFETCH(bool, silentServer);
    QFETCH(QString, caption);

    QLocalServer server;
    if (silentServer) {
        const QString path = dir_->filePath(QStringLiteral("silent"));
        QVERIFY(server.listen(path));
        qputenv("PULSE_SERVER", QByteArray("unix:") + path.toUtf8());
    }
    Sound::Options options;
    if (!sampleSet.isEmpty())
        options.sampleSet = dir_->filePath(sampleSet);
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
    QCOMPARE(sound->LastOnsetMs(), -1.0);

    // A worker still stuck in the silent server does not hold the end of the program.
    sound.reset();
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

QTEST_GUILESS_MAIN(TestSound)
#include "tst_Sound.moc"
