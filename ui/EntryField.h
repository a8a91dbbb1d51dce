// A single-line edit field that lets the window see each key code and each typed character before the
// field handles it, and that stops typing at a length which texts set by the program may exceed.
#pragma once

#include <QLineEdit>

class EntryField : public QLineEdit {
    Q_OBJECT

public:
    explicit EntryField(QWidget* parent = nullptr);

    // The longest text that typing, pasting, dropping or an input method can make. setText() is never
    // cut, and a text set longer than the limit may be shortened by the user but not lengthened.
    void SetTypingLimit(int length);

    // VirtualKey(Qt::Key_Up) == 38, VirtualKey(Qt::Key_F3) == 114. Symbols such as "(" or "." have no
    // code of their own here and give 0, so that typing them is never taken for Up, Down or Delete.
    static int VirtualKey(int qtKey);

signals:
    // Every key pressed in the field, whatever modifiers are held, before the field handles it.
    void keyDown(int key);
    // Every character the field receives, control characters such as Backspace (8) included, before
    // it is inserted; a handler may replace it. Return, Enter and Delete carry no character here.
    void keyPress(QChar& key);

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
};
