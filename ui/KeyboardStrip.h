// The keyboard strip under the bar: one key per displayed cell, lined up with the cells of the three
// rows. Its keys light in the entry fields' colours for the notes each row sounds, as the note-name
// row's marks do, and in a colour of their own while held (by the mouse or on a MIDI keyboard). A
// click on a key toggles its note in the active field's note list.
//
// Without the mouse: Tab from the second field reaches the strip; Left and Right pick a key, Home and
// End the first and the last, Space or Enter toggles the picked key's note, Escape goes back to the
// active field.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <QRect>
#include <QWidget>

class QLabel;
class QLineEdit;
class Sound;
class TForm1;

class KeyboardStrip : public QWidget {
    Q_OBJECT

public:
    // The strip reads the rows, the displayed stretch and the entries from window at each of its
    // rowsChanged; cells is the row label whose cells the keys stand under, fields the two entry
    // fields that a key's note goes into. Its left edge and width follow the row label's cells.
    KeyboardStrip(const TForm1& window, const QLabel* cells, std::array<QLineEdit*, 2> fields, QWidget* parent);
    ~KeyboardStrip() override;

    // How many keys it shows, and key i's MIDI note and place in the strip's own coordinates.
    int KeyCount() const { return int(edges_.size()) - 1; }
    int KeyNote(int key) const { return firstNote_ + key; }
    QRect KeyRect(int key) const;
    // The field a key's note goes into: the focused field, else the one that had the focus last.
    int ActiveField() const { return activeField_; }
    // The key that Space toggles while the strip has the focus.
    int PickedKey() const { return picked_; }

    // Toggles key's note in the active field's note list, as a click does, and sounds it.
    void ToggleKey(int key);
    // The MIDI keys held down now, drawn in the held colour; chord, when it is not empty, goes into
    // the active field as the note list it makes.
    void ShowPlayed(const std::vector<int>& held, const std::vector<int>& chord);
    // Whether a key toggled by the strip also sounds (a MIDI keyboard sounds its own notes).
    void SetSoundOnClick(bool on) { soundOnClick_ = on; }
    // Sounds these MIDI notes together, when sound works; nothing is said when it does not.
    void PlayNotes(const std::vector<int>& notes);

    QSize sizeHint() const override;

public slots:
    void RowsChanged(int field);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Light { None, First, Second, Both };

    int KeyAt(int x) const;
    void PutIntoField(int field, const std::vector<int>& keys);
    void Describe();
    bool Held(int note) const;

    const TForm1& window_;
    const QLabel* cells_;
    std::array<QLineEdit*, 2> fields_;
    int activeField_ = 0;
    int firstNote_ = 60;
    std::vector<qreal> edges_;   // the cells' edges, KeyCount() + 1 of them, from the strip's left
    std::vector<Light> lights_;  // by key
    std::vector<int> mouseHeld_;
    std::vector<int> midiHeld_;
    int picked_ = 0;
    bool soundOnClick_ = true;
    // What the strip last wrote into a field, and the keys it came from, so that toggling again
    // keeps the octaves that were clicked.
    std::array<std::string, 2> written_;
    std::array<std::vector<int>, 2> writtenKeys_;
    ::Sound* sound_ = nullptr;
};
