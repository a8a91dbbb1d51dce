// The fonts' configuration read on a thread of its own while the application sets itself up, as the
// program does when it opens the window: the window built after it shows the design's faces, and
// asking again, or waiting again, changes nothing.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "ui/FontConfiguration.h"
#include "ui/Unit1.h"

class TestFontConfiguration : public QObject {
    Q_OBJECT

private slots:
    void windowShowsTheDesignsFaces()
    {
        BeginFontConfiguration();  // begun already: starts nothing more
        TForm1 window;
        AwaitFontConfiguration();  // the window has waited for it already
        // clang-format off
        const struct { const char* control; const char* family; } kFaces[] = {
            {"Label1",     "IPAPGothic"},
            {"ECh1",       "IPAPGothic"},
            {"LCh1",       "IPAGothic"},
            {"MemoForBar", "IPAGothic"},
        };
        // clang-format on
        for (const auto& face : kFaces) {
            auto* control = window.findChild<QWidget*>(QLatin1String(face.control));
            QVERIFY2(control != nullptr, face.control);
            QCOMPARE(QFontInfo(control->font()).family(), QLatin1String(face.family));
        }
    }
};

int main(int argc, char* argv[])
{
    BeginFontConfiguration();
    QApplication app(argc, argv);
    TestFontConfiguration test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_FontConfiguration.moc"
