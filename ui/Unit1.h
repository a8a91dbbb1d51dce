// The main window: two chord entry fields, three display rows, the sliders for the visible stretch,
// the history log, and the caption that serves as status line with its rotation of hints.
#pragma once

#include <array>
#include <string>

#include <QWidget>

#include "engine/IntervalRow.h"
#include "engine/ScaleCatalogue.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class ActiveControl;
class EntryField;
class TrackBar;

// Keys in the entry fields: the key-down handlers get the virtual-key code of every key pressed
// (Up 38, Down 40, Delete 46, Return and the keypad's Enter 13, F3 114), whatever modifiers are held,
// before the field handles the key; the key-press handlers get every character the field receives,
// Backspace (8) included, before it is inserted, and may replace it.
//
// The character of Enter reaches no key-press handler. A single-line field inserts nothing for it,
// and by the time it would arrive the key-down handler has moved the focus to the other field, so
// the caption keeps the root prompt that entering that field showed and the rotation stays stopped.
//
// After a handler sets a field's text (a transposition, Delete, "on" turned into "/") the caret
// stands at the end of the text. Enter moves the focus to the other field with its text selected, as
// Tab does, so that the next chord can be typed over it.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Display state: Rows[i] is shown by LCh<i>: the note names, then the chords of ECh1 and ECh2.
    std::array<tonvista::IntervalRow, 3> Rows;
    std::string LowNote;  // the first displayed note; "" and "0" both read as C
    int BarLength = 0;    // the number of cells shown, 1 to 29
    tonvista::ScaleCatalogue Catalogue;

public slots:
    void FormCreate();
    void RangeChange();
    void TrBar_BarLengthChange();
    void TrBar_LowNoteChange();
    void TrBar_BarLengthEnter();
    void TrBar_LowNoteEnter();

    void ShowStatus(const QString& text);
    void StartHints();
    void StopHints();
    void Timer1Timer();

    void BChXClick(QObject* sender);
    void ECh1Change(QObject* sender);
    void ECh1Enter(QObject* sender);
    void ECh1Exit(QObject* sender);
    void ECh1KeyDown(int key);
    void ECh2KeyDown(int key);
    void ECh1KeyPress(QChar& key);
    void ECh2KeyPress(QChar& key);

protected:
    void changeEvent(QEvent* event) override;

private:
    static constexpr int DesignWidth = 646;
    static constexpr int DesignHeight = 451;

    void CreateControls();
    void ConnectEvents();
    void ActiveControlChanged(QWidget* left, QWidget* entered);
    void FieldKeyDown(QLineEdit* field, const QLabel* row, QLineEdit* next, int key);
    void ApplyKeyRules(QLineEdit* field, QChar& key, const QString& prompt);
    void SetOuterWidth(int width);
    void SetOuterHeight(int height);

    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    EntryField* ECh1 = nullptr;
    EntryField* ECh2 = nullptr;
    QLabel* LCh1 = nullptr;
    QLabel* LCh2 = nullptr;
    QLabel* LCh0 = nullptr;
    QLabel* Label4 = nullptr;
    TrackBar* TrBar_BarLength = nullptr;
    TrackBar* TrBar_LowNote = nullptr;
    QPlainTextEdit* MemoForBar = nullptr;
    QTimer* Timer1 = nullptr;
    ActiveControl* activeControl_ = nullptr;
    bool designSizeFitted_ = false;
};
