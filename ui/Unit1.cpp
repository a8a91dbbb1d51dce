#include "ui/Unit1.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "engine/CatalogueCheck.h"
#include "engine/ChartSpelling.h"
#include "engine/ChordReading.h"
#include "engine/Entry.h"
#include "engine/Evaluation.h"
#include "engine/PitchClassSet.h"
#include "engine/Transpose.h"
#include "engine/Typing.h"
#include "sound/MidiInput.h"
#include "sound/Pitches.h"
#include "text/CatalogueSearch.h"
#include "text/EngineText.h"
#include "text/Hints.h"
#include "text/ReadingTexts.h"
#include "text/StatusTexts.h"
#include "ui/ActiveControl.h"
#include "ui/EntryField.h"
#include "ui/HelpWindow.h"
#include "ui/KeyboardStrip.h"
#include "ui/MidiKeys.h"
#include "ui/RowLabel.h"
#include "ui/RowMarker.h"
#include "ui/RowPlayer.h"
#include "ui/SliderKeys.h"
#include "ui/StatusLine.h"
#include "ui/TheoryKeys.h"
#include "ui/TrackBar.h"

using namespace tonvista;

namespace {

constexpr std::string_view StartChordRow = "p1|  |  |  |  |p4|  |p5|  |  |m7|  |";  // C7sus4

struct WidthBand {
    int lastPosition;
    int width;
};

// Each band's width just holds the rows at its largest bar length.
// last position   outer width
// clang-format off
constexpr WidthBand kWidthBands[] = {
    {12,  515},
    {14,  574},
    {20,  750},
    {25,  899},
    {29, 1015},
};
// clang-format on

// Where the screen is narrower than a band's width, the rows' font steps down until the rows end
// this far inside the window's right edge, but no smaller than this.
constexpr int RowsRightMargin = 8;
constexpr int SmallestRowPixels = 8;

constexpr int HeightWithLog = 448;
constexpr int HeightWithoutLog = 134;

// Shown through tr(), in the user's language.
constexpr const char* RootPrompt = QT_TRANSLATE_NOOP("TForm1", "Tonvista - Type the root note, A to G");
constexpr const char* ChordPrompt1 =
    QT_TRANSLATE_NOOP("TForm1", "Tonvista - Type the chord after the root, e.g. Dm7 Ab(9,#11)");
constexpr const char* ChordPrompt2 =
    QT_TRANSLATE_NOOP("TForm1", "Tonvista - Type the chord after the root, e.g. Dm7 AbM7(9,#11)");
constexpr const char* BarLengthPrompt = QT_TRANSLATE_NOOP("TForm1", "Tonvista - Change the length of the bar");
constexpr const char* LowNotePrompt = QT_TRANSLATE_NOOP("TForm1", "Tonvista - Shift the displayed range left or right");

// Characters before the caret, or before the selection when there is one.
int Caret(const QLineEdit* field)
{
    return field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
}

// A caret in the field's text as the engine counts it: the bytes of UTF-8 before it.
std::size_t Utf8Caret(const QString& text, int caret)
{
    return std::size_t(QStringView(text).first(caret).toUtf8().size());
}

// Setting a field to the text it holds is no change: nothing runs and the caret stays.
void SetText(QLineEdit* field, const QString& text)
{
    if (field->text() != text) field->setText(text);
}

// Delete empties the field as an edit of the user's would, so that Ctrl+Z right after it brings the
// text back: setText() would forget the field's undo history.
void EmptyUndoably(QLineEdit* field)
{
    field->selectAll();
    field->del();
}

// A row label is as wide as its text.
void SetCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->resize(label->sizeHint().width(), label->height());
}

int WidthForBarLength(int position)
{
    for (const WidthBand& band : kWidthBands)
        if (position <= band.lastPosition) return band.width;
    return std::end(kWidthBands)[-1].width;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(QString(), parent) {}

TForm1::TForm1(const QString& catalogueFile, QWidget* parent)
    : QWidget(parent), catalogue_(ScaleCatalogue::FromText("Memo1")), catalogueFile_(catalogueFile)
{
    CreateControls();
    rowFont_ = rowLabels_[0]->font();
    rowMarker_ = std::make_unique<RowMarker>(rowLabels_);
    ConnectEvents();
    FormCreate();
}

// Focus moves while the window is taken down must not reach handlers of a window half gone.
TForm1::~TForm1() { delete activeControl_; }

void TForm1::ConnectEvents()
{
    connect(TrBar_BarLength, &TrackBar::changed, this, &TForm1::TrBar_BarLengthChange);
    connect(TrBar_LowNote, &TrackBar::changed, this, &TForm1::TrBar_LowNoteChange);

    for (EntryField* field : fields_)
        connect(field, &QLineEdit::textChanged, this, [this, field] { ECh1Change(field); });
    connect(fields_[0], &EntryField::keyDown, this, &TForm1::ECh1KeyDown);
    connect(fields_[1], &EntryField::keyDown, this, &TForm1::ECh2KeyDown);
    connect(fields_[0], &EntryField::keyPress, this, &TForm1::ECh1KeyPress);
    connect(fields_[1], &EntryField::keyPress, this, &TForm1::ECh2KeyPress);
    for (EntryField* field : fields_)
        connect(field, &EntryField::textCut, this, [this](int kept) {
            ShowStatus(ReadingTexts::Cut(kept));
            StopHints();
        });

    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // What sounds is what the bar shows: the row's displayed cells at their pitches, with its p1 below,
    // read from the window's state when a key asks.
    const auto played = [this](int field) {
        return RowPlayer::Played{SoundingNotes(rows_[field + 1], LowNoteSteps(lowNote_), barLength_),
                                 entries_[field].Parts().scale};
    };
    rowPlayer_ = new RowPlayer(this, played, [this](const QString& text) { ShowStatus(text); });
    theoryKeys_ = new TheoryKeys(*this, {fields_[0], fields_[1]}, this);
    midiKeys_ = new MidiKeys(this, keyboardStrip_, LMidi, new MidiInput(this));
    connect(midiKeys_, &MidiKeys::status, this, [this](const QString& text) {
        ShowStatus(text);
        StopHints();
    });
    // Each feature takes keys of its own, so that none depends on another having seen a key first.
    for (int f = 0; f < int(fields_.size()); ++f) {
        connect(fields_[f], &EntryField::keyDown, rowPlayer_,
                [this, f](int key, Qt::KeyboardModifiers modifiers) { rowPlayer_->KeyDown(f, key, modifiers); });
        rowPlayer_->PlayOnClick(rowLabels_[f + 1], f);
        connect(fields_[f], &EntryField::keyDown, theoryKeys_,
                [this, f](int key, Qt::KeyboardModifiers modifiers) { theoryKeys_->KeyDown(f, key, modifiers); });
        connect(fields_[f], &EntryField::keyDown, midiKeys_, &MidiKeys::KeyDown);
    }

    // The features that show and name the rows read them once they have changed.
    connect(this, &TForm1::rowsChanged, this, [this] {
        rowMarker_->Update({rows_[1], rows_[2]}, {entries_[0].Parts(), entries_[1].Parts()}, lowNote_, barLength_);
    });
    connect(this, &TForm1::rowsChanged, theoryKeys_, &TheoryKeys::RowsChanged);
    connect(theoryKeys_, &TheoryKeys::status, this, [this](const QString& text) {
        ShowStatus(text);
        StopHints();
    });
    connect(theoryKeys_, &TheoryKeys::logLine, MemoForBar, &QPlainTextEdit::appendPlainText);

    sliderKeys_ = new SliderKeys(TrBar_BarLength, TrBar_LowNote, this);
    for (EntryField* field : fields_) connect(field, &EntryField::keyDown, sliderKeys_, &SliderKeys::KeyDown);

    // F1 and Ctrl+Q are the window's, whichever control has the focus; no field or slider uses them.
    helpWindow_ = new HelpWindow(this);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, helpWindow_, &HelpWindow::Open);
    // Closing the last window ends the program; the help goes first so that it is not left alone.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this, [this] {
        helpWindow_->close();
        close();
    });

    // The caption's whole text inside the window, wherever the title bar would cut it.
    statusLine_ = new StatusLine(this, Label1, rowLabels_[1]->y());

    activeControl_ = new ActiveControl(this);
    connect(activeControl_, &ActiveControl::changed, this, &TForm1::ActiveControlChanged);
}

// The controls' OnExit and OnEnter, in that order, when the focus moves within the window.
void TForm1::ActiveControlChanged(QWidget* left, QWidget* entered)
{
    if (FieldIndex(left) >= 0) ECh1Exit(left);

    if (FieldIndex(entered) >= 0)
        ECh1Enter(entered);
    else if (entered == TrBar_BarLength)
        TrBar_BarLengthEnter();
    else if (entered == TrBar_LowNote)
        TrBar_LowNoteEnter();
}

// The start rows are those of the fields' design texts, which nothing has evaluated.
void TForm1::FormCreate()
{
    rows_ = {IntervalRow(NoteNameRow), IntervalRow(BlankRow), IntervalRow(StartChordRow)};
    for (std::size_t f = 0; f < fields_.size(); ++f) entries_[f].Read(S(fields_[f]->text()));
    barLength_ = TrBar_BarLength->value();
    lowNote_ = std::to_string(TrBar_LowNote->value());
    ShowSliderValues();
    if (QString error; !LoadCatalogue(catalogueFile_, catalogue_, error)) {
        // The rows keep their design captions and every scale look-up says there is no catalogue.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Tonvista"), error, QMessageBox::Ok);
        const QString searched = CatalogueErrorDetails(catalogueFile_);
        box.setInformativeText((searched.isEmpty() ? QString() : searched + QStringLiteral("\n\n")) +
                               StatusTexts::GoesOnWithoutScales());
        box.exec();
        return;
    }
    catalogueLoaded_ = true;
    if (const auto odd = PatternLinesThatAreNoRows(catalogue_); !odd.empty()) {
        loadReport_ = StatusTexts::NotARowCaption(CatalogueFile(catalogueFile_), odd);
        ShowStatus(loadReport_);
    }
    RangeChange();
}

void TForm1::RangeChange()
{
    ShowRows(NoField);
    ShowSliderValues();
}

// Each slider's value where the eye is: the bar's length in its caption, above the slider and clear
// of its groove, and the first displayed pitch under the low-note slider's handle; both also as the
// sliders' accessible descriptions.
void TForm1::ShowSliderValues()
{
    const int length = TrBar_BarLength->value();
    const QString cells = length == 1 ? tr("1 cell") : tr("%1 cells").arg(length);
    Label4->setText(tr("Length of Bar: %1").arg(cells));
    Label4->resize(Label4->sizeHint());
    // From the slider's left end, so that the longer caption stays clear of the note-name row.
    Label4->move(TrBar_BarLength->x() + 3, TrBar_BarLength->y() - Label4->height());
    TrBar_BarLength->setAccessibleDescription(cells);

    const int position = TrBar_LowNote->value();
    const QString from = tr("from %1").arg(Q(NoteName(Wrap(12 - position))) + QString::number(position == 0 ? 4 : 3));
    LowNoteCaption->setText(tr("Lowest note: %1").arg(from));
    LowNoteCaption->resize(LowNoteCaption->sizeHint());
    const int span = TrBar_LowNote->width() - LowNoteCaption->width();
    const int handle = TrBar_LowNote->maximum() > 0 ? span * position / TrBar_LowNote->maximum() : 0;
    LowNoteCaption->move(TrBar_LowNote->x() + std::clamp(handle, 0, std::max(span, 0)),
                         TrBar_LowNote->geometry().bottom() + 1);
    TrBar_LowNote->setAccessibleDescription(from);
}

// The labels first, so that every subscriber finds them showing the state it reads.
void TForm1::ShowRows(int field)
{
    std::array<QString, 3> texts;
    for (std::size_t i = 0; i < rowLabels_.size(); ++i) texts[i] = Q(WindowRow(rows_[i], lowNote_, barLength_));
    FitRowFont(texts);
    for (std::size_t i = 0; i < rowLabels_.size(); ++i) SetCaption(rowLabels_[i], texts[i]);
    emit rowsChanged(field);
}

// The rows keep the design's font wherever the screen leaves room for them; on a screen narrower
// than the window would grow, the three rows step down a pixel at a time together until every cell
// shows, so that they still line up with each other and the keyboard strip's keys under them.
void TForm1::FitRowFont(const std::array<QString, 3>& texts)
{
    const int frame = frameGeometry().width() - geometry().width();
    const int room = AvailableOuterWidth() - frame - rowLabels_[0]->x() - RowsRightMargin;
    const auto fits = [&](const QFont& font) {
        const QFontMetricsF metrics(font);
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; });
    };
    QFont font = rowFont_;
    for (int pixels = rowFont_.pixelSize() - 1; pixels >= SmallestRowPixels && !fits(font); --pixels)
        font.setPixelSize(pixels);
    for (RowLabel* label : rowLabels_)
        if (label->font() != font) label->setFont(font);
}

void TForm1::TrBar_BarLengthChange()
{
    barLength_ = TrBar_BarLength->value();
    RangeChange();
    SetOuterWidth(WidthForBarLength(barLength_));
}

// One step to the right starts the display a semitone lower: position 0 gives "" (C), 1 gives "B".
void TForm1::TrBar_LowNoteChange()
{
    lowNote_ = NoteName(12 - TrBar_LowNote->value());
    RangeChange();
}

void TForm1::TrBar_BarLengthEnter() { ShowStatus(tr(BarLengthPrompt)); }

void TForm1::TrBar_LowNoteEnter() { ShowStatus(tr(LowNotePrompt)); }

void TForm1::ShowStatus(const QString& text)
{
    // A lone "[*]" would be taken for the window-modified mark and vanish from the caption.
    setWindowTitle(QString(text).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

// Starting a running rotation does not restart its seven seconds.
void TForm1::StartHints()
{
    if (!Timer1->isActive()) Timer1->start();
}

// The counter keeps its value: started again, the rotation goes on with the next hint.
void TForm1::StopHints() { Timer1->stop(); }

// The first tick leaves the caption alone; hint 13 shows on two ticks and then the rotation ends.
void TForm1::Timer1Timer()
{
    ++hintCounter_;
    const int lastHint = int(HintCount);
    if (hintCounter_ >= 2) ShowStatus(HintCaption(std::size_t(std::min(hintCounter_ - 2, lastHint - 1))));
    if (hintCounter_ > lastHint + 1) {
        hintCounter_ = 0;
        StopHints();
    }
}

// Which field a handler was called for: 0 for ECh1, 1 for ECh2, -1 for any other control.
int TForm1::FieldIndex(const QObject* sender) const
{
    const auto at = std::find(fields_.begin(), fields_.end(), sender);
    return at == fields_.end() ? -1 : int(at - fields_.begin());
}

void TForm1::BChXClick(QObject* sender)
{
    const int field = FieldIndex(sender);
    if (field >= 0) EvaluateField(field);
}

void TForm1::EvaluateField(int field)
{
    const std::string text = S(fields_[field]->text());
    entries_[field].Read(text);
    WordedEvaluation evaluation = EvaluateEntry(catalogue_, text);
    rows_[field + 1] = std::move(evaluation.row);
    if (!catalogueLoaded_ && !evaluation.statuses.isEmpty()) evaluation.statuses = {StatusTexts::NoCatalogue()};
    // A scale look-up's caption stops the hints; the first-character error leaves them running.
    if (!evaluation.error.isEmpty()) ShowStatus(evaluation.error);
    for (const QString& status : evaluation.statuses) {
        ShowStatus(status);
        StopHints();
    }
    ShowReading(field, text);
    ShowRows(field);
}

// A lead-sheet spelling or a convention of this program is said in the caption while the field
// holds its entry, and in the field's description; once the entry reads plainly again, the caption
// it stood in front of comes back, unless another has taken its place meanwhile.
void TForm1::ShowReading(int field, const std::string& text)
{
    const QString caption = ReadingTexts::Caption(fields_[field]->text(), ReadChordText(text));
    if (fields_[field]->accessibleDescription() != caption) fields_[field]->setAccessibleDescription(caption);
    QString& shown = readingCaptions_[field];
    if (!caption.isEmpty()) {
        if (readingCaptions_[0].isEmpty() && readingCaptions_[1].isEmpty()) {
            captionBeforeReading_ = windowTitle();
            hintsBeforeReading_ = Timer1->isActive();
        }
        ShowStatus(caption);
        StopHints();
    } else if (!shown.isEmpty() && windowTitle() == shown) {
        ShowStatus(captionBeforeReading_);
        if (hintsBeforeReading_) StartHints();
    }
    shown = caption;
}

void TForm1::ECh1Change(QObject* sender) { BChXClick(sender); }

// The first field entered as the window comes up keeps the report of the catalogue's load, once.
void TForm1::ECh1Enter(QObject*)
{
    ShowStatus(loadReport_.isEmpty() ? tr(RootPrompt) : std::exchange(loadReport_, QString()));
}

void TForm1::ECh1Exit(QObject*) { StopHints(); }

void TForm1::ECh1KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (VirtualKey(key) == VirtualKey::F3) {
        if (MemoForBar->isHidden()) {
            SetOuterHeight(HeightWithLog);
            MemoForBar->show();
            keyboardStrip_->show();
            LMidi->show();
        } else {
            fields_[0]->setFocus();
            SetOuterHeight(HeightWithoutLog);
            MemoForBar->hide();
            keyboardStrip_->hide();
            LMidi->hide();
        }
    }
    FieldKeyDown(0, key, modifiers);
}

void TForm1::ECh2KeyDown(int key, Qt::KeyboardModifiers modifiers) { FieldKeyDown(1, key, modifiers); }

// Delete, Enter and the transpositions, alike in both fields: Enter logs the field's text and its
// row as displayed, then moves on to the other field. Up and Down move the root alone, as the hint
// says; with Shift they move the whole entry, bass and the chord under the slash included.
void TForm1::FieldKeyDown(int field, int key, Qt::KeyboardModifiers modifiers)
{
    EntryField* const entry = fields_[field];
    const auto transpose = (modifiers & Qt::ShiftModifier) ? TransposeEntry : TransposeText;
    switch (VirtualKey(key)) {
        case VirtualKey::Delete: EmptyUndoably(entry); break;
        case VirtualKey::Enter:
            MemoForBar->appendPlainText(entry->text());
            MemoForBar->appendPlainText(rowLabels_[field + 1]->text());
            fields_[1 - field]->setFocus(Qt::TabFocusReason);
            break;
        case VirtualKey::Up: SetText(entry, Q(transpose(S(entry->text()), +1))); break;
        case VirtualKey::Down: SetText(entry, Q(transpose(S(entry->text()), -1))); break;
        default: break;
    }
}

void TForm1::ECh1KeyPress(QChar& key) { ApplyKeyRules(0, key, tr(ChordPrompt1)); }

void TForm1::ECh2KeyPress(QChar& key) { ApplyKeyRules(1, key, tr(ChordPrompt2)); }

// The rules are the engine's (TypeKey), on the text and caret before the key is inserted. When the
// "on" rule changes the text, the field takes it at once, which evaluates it, and the caret goes to
// its end; a key typed where the root goes shows the field's prompt and starts the hints.
void TForm1::ApplyKeyRules(int field, QChar& key, const QString& prompt)
{
    EntryField* const entry = fields_[field];
    const QString text = entry->text();
    const std::string typed = S(text);
    const TypedKey rules = TypeKey(typed, Utf8Caret(text, Caret(entry)), key.unicode());
    if (rules.text != typed) {
        SetText(entry, Q(rules.text));
        entry->setCursorPosition(int(entry->text().size()));
    }
    if (rules.atRoot) {
        ShowStatus(prompt);
        StartHints();
    }
    key = QChar(char16_t(rules.key));  // the rules change only ASCII keys
}

// Widths and heights are those of the whole window, frame included, whatever the frame's size. The
// window grows no wider than its screen leaves room for, and stays on it.
void TForm1::SetOuterWidth(int width)
{
    resize(std::min(width, AvailableOuterWidth()) - (frameGeometry().width() - geometry().width()), height());
    KeepOnScreen();
}

int TForm1::AvailableOuterWidth() const
{
    const QScreen* shownOn = screen();
    return shownOn != nullptr ? shownOn->availableGeometry().width() : std::numeric_limits<int>::max();
}

// A window that has grown past the screen's right edge moves left as far as it must, no further
// than the screen's left edge.
void TForm1::KeepOnScreen()
{
    const QScreen* shownOn = screen();
    if (shownOn == nullptr) return;
    const QRect available = shownOn->availableGeometry();
    const QRect outer = frameGeometry();
    const int shift = std::min(outer.right() - available.right(), outer.left() - available.left());
    if (shift > 0) move(x() - shift, y());
}

void TForm1::SetOuterHeight(int height) { resize(width(), height - (frameGeometry().height() - geometry().height())); }

// The design size includes the frame, which the window system only reports once the window is up.
void TForm1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !designSizeFitted_) {
        designSizeFitted_ = true;
        if (frameGeometry().size() != geometry().size() && size() == QSize(DesignWidth, DesignHeight)) {
            SetOuterWidth(DesignWidth);
            SetOuterHeight(DesignHeight);
        }
        // A screen narrower than the design's width takes the window at its own width.
        if (frameGeometry().width() > AvailableOuterWidth()) SetOuterWidth(frameGeometry().width());
    }
}
