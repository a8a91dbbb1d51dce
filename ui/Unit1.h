// The main window: two chord entry fields, three display rows, the sliders for the visible stretch,
// the history log, and the caption that serves as status line with its rotation of hints.
//
// The design's names, as a newcomer meets them:
//   ECh1, ECh2   the chord fields, fields_[0] and fields_[1]. Each holds an entry: a chord symbol
//                ("Dm7", "Abm/G7") or a scale request ("DscDorian"). Field f feeds Rows()[f + 1].
//   Rows         the three rows the engine gave, absolute (cell 0 is C): Rows()[0] the note names,
//                Rows()[1] and Rows()[2] the entries of ECh1 and ECh2.
//   LCh0..LCh2   the row labels, rowLabels_[i] showing Rows()[i] cut to the visible stretch: BarLength
//                cells from LowNote on, as the two sliders TrBar_BarLength and TrBar_LowNote set them.
//   RangeChange  redraws the three row labels from Rows, LowNote and BarLength and tells the features
//                that show, play and name the rows: rowsChanged.
//   BChXClick    evaluates a field: its entry becomes its row, and every scale look-up shows its
//                caption and stops the hints. ECh1Change runs it for both fields.
//   MemoForBar   the history log: Enter in a field appends the field's text and its row as displayed;
//                F3 in the first field hides and shows it.
//   Timer1       the hint rotation: while the user types, the caption walks through the usage hints,
//                one every seven seconds.
//   Catalogue    the scales of Scale.txt. When it cannot be read, an error box says so and where it
//                was searched for, the catalogue keeps the single line "Memo1", every scale look-up
//                and F4 then say that no catalogue is loaded, and the rows keep their design captions
//                until a field or slider changes. A line under a scale's name that is not a row is
//                named in the caption once, as the window comes up.
//
// The path of a key press in a field to its row label: EntryField sees the key first and emits keyDown
// (ECh1KeyDown: F3, Delete, Enter, Up and Down with or without Shift; RowPlayer: F5, F6; TheoryKeys:
// F2, F4; SliderKeys: the page keys, each its own keys), then keyPress for each character it carries (ECh1KeyPress: the typing corrections of
// engine/Typing.h, which may replace the character); the field inserts the character, its text
// change runs ECh1Change -> BChXClick -> EvaluateField, which keeps the field's entry and its row,
// sets the caption of LCh<n> and emits rowsChanged. The row marker and the theory keys then read the
// window's state; the sound keys read it when a key asks them to play.
#pragma once

#include <array>
#include <memory>
#include <string>

#include <QFont>
#include <QWidget>

#include "engine/IntervalRow.h"
#include "engine/ScaleCatalogue.h"
#include "ui/FieldEntry.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class ActiveControl;
class EntryField;
class HelpWindow;
class KeyboardStrip;
class MidiKeys;
class RowLabel;
class RowMarker;
class RowPlayer;
class SliderKeys;
class StatusLine;
class TheoryKeys;
class TrackBar;

// Keys in the entry fields: the key-down handlers get the virtual-key code of every key pressed
// (VirtualKey in ui/EntryField.h), whatever modifiers are held, before the field handles the key; the
// key-press handlers get every character the field receives, Backspace (8) included, before it is
// inserted, and may replace it.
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
    // Reads the scales from the Scale.txt that FindScaleCatalogue finds.
    explicit TForm1(QWidget* parent = nullptr);
    // Reads them from catalogueFile instead, as the command line asks.
    explicit TForm1(const QString& catalogueFile, QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's state, renewed before each rowsChanged. Rows()[i] is shown by LCh<i>: the note
    // names, then the chords of ECh1 and ECh2.
    const std::array<tonvista::IntervalRow, 3>& Rows() const { return rows_; }
    // The first displayed note, "" and "0" both reading as C: "0" as the window starts, "" whenever the
    // low-note slider is back at rest, a note name for each step below it; "C" is an octave below "".
    const std::string& LowNote() const { return lowNote_; }
    int BarLength() const { return barLength_; }  // the number of cells shown, 1 to 29
    const tonvista::ScaleCatalogue& Catalogue() const { return catalogue_; }
    // False when the catalogue could not be read: scale requests and F4 then say so.
    bool CatalogueLoaded() const { return catalogueLoaded_; }
    // What field 0 (ECh1) or 1 (ECh2) holds, as the evaluation of its row read it.
    const FieldEntry& EntryOf(int field) const { return entries_[std::size_t(field)]; }

    // The field of a rowsChanged that no evaluation of a field sent.
    static constexpr int NoField = -1;

    // The hint rotation's counter: the ticks of the current cycle, 0 before its first.
    int HintCounter() const { return hintCounter_; }

signals:
    // The rows or the stretch of them that the bar shows have changed, and the labels show them:
    // field 0 or 1 after that field's evaluation, NoField after a slider or when the start rows are
    // first shown. Each feature that shows, plays or names the rows subscribes and reads the state
    // above, whatever the order of the subscriptions.
    void rowsChanged(int field);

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
    void ECh1KeyDown(int key, Qt::KeyboardModifiers modifiers = {});
    void ECh2KeyDown(int key, Qt::KeyboardModifiers modifiers = {});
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
    int FieldIndex(const QObject* sender) const;
    void EvaluateField(int field);
    void ShowRows(int field);
    void ShowReading(int field, const std::string& text);
    void FieldKeyDown(int field, int key, Qt::KeyboardModifiers modifiers);
    void ApplyKeyRules(int field, QChar& key, const QString& prompt);
    void FitRowFont(const std::array<QString, 3>& texts);
    void SetOuterWidth(int width);
    void SetOuterHeight(int height);
    int AvailableOuterWidth() const;  // the width of the screen's area that windows may take
    void KeepOnScreen();
    void ShowSliderValues();

    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<EntryField*, 2> fields_{};   // ECh1, ECh2
    std::array<RowLabel*, 3> rowLabels_{};  // LCh0, LCh1, LCh2
    QFont rowFont_;                         // the rows' design font; a narrow screen gives them a smaller one
    QLabel* Label4 = nullptr;
    QLabel* LowNoteCaption = nullptr;
    TrackBar* TrBar_BarLength = nullptr;
    TrackBar* TrBar_LowNote = nullptr;
    QPlainTextEdit* MemoForBar = nullptr;
    QTimer* Timer1 = nullptr;

    std::array<tonvista::IntervalRow, 3> rows_;
    std::string lowNote_;
    int barLength_ = 0;
    tonvista::ScaleCatalogue catalogue_;
    std::array<FieldEntry, 2> entries_;  // ECh1's and ECh2's, as rows_[1] and rows_[2] came from them
    int hintCounter_ = 0;
    ActiveControl* activeControl_ = nullptr;
    std::unique_ptr<RowMarker> rowMarker_;    // the marks on rowLabels_
    RowPlayer* rowPlayer_ = nullptr;          // F5, Shift+F5, F6 and a click on a chord row
    TheoryKeys* theoryKeys_ = nullptr;        // F2, F4 and Shift+F4, and the caption of a note list
    KeyboardStrip* keyboardStrip_ = nullptr;  // the keys under the bar, hidden with the log
    QLabel* LMidi = nullptr;                  // the MIDI input's outputs, left of the strip
    MidiKeys* midiKeys_ = nullptr;            // chords from a MIDI keyboard, and F7
    SliderKeys* sliderKeys_ = nullptr;        // PageUp, PageDown, Ctrl+PageUp and Ctrl+PageDown in a field
    HelpWindow* helpWindow_ = nullptr;        // F1, wherever the focus is
    StatusLine* statusLine_ = nullptr;        // the caption inside the window, where the title bar cuts it
    bool designSizeFitted_ = false;
    QString catalogueFile_;  // empty: searched for
    bool catalogueLoaded_ = false;
    QString loadReport_;  // what loading found amiss in the catalogue, shown until a field is entered
    // How each field's entry was read, while the caption says it ("" for a plain reading), and the
    // caption and hint rotation it stands in front of.
    std::array<QString, 2> readingCaptions_;
    QString captionBeforeReading_;
    bool hintsBeforeReading_ = false;
};
