#include "ui/EntryField.h"

#include <algorithm>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QValidator>

namespace {

struct KeyCode {
    int qtKey;
    VirtualKey virtualKey;
};

// clang-format off
constexpr KeyCode kKeyCodes[] = {
    // Qt key          virtual-key code
    {Qt::Key_Backspace, VirtualKey::Backspace},
    {Qt::Key_Tab,       VirtualKey::Tab},
    {Qt::Key_Return,    VirtualKey::Enter},
    {Qt::Key_Enter,     VirtualKey::Enter},
    {Qt::Key_Shift,     VirtualKey::Shift},
    {Qt::Key_Control,   VirtualKey::Control},
    {Qt::Key_Alt,       VirtualKey::Alt},
    {Qt::Key_Escape,    VirtualKey::Escape},
    {Qt::Key_Space,     VirtualKey::Space},
    {Qt::Key_PageUp,    VirtualKey::PageUp},
    {Qt::Key_PageDown,  VirtualKey::PageDown},
    {Qt::Key_End,       VirtualKey::End},
    {Qt::Key_Home,      VirtualKey::Home},
    {Qt::Key_Left,      VirtualKey::Left},
    {Qt::Key_Up,        VirtualKey::Up},
    {Qt::Key_Right,     VirtualKey::Right},
    {Qt::Key_Down,      VirtualKey::Down},
    {Qt::Key_Insert,    VirtualKey::Insert},
    {Qt::Key_Delete,    VirtualKey::Delete},
};
// clang-format on

// Keys that insert nothing in a single-line field although Qt gives them a text ("\r", "\x7f").
bool CarriesCharacter(const QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Delete: return false;
        default: return !event->text().isEmpty();
    }
}

// One character at a time, a surrogate pair counting as one, so that each character sees the text
// and caret that its predecessors left.
template <typename Each>
void ForEachCharacter(const QString& text, Each each)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        each(text.mid(i, n));
        i += n;
    }
}

}  // namespace

// Qt's own maximum length would cut the texts that the window sets; this refuses only what the user
// adds past the limit, and leaves setText() alone. What one edit adds is the stretch between the
// start and the end that the text keeps: a typed key past the limit is refused, a longer paste keeps
// its first characters up to the limit, and of a text of several lines only the first line.
class TypingLimit final : public QValidator {
public:
    explicit TypingLimit(EntryField* field) : QValidator(field), field_(field) {}
    State validate(QString& input, int& caret) const override
    {
        const int before = field_->lengthBeforeTyping_;
        if (before < 0) return Acceptable;
        const QString& old = field_->textBeforeTyping_;
        qsizetype start = 0;
        while (start < old.size() && start < input.size() && old[start] == input[start]) ++start;
        qsizetype end = 0;
        while (end < old.size() - start && end < input.size() - start &&
               old[old.size() - 1 - end] == input[input.size() - 1 - end])
            ++end;
        QString added = input.mid(start, input.size() - start - end);
        bool changed = false;
        const auto lineEnd =
            std::find_if(added.cbegin(), added.cend(), [](QChar c) { return c == u'\n' || c == u'\r'; });
        if (lineEnd != added.cend()) {
            added.truncate(lineEnd - added.cbegin());
            changed = true;
        }
        const qsizetype limit = std::max(field_->typingLimit_, before);
        if (start + end + added.size() > limit) {
            if (added.size() <= 1) return Invalid;  // a key typed past the limit
            field_->cut_ = true;
            if (start + end >= limit) return Invalid;
            added.truncate(limit - start - end);
            changed = true;
        }
        if (changed) {
            input = old.left(start) + added + old.right(end);
            caret = int(start + added.size());
        }
        return Acceptable;
    }

private:
    EntryField* field_;
};

// Marks a stretch of the user's own editing, remembering the text it had before; the outermost one
// reports a cut once the edit is done.
class EntryField::Typing {
public:
    explicit Typing(EntryField* field)
        : field_(field), saved_(field->lengthBeforeTyping_), savedText_(field->textBeforeTyping_)
    {
        field_->lengthBeforeTyping_ = int(field_->text().size());
        field_->textBeforeTyping_ = field_->text();
    }
    ~Typing()
    {
        field_->lengthBeforeTyping_ = saved_;
        field_->textBeforeTyping_ = savedText_;
        if (saved_ < 0 && field_->cut_) {
            field_->cut_ = false;
            emit field_->textCut(std::max(field_->typingLimit_, int(field_->text().size())));
        }
    }
    Typing(const Typing&) = delete;
    Typing& operator=(const Typing&) = delete;

private:
    EntryField* field_;
    int saved_;
    QString savedText_;
};

EntryField::EntryField(QWidget* parent) : QLineEdit(parent) { setValidator(new TypingLimit(this)); }

void EntryField::SetTypingLimit(int length) { typingLimit_ = length; }

VirtualKey EntryField::VirtualKeyOf(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return VirtualKey(qtKey);  // letters and digits share their codes with ASCII
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return VirtualKey(int(VirtualKey::F1) + (qtKey - Qt::Key_F1));
    for (const KeyCode& code : kKeyCodes)
        if (code.qtKey == qtKey) return code.virtualKey;
    return VirtualKey::None;
}

// The character as the key-press handlers leave it: they may replace a single one, not half of a
// surrogate pair.
QString EntryField::PassKeyPress(const QString& character)
{
    QChar key = character[0];
    emit keyPress(key);
    return character.size() == 1 ? QString(key) : character;
}

void EntryField::keyPressEvent(QKeyEvent* event)
{
    emit keyDown(int(VirtualKeyOf(event->key())), event->modifiers());

    if (!CarriesCharacter(event)) {
        Typing typing(this);
        QLineEdit::keyPressEvent(event);
        return;
    }
    ForEachCharacter(event->text(), [&](const QString& typed) {
        const QString character = PassKeyPress(typed);
        QKeyEvent one(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                      event->nativeVirtualKey(), event->nativeModifiers(), character, event->isAutoRepeat());
        Typing typing(this);
        QLineEdit::keyPressEvent(&one);
        event->setAccepted(one.isAccepted());
    });
}

// An input method's committed text is typing too: its characters pass the key-press handlers one by
// one. A pre-edit that is still being composed is not yet text and goes through untouched.
void EntryField::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->commitString().isEmpty() || event->replacementLength() != 0) {
        Typing typing(this);
        QLineEdit::inputMethodEvent(event);
        return;
    }
    ForEachCharacter(event->commitString(), [&](const QString& typed) {
        QInputMethodEvent one;
        one.setCommitString(PassKeyPress(typed));
        Typing typing(this);
        QLineEdit::inputMethodEvent(&one);
    });
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    Typing typing(this);
    QLineEdit::inputMethodEvent(&rest);
}

// A middle click pastes the selection on X11.
void EntryField::mouseReleaseEvent(QMouseEvent* event)
{
    Typing typing(this);
    QLineEdit::mouseReleaseEvent(event);
}

void EntryField::dropEvent(QDropEvent* event)
{
    Typing typing(this);
    QLineEdit::dropEvent(event);
}

// The menu's Paste and Undo run while the menu is open.
void EntryField::contextMenuEvent(QContextMenuEvent* event)
{
    Typing typing(this);
    QLineEdit::contextMenuEvent(event);
}
