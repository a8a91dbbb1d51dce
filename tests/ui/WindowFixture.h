// What the window tests share: the window's controls found by the object names that screen readers
// also see, the caption as the window system shows it, windows started in a folder of the test's
// choosing, a closer for the message box a window opens while it is being built, and a test class
// that opens a fresh window before each test.
#pragma once

#include <cmath>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "ui/KeyboardStrip.h"
#include "ui/RowLabel.h"
#include "ui/Unit1.h"

namespace fixture {

// ECh1 for n = 1, ECh2 for n = 2.
inline QLineEdit* Field(const QWidget& window, int n)
{
    return window.findChild<QLineEdit*>(QStringLiteral("ECh%1").arg(n));
}

// LCh0, the note names, for n = 0; LCh1 and LCh2, the fields' rows.
inline RowLabel* Row(const QWidget& window, int n)
{
    return window.findChild<RowLabel*>(QStringLiteral("LCh%1").arg(n));
}

// TrBar_BarLength or TrBar_LowNote.
inline QSlider* Slider(const QWidget& window, const QString& name) { return window.findChild<QSlider*>(name); }

inline QPlainTextEdit* Log(const QWidget& window)
{
    return window.findChild<QPlainTextEdit*>(QStringLiteral("MemoForBar"));
}

// The hint rotation's timer.
inline QTimer* Timer(const QWidget& window) { return window.findChild<QTimer*>(QStringLiteral("Timer1")); }

// What the window system shows as the caption; before the window is shown, the title it will show.
inline QString Caption(const QWidget& window)
{
    return window.windowHandle() ? window.windowHandle()->title() : window.windowTitle();
}

// Nothing beyond the working folder is searched: no installed catalogue stands in for the test's
// own or for a missing one.
inline void SearchOnlyTheWorkingFolder()
{
    qputenv("XDG_DATA_HOME", "/nonexistent");
    qputenv("XDG_DATA_DIRS", "/nonexistent");
}

// For initTestCase: the tests run in the folder that holds the sample Scale.txt, and only there.
inline void UseTheSampleCatalogue()
{
    SearchOnlyTheWorkingFolder();
    QVERIFY2(QFileInfo::exists(QStringLiteral("Scale.txt")), "run in the folder that holds the sample Scale.txt");
}

// A window built as if the program had been started in folder; the working folder is put back.
// Null when the folder cannot be entered.
inline std::unique_ptr<TForm1> WindowStartedIn(const QString& folder)
{
    const QString here = QDir::currentPath();
    if (!QDir::setCurrent(folder)) return nullptr;
    auto window = std::make_unique<TForm1>();
    QDir::setCurrent(here);
    return window;
}

// Accepts the first modal message box that comes up and keeps what it showed, so that a test can go
// on past a box the window opens while it is being created.
class BoxCloser : public QObject {
public:
    QString title;
    QString text;
    QString informative;  // the box's second paragraph, under its text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool seen = false;

    void Arm() { QTimer::singleShot(0, this, &BoxCloser::Poll); }

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            QTimer::singleShot(10, this, &BoxCloser::Poll);
            return;
        }
        seen = true;
        title = box->windowTitle();
        text = box->text();
        informative = box->informativeText();
        icon = box->icon();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    }
};

// A test class with one window at a time, form: OpenWindow in init(), CloseWindow in cleanup().
class WindowTest : public QObject {
protected:
    // A fresh window, shown; whether it became the active window, its first field focused.
    bool OpenWindow()
    {
        form = std::make_unique<TForm1>();
        form->show();
        return QTest::qWaitForWindowActive(form.get());
    }
    void CloseWindow() { form.reset(); }

    QLineEdit* Field(int n) const { return fixture::Field(*form, n); }
    RowLabel* Row(int n) const { return fixture::Row(*form, n); }
    QSlider* Slider(const QString& name) const { return fixture::Slider(*form, name); }
    QPlainTextEdit* Log() const { return fixture::Log(*form); }
    QTimer* Timer() const { return fixture::Timer(*form); }
    QString Caption() const { return fixture::Caption(*form); }
    KeyboardStrip* Strip() const { return form->findChild<KeyboardStrip*>(QStringLiteral("Keyboard")); }

    // The left edge of cell i of a row label, in the window's coordinates, where the label draws it.
    int CellEdge(const QLabel* row, int i) const
    {
        const QFontMetricsF metrics(row->font());
        const qreal x = row->contentsRect().left() + metrics.horizontalAdvance(row->text().left(3 * i));
        return row->mapTo(form.get(), QPoint(int(std::lround(x)), 0)).x();
    }

    // Key i of the keyboard strip stands under cell i of each of the three rows, its edges on the
    // cells' edges, in the window's coordinates. A caller checks QTest::currentTestFailed() after it.
    void CompareKeyWithCells(int i) const
    {
        const KeyboardStrip* strip = Strip();
        const QRect key = strip->KeyRect(i);
        const int left = strip->mapTo(form.get(), key.topLeft()).x();
        const int right = strip->mapTo(form.get(), QPoint(key.right() + 1, 0)).x();
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(left, CellEdge(Row(r), i));
            QCOMPARE(right, CellEdge(Row(r), i + 1));
        }
    }

    // The focus on widget, as a click or Tab puts it there.
    void Focus(QWidget* widget)
    {
        widget->setFocus();
        QCOMPARE(QApplication::focusWidget(), widget);
    }

    std::unique_ptr<TForm1> form;
};

}  // namespace fixture
