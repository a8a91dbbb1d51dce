// The status line inside the window: the caption is the program's status line, and a window system
// cuts a caption that is wider than the title bar leaves room for. Where it would, the whole caption
// also shows in the band above the rows, right of the program's name, in a font that steps down
// until it fits there; where the caption fits its title bar, the band stays empty.
#pragma once

#include <QFont>
#include <QLabel>

class StatusLine : public QLabel {
    Q_OBJECT

public:
    // Follows window's caption and width; stands right of after, above the row at top bottom.
    StatusLine(QWidget* window, const QWidget* after, int bottom);

    // Whether caption, in the title bar's font, is wider than a title bar of window's width leaves
    // room for beside its icon and buttons.
    static bool CaptionCut(const QWidget& window, const QString& caption);

    // The caption as the window system shows it.
    static QString Caption(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();

    QWidget* window_;
    const QWidget* after_;
    int bottom_;
    QFont designFont_;
    bool following_ = false;  // the window has painted or shown a change since it was built
};
