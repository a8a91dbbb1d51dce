// A single-line edit field that lets the window see each key code and each typed character before the
// field handles it, and that stops typing at a length which texts set by the program may exceed. A
// longer paste keeps what fits of its first line.
#pragma once

#include <QLineEdit>

// The virtual-key codes that the window's key-down handlers see. Letters and digits have the codes of
// their capitals and digits in ASCII ('A' is 65, '0' is 48); symbols such as "(" or "." have none
// (None), so that typing them is never taken for Up, Down or Delete.
enum class VirtualKey : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,  // Return and the keypad's Enter
    Shift = 16,
    Control = 17,
    Alt = 18,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    F1 = 112,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    F13,
    F14,
    F15,
    F16,
    F17,
    F18,
    F19,
    F20,
    F21,
    F22,
    F23,
    F24,
};

class EntryField : public QLineEdit {
    Q_OBJECT

public:
    explicit EntryField(QWidget* parent = nullptr);

    // The longest text that typing, pasting, dropping or an input method can make. setText() is never
    // cut, and a text set longer than the limit may be shortened by the user but not lengthened.
    void SetTypingLimit(int length);

    // VirtualKeyOf(Qt::Key_Up) == VirtualKey::Up (38), VirtualKeyOf(Qt::Key_ParenLeft) == VirtualKey::None.
    static VirtualKey VirtualKeyOf(int qtKey);

signals:
    // Every key pressed in the field, as a virtual-key code, before the field handles it. The key-down
    // handlers look at the code alone; features with a Shift variant (Shift+F4) read the modifiers.
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    // Every character the field receives, control characters such as Backspace (8) included, before
    // it is inserted; a handler may replace it. Return, Enter and Delete carry no character here.
    void keyPress(QChar& key);

    // A paste, drop or input-method text did not fit: the field kept its first kept characters (and
    // of several lines only the first), after the text had changed.
    void textCut(int kept);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class TypingLimit;
    class Typing;

    QString PassKeyPress(const QString& character);

    int typingLimit_ = 32767;
    int lengthBeforeTyping_ = -1;  // the text's length when the user began the edit; -1 outside one
    QString textBeforeTyping_;     // and the text itself
    bool cut_ = false;             // the edit was cut to fit
};
