// The F1 help: every key of the window and what it does, in the user's language, in a small window
// of its own that Esc closes.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QList>
#include <QString>

class QLabel;

class HelpWindow : public QDialog {
    Q_OBJECT

public:
    struct Key {
        QString keys;  // "Shift+Up / Shift+Down"
        QString does;  // what they do, one sentence or two
    };

    explicit HelpWindow(QWidget* parent = nullptr);

    // The help's lines in the order it shows them, worded in the user's language.
    static QList<Key> Keys();

public slots:
    // Shows the help in front of the window, worded in the language installed now.
    void Open();

private:
    QLabel* text_;
};
