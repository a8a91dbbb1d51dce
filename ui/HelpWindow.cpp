#include "ui/HelpWindow.h"

#include <QLabel>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent), text_(new QLabel(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setTextFormat(Qt::RichText);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    setMinimumWidth(560);
}

// The keys of the fields first, in the order a first chord meets them, then the sliders', the
// keyboard strip's and the window's own.
QList<HelpWindow::Key> HelpWindow::Keys()
{
    return {
        {tr("A to G"), tr("Type the root, then the chord: Dm7, Ab(9,#11), Abm/G7; a scale after \"sc\" "
                          "(DscDorian); or notes with commas (C,E,G).")},
        {tr("Typing"), tr("The root and the bass after \"/\" become capitals, \"B\" and \"3\" right after a "
                          "note letter become \"b\" and \"#\", \"on\" becomes \"/\" (\"c on e\" gives \"C / E\"), "
                          "and a scale's name and every note of a list begin with a capital.")},
        {tr("Up / Down"), tr("Move the root a semitone up or down (Dm7: D#m7, C#m7), or every note of a "
                             "note list.")},
        {tr("Shift+Up / Shift+Down"), tr("Transpose the whole entry a semitone: the root, the bass and the "
                                         "chord under the slash (D/F#: Eb/G), spelled in the new root's "
                                         "key.")},
        {tr("Delete"), tr("Empty the field.")},
        {tr("Ctrl+Z"), tr("Undo the last change to the field, Delete included.")},
        {tr("Enter"), tr("Copy the field's text and its row into the history log and go to the other "
                         "field.")},
        {tr("Tab"), tr("Go to the next field, to the keyboard strip under the bar, or to the history log.")},
        {tr("F1"), tr("Show this help.")},
        {tr("F2"), tr("Write the field's other names into the history log.")},
        {tr("F3"), tr("In the first field: hide the history log, or show it again.")},
        {tr("F4 / Shift+F4"), tr("Put the next or the previous scale that fits the field into the other "
                                 "field; in a field that holds a scale, a chord that fits it.")},
        {tr("F5 / Shift+F5"), tr("Play the field's row as a chord, or its notes one after another.")},
        {tr("F6"), tr("Play the first field's chord and then the second's.")},
        {tr("F7"), tr("In a field: sound the notes that come in from a MIDI keyboard through the synthesizer, "
                      "or stop sounding them (off at first: a keyboard has its own sound).")},
        {tr("PageUp / PageDown"), tr("In a field: start the display a semitone higher or lower (the slider "
                                     "to the right of Length of Bar).")},
        {tr("Ctrl+PageUp / Ctrl+PageDown"), tr("In a field: show one cell more or one cell fewer (Length "
                                               "of Bar).")},
        {tr("Left / Right"), tr("On the keyboard strip: pick the key to the left or to the right.")},
        {tr("Home / End"), tr("On the keyboard strip: pick the first key or the last.")},
        {tr("Space / Enter"), tr("On the keyboard strip: put the picked key's note into the note list of "
                                 "the field last used, or take it out again.")},
        {tr("Esc"), tr("On the keyboard strip: go back to the field.")},
        {tr("Click on a key"), tr("On the keyboard strip: put the key's note into the note list of the field "
                                  "last used, or take it out again, and sound it.")},
        {tr("Ctrl+Q"), tr("Quit Tonvista.")},
        {tr("Esc"), tr("Close this help.")},
    };
}

void HelpWindow::Open()
{
    setWindowTitle(tr("Tonvista - Keys"));
    QString html = QStringLiteral("<table cellspacing=\"4\">");
    for (const Key& key : Keys())
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(key.keys.toHtmlEscaped(), key.does.toHtmlEscaped());
    html += QStringLiteral("</table>");
    text_->setText(html);
    show();
    raise();
    activateWindow();
}
