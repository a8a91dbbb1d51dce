#include "ui/KeyboardStrip.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

#include "engine/IntervalRow.h"
#include "engine/PitchClassSet.h"
#include "engine/PlayedNotes.h"
#include "engine/RowMarks.h"
#include "sound/Phrase.h"
#include "sound/Pitches.h"
#include "sound/Sound.h"
#include "text/EngineText.h"
#include "text/ListTexts.h"
#include "ui/FieldColours.h"
#include "ui/Unit1.h"

using namespace tonvista;

namespace {

// Keys light in the fields' own green and purple (ui/FieldColours.h), as on the note-name row; held
// keys in amber, apart from both for every kind of colour vision.
const QColor HeldLight(255, 176, 0);
const QColor WhiteKey(236, 236, 236);
const QColor BlackKey(24, 24, 24);
const QColor KeyEdge(110, 110, 110);
const QColor PickedEdge(255, 255, 0);

}  // namespace

KeyboardStrip::KeyboardStrip(const TForm1& window, const QLabel* cells, std::array<QLineEdit*, 2> fields,
                             QWidget* parent)
    : QWidget(parent), window_(window), cells_(cells), fields_(fields)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Keyboard"));
    connect(&window_, &TForm1::rowsChanged, this, &KeyboardStrip::RowsChanged);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (int f = 0; f < int(fields_.size()); ++f)
            if (now == fields_[f]) activeField_ = f;
    });
    RowsChanged(TForm1::NoField);
}

KeyboardStrip::~KeyboardStrip() = default;

// The keys take the edges of the row label's cells: each character of a row stands at the sum of the
// advances of the characters before it, as the row label paints its marks.
void KeyboardStrip::RowsChanged(int)
{
    firstNote_ = FirstCellAtRest - LowNoteSteps(window_.LowNote());
    const QString row = cells_->text();
    const QFontMetricsF metrics(cells_->font());
    const qreal left = cells_->contentsRect().left() + cells_->margin();
    const int cells = std::min<int>(window_.BarLength(), int(row.size() / CellWidth));
    edges_.assign(1, left);
    qreal x = left;
    for (int i = 0; i < cells * CellWidth; ++i) {
        x += metrics.horizontalAdvance(row[i]);
        if ((i + 1) % CellWidth == 0) edges_.push_back(x);
    }

    const auto& rows = window_.Rows();
    const auto isScale = [this](int f) {
        const Entry& parts = window_.EntryOf(f).Parts();
        return parts.scale && !parts.modeGuide;
    };
    const RowMarks marks = MarkRows({rows[1], isScale(0)}, {rows[2], isScale(1)});
    lights_.assign(std::size_t(KeyCount()), Light::None);
    for (int k = 0; k < KeyCount(); ++k) {
        switch (marks[0][std::size_t(Wrap(KeyNote(k)))]) {
            case CellMark::First: lights_[k] = Light::First; break;
            case CellMark::Second: lights_[k] = Light::Second; break;
            case CellMark::Both: lights_[k] = Light::Both; break;
            default: break;
        }
    }
    picked_ = std::clamp(picked_, 0, std::max(0, KeyCount() - 1));
    setGeometry(cells_->x(), y(), int(std::ceil(edges_.back())) + 1, height());
    Describe();
    update();
}

QSize KeyboardStrip::sizeHint() const { return {int(std::ceil(edges_.back())) + 1, 2 * cells_->height()}; }

// Key i runs from the left edge of cell i to the left edge of cell i + 1, on whole pixels as the
// row label's characters are drawn.
QRect KeyboardStrip::KeyRect(int key) const
{
    const int left = int(std::lround(edges_[std::size_t(key)]));
    const int right = int(std::lround(edges_[std::size_t(key) + 1]));
    return {left, 0, right - left, height()};
}

int KeyboardStrip::KeyAt(int x) const
{
    for (int k = 0; k < KeyCount(); ++k)
        if (KeyRect(k).left() <= x && x <= KeyRect(k).right()) return k;
    return -1;
}

bool KeyboardStrip::Held(int note) const
{
    return std::find(mouseHeld_.begin(), mouseHeld_.end(), note) != mouseHeld_.end() ||
           std::find(midiHeld_.begin(), midiHeld_.end(), note) != midiHeld_.end();
}

// A key's upper two thirds light in the colour of the rows that sound its note, both split as on the
// note-name row; its lower third lights while it is held.
void KeyboardStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int lit = height() * 2 / 3;
    for (int k = 0; k < KeyCount(); ++k) {
        const QRect key = KeyRect(k);
        const int note = KeyNote(k);
        painter.fillRect(key, IsBlackKey(note) ? BlackKey : WhiteKey);
        switch (lights_[k]) {
            case Light::First: painter.fillRect(key.left(), 0, key.width(), lit, FirstFieldColour); break;
            case Light::Second: painter.fillRect(key.left(), 0, key.width(), lit, SecondFieldColour); break;
            case Light::Both:
                painter.fillRect(key.left(), 0, key.width(), lit / 2, FirstFieldColour);
                painter.fillRect(key.left(), lit / 2, key.width(), lit - lit / 2, SecondFieldColour);
                break;
            case Light::None: break;
        }
        if (Held(note)) painter.fillRect(key.left(), lit, key.width(), height() - lit, HeldLight);
        painter.fillRect(key.left(), 0, 1, height(), KeyEdge);
    }
    if (KeyCount() > 0) painter.fillRect(KeyRect(KeyCount() - 1).right() + 1, 0, 1, height(), KeyEdge);
    if (hasFocus() && picked_ < KeyCount()) {
        painter.setPen(PickedEdge);
        painter.drawRect(KeyRect(picked_).adjusted(1, 0, -1, -1));
    }
}

void KeyboardStrip::mousePressEvent(QMouseEvent* event)
{
    const int key = KeyAt(event->position().toPoint().x());
    if (event->button() != Qt::LeftButton || key < 0) return QWidget::mousePressEvent(event);
    picked_ = key;
    mouseHeld_ = {KeyNote(key)};
    ToggleKey(key);
}

void KeyboardStrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    mouseHeld_.clear();
    Describe();
    update();
}

void KeyboardStrip::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QWidget::keyPressEvent(event);
    const int last = KeyCount() - 1;
    switch (event->key()) {
        case Qt::Key_Left: picked_ = std::max(0, picked_ - 1); break;
        case Qt::Key_Right: picked_ = std::min(last, picked_ + 1); break;
        case Qt::Key_Home: picked_ = 0; break;
        case Qt::Key_End: picked_ = last; break;
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (picked_ <= last) ToggleKey(picked_);
            break;
        case Qt::Key_Escape: fields_[activeField_]->setFocus(Qt::OtherFocusReason); return;
        default: return QWidget::keyPressEvent(event);
    }
    Describe();
    update();
}

void KeyboardStrip::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Describe();
    update();
}

void KeyboardStrip::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// An empty field, or one with a chord or a scale, starts a new list at the key; a note list gains
// the key's note or loses it. A list that the strip did not write is stacked upward from its bass on
// the lowest key that has its note.
void KeyboardStrip::ToggleKey(int key)
{
    if (key < 0 || key >= KeyCount()) return;
    const int field = activeField_;
    const FieldEntry& entry = window_.EntryOf(field);
    std::vector<int> keys;
    if (entry.IsEntry() && !entry.Parts().notes.empty()) {
        if (S(fields_[field]->text()) == written_[field]) {
            keys = writtenKeys_[field];
        } else {
            const PitchClass bass = NoteIndex(entry.Parts().root);
            keys = StackedKeys(entry.Text(), firstNote_ + Wrap(bass - firstNote_));
        }
    }
    const int note = KeyNote(key);
    const auto same = [note](int k) { return Wrap(k) == Wrap(note); };
    if (std::any_of(keys.begin(), keys.end(), same))
        keys.erase(std::remove_if(keys.begin(), keys.end(), same), keys.end());
    else
        keys.push_back(note);
    PutIntoField(field, keys);
    if (soundOnClick_) PlayNotes({note});
}

void KeyboardStrip::ShowPlayed(const std::vector<int>& held, const std::vector<int>& chord)
{
    midiHeld_ = held;
    if (!chord.empty()) PutIntoField(activeField_, chord);
    Describe();
    update();
}

// The field takes the list as typed text would be taken: its change evaluates it and names it.
void KeyboardStrip::PutIntoField(int field, const std::vector<int>& keys)
{
    written_[field] = PlayedNoteList(keys);
    writtenKeys_[field] = keys;
    fields_[field]->setText(Q(written_[field]));
    fields_[field]->setCursorPosition(int(fields_[field]->text().size()));
}

void KeyboardStrip::PlayNotes(const std::vector<int>& notes)
{
    if (sound_ == nullptr) sound_ = new ::Sound(this);
    sound_->Play(ChordPhrase(RowNotes{-1, notes}));
}

void KeyboardStrip::Describe()
{
    std::vector<std::string> first, second, both, held;
    for (int k = 0; k < KeyCount() && k < CellCount; ++k) {
        const std::string name = KeyName(KeyNote(k)).substr(0, KeyName(KeyNote(k)).find_first_of("-0123456789"));
        switch (lights_[k]) {
            case Light::First: first.push_back(name); break;
            case Light::Second: second.push_back(name); break;
            case Light::Both: both.push_back(name); break;
            case Light::None: break;
        }
    }
    for (int k = 0; k < KeyCount(); ++k)
        if (Held(KeyNote(k))) held.push_back(KeyName(KeyNote(k)));
    QStringList sentences;
    if (KeyCount() > 0)
        sentences.append(tr("Keys %1 to %2.").arg(Q(KeyName(KeyNote(0))), Q(KeyName(KeyNote(KeyCount() - 1)))));
    if (!both.empty()) sentences.append(tr("Lit for both chords: %1.").arg(ListTexts::Notes(both)));
    if (!first.empty()) sentences.append(tr("Lit for the first chord: %1.").arg(ListTexts::Notes(first)));
    if (!second.empty()) sentences.append(tr("Lit for the second chord: %1.").arg(ListTexts::Notes(second)));
    if (!held.empty()) sentences.append(tr("Held: %1.").arg(ListTexts::Notes(held)));
    if (hasFocus() && picked_ < KeyCount()) sentences.append(tr("Picked: %1.").arg(Q(KeyName(KeyNote(picked_)))));
    const QString text = ListTexts::Sentences(sentences);
    if (accessibleDescription() != text) setAccessibleDescription(text);
}
