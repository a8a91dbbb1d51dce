// The window's design: every control with its name, place, size, colours, font and first content.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include "ui/EntryField.h"
#include "ui/FieldColours.h"
#include "ui/FontConfiguration.h"
#include "ui/KeyboardStrip.h"
#include "ui/RowLabel.h"
#include "ui/TrackBar.h"
#include "ui/Unit1.h"

namespace {

constexpr int TypingLimit = 40;  // room for "CmM7(b5,#9,b13)omit1/C" and a lower chord

// The rows need a fixed pitch so that the cells of the three rows line up. The free IPA fonts share
// the metrics of the Japanese system fonts that the design asks for, and the package depends on
// them: they come first, so that the look-up finds its face at once instead of failing on a family
// that is not installed and falling through. The design's own families stay behind them. IPAGothic
// has no bold face; its emboldened outlines are what the rows have always shown, and Noto's real
// bold would both look different and take longer to load from its large collection.
QFont FixedFont(int pixels, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("ＭＳ ゴシック"),
                      QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The log's rows in the rows' family at its own size. The IPA fonts carry bitmaps for the small
// sizes, in which a 12-pixel "m" is a solid block; a stretch off 100 has the font engine draw every
// glyph from its outline instead, and one per cent leaves every cell as wide as its neighbours.
QFont LogFont(int pixels)
{
    QFont font = FixedFont(pixels);
    font.setStretch(101);
    return font;
}

QFont ProportionalFont(int pixels)
{
    QFont font;
    font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("ＭＳ Ｐゴシック"),
                      QStringLiteral("Noto Sans CJK JP"), QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

// Qt's line edits and plain-text edits lay out their empty text in the application's font while they
// are being built, before they take the font they are given: the desktop's own face would be loaded
// for that alone, though nothing shows it, which costs the start about a millisecond. While the
// design's controls are built, the application's font is the design's; it is given back after.
class ApplicationFontWhileBuilding {
public:
    explicit ApplicationFontWhileBuilding(const QFont& font) : previous_(QApplication::font())
    {
        QApplication::setFont(font);
    }
    ~ApplicationFontWhileBuilding() { QApplication::setFont(previous_); }
    ApplicationFontWhileBuilding(const ApplicationFontWhileBuilding&) = delete;
    ApplicationFontWhileBuilding& operator=(const ApplicationFontWhileBuilding&) = delete;

private:
    QFont previous_;
};

void SetColours(QWidget* widget, QPalette::ColorRole backRole, QColor back, QPalette::ColorRole textRole, QColor text)
{
    QPalette palette = widget->palette();
    palette.setColor(backRole, back);
    palette.setColor(textRole, text);
    widget->setPalette(palette);
}

template <typename Control>
Control* Place(Control* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel* StaticText(QWidget* parent, const char* name, int left, int top, int width, int height, const QString& caption)
{
    auto* label = Place(new QLabel(caption, parent), name, left, top, width, height);
    label->setFont(ProportionalFont(12));
    SetColours(label, QPalette::Window, Qt::transparent, QPalette::WindowText, Qt::yellow);
    label->resize(label->sizeHint());  // sizes itself to its text, whichever font was found
    return label;
}

RowLabel* DisplayRow(QWidget* parent, const char* name, int top, QColor back, QColor text, const QString& caption)
{
    auto* label = Place(new RowLabel(parent), name, 135, top, 361, 17);
    label->setText(caption);
    label->setTextFormat(Qt::PlainText);
    label->setFont(FixedFont(17, true));
    label->setAutoFillBackground(true);
    SetColours(label, QPalette::Window, back, QPalette::WindowText, text);
    return label;
}

EntryField* Field(QWidget* parent, const char* name, int top, QColor back, const QString& text,
                  const QString& accessibleName)
{
    auto* field = Place(new EntryField(parent), name, 9, top, 121, 20);
    // The font before the text, which the field lays out at once: laid out in the font it inherits,
    // the text would be shaped once more in a face that nothing shows.
    field->setFont(ProportionalFont(12));
    field->setText(text);
    field->SetTypingLimit(TypingLimit);
    SetColours(field, QPalette::Base, back, QPalette::Text, Qt::white);
    field->setAccessibleName(accessibleName);
    return field;
}

// No tab stop: a slider takes the focus when clicked, and its arrow keys then move it by 1, its page
// keys by 2.
TrackBar* Slider(QWidget* parent, const char* name, int left, int width, int minimum, int maximum, int position,
                 const QString& accessibleName)
{
    auto* slider = Place(new TrackBar(parent), name, left, 80, width, 9);
    slider->setRange(minimum, maximum);
    slider->setValue(position);
    slider->setSingleStep(1);
    slider->setPageStep(2);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setFocusPolicy(Qt::ClickFocus);
    slider->setAccessibleName(accessibleName);
    return slider;
}

}  // namespace

// Created in tab order: ECh1 is the first control that can take the focus, then ECh2, then the log.
void TForm1::CreateControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tonvista-"));
    move(247, 163);
    resize(DesignWidth, DesignHeight);
    setAutoFillBackground(true);
    SetColours(this, QPalette::Window, QColor(0, 1, 55), QPalette::WindowText, Qt::yellow);
    AwaitFontConfiguration();
    // Every control takes a font of its own; the window's is the labels', so that a control inherits
    // a face the window shows anyway, never the desktop's.
    setFont(ProportionalFont(12));
    const ApplicationFontWhileBuilding designFont(font());

    Label3 = StaticText(this, "Label3", 10, 8, 29, 12, QStringLiteral("Name"));
    Label1 = StaticText(this, "Label1", 132, 9, 46, 12, QStringLiteral("Tonvista"));

    fields_[0] = Field(this, "ECh1", 21, FirstFieldColour, QString(), QStringLiteral("First chord"));
    fields_[1] = Field(this, "ECh2", 43, SecondFieldColour, QStringLiteral("C7sus4"), QStringLiteral("Second chord"));

    rowLabels_[1] = DisplayRow(this, "LCh1", 24, QColor(16, 15, 21), QColor(192, 220, 192),
                               QStringLiteral("  |  |  |  |  |  |  |  |  |  |  |  |"));
    rowLabels_[2] = DisplayRow(this, "LCh2", 41, QColor(16, 15, 21), QColor(192, 220, 192),
                               QStringLiteral("p4|  |p5|  |  |m7|  |p1|  |  |  |  |"));
    rowLabels_[0] = DisplayRow(this, "LCh0", 61, QColor(45, 39, 75), QColor(192, 192, 192),
                               QStringLiteral("CC|  |DD|  |EE|FF|  |GG|  |AA|  |BB|"));

    Label4 = StaticText(this, "Label4", 12, 69, 70, 12, QStringLiteral("Length of Bar"));
    // Under the low-note slider, following its handle: where that slider starts the bar.
    LowNoteCaption = StaticText(this, "LowNoteCaption", 128, 90, 90, 12, QString());

    TrBar_BarLength = Slider(this, "TrBar_BarLength", 0, 129, 1, 29, 12, QStringLiteral("Length of bar"));
    TrBar_LowNote = Slider(this, "TrBar_LowNote", 128, 377, 0, 12, 0, QStringLiteral("Lowest note"));

    // The keyboard strip stands at the top of the log's area, under the low-note slider's caption, its
    // keys under the rows' cells, about two rows high; the log below it is that much shorter and ends
    // where the design has it end.
    keyboardStrip_ =
        Place(new KeyboardStrip(*this, rowLabels_[0], {fields_[0], fields_[1]}, this), "Keyboard", 135, 106, 361, 34);
    // Left of the strip: what the MIDI input is connected to.
    LMidi = StaticText(this, "LMidi", 8, 106, 125, 34, QString());
    LMidi->setGeometry(8, 106, 125, 34);
    LMidi->setWordWrap(true);
    LMidi->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MemoForBar = Place(new QPlainTextEdit(this), "MemoForBar", 8, 140, 489, 277);
    MemoForBar->setFont(LogFont(12));  // before the text, as for the fields
    MemoForBar->setPlainText(QStringLiteral("MemoForBar"));
    SetColours(MemoForBar, QPalette::Base, Qt::black, QPalette::Text, QColor(0, 255, 0));
    MemoForBar->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoForBar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoForBar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoForBar->setTabChangesFocus(true);
    MemoForBar->setAccessibleName(QStringLiteral("History"));
    setTabOrder(fields_[1], keyboardStrip_);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(7000);
    Timer1->setTimerType(Qt::PreciseTimer);  // a coarse timer may be off by 350 ms at this interval
}
