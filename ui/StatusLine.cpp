#include "ui/StatusLine.h"

#include <algorithm>

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTimer>
#include <QWindow>

namespace {

// What a title bar takes beside its text: the window's icon and menu, its three buttons, margins.
constexpr int TitleBarControls = 150;
constexpr int Gap = 8;  // from the program's name, and from the window's right edge
constexpr int Top = 1;
constexpr int SmallestPixels = 8;

}  // namespace

StatusLine::StatusLine(QWidget* window, const QWidget* after, int bottom)
    : QLabel(window), window_(window), after_(after), bottom_(bottom), designFont_(after->font())
{
    setObjectName(QStringLiteral("LStatus"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFont(designFont_);
    setPalette(after->palette());
    hide();
    window_->installEventFilter(this);
}

bool StatusLine::CaptionCut(const QWidget& window, const QString& caption)
{
    // Measured at every change of the caption: the title font is looked up once. Never destroyed, as
    // the fonts it holds may outlive the application only so.
    static const QFontMetricsF* const title = [] {
        QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        font.setBold(true);  // as most title bars write it, and wider than the regular face
        return new QFontMetricsF(font);
    }();
    return title->horizontalAdvance(caption) > window.frameGeometry().width() - TitleBarControls;
}

// The window's title with its "[*][*]" written as the single "[*]" it stands for.
QString StatusLine::Caption(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle()) return handle->title();
    return QString(window.windowTitle()).replace(QStringLiteral("[*][*]"), QStringLiteral("[*]"));
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event)
{
    // The first measure waits for the window's first frame: it loads the title bar's face, which
    // the window does not show, and a caption set while the window is being built is measured once
    // the frame is drawn. A caption or width that changes once the window shows is followed at once.
    if (watched == window_) {
        const QEvent::Type type = event->type();
        if (type == QEvent::Paint && !following_) {
            following_ = true;
            QTimer::singleShot(0, this, &StatusLine::Follow);
        } else if (type == QEvent::WindowTitleChange || type == QEvent::Resize) {
            following_ = following_ || window_->isVisible();
            if (following_) Follow();
        }
    }
    return QLabel::eventFilter(watched, event);
}

// The band runs from the program's name to the window's right edge; the largest font from the
// design's down at which the wrapped caption fits its height is the one it shows.
void StatusLine::Follow()
{
    const QString caption = Caption(*window_);
    if (!CaptionCut(*window_, caption)) {
        hide();
        return;
    }
    const int left = after_->geometry().right() + 1 + Gap;
    const QRect band(left, Top, std::max(window_->width() - left - Gap, 1), std::max(bottom_ - 1 - Top, 1));
    QFont font = designFont_;
    const auto fits = [&](const QFont& candidate) {
        const QRect bounds(0, 0, band.width(), 1 << 16);
        return QFontMetricsF(candidate).boundingRect(bounds, Qt::TextWordWrap, caption).height() <= band.height();
    };
    for (int pixels = designFont_.pixelSize() - 1; pixels >= SmallestPixels && !fits(font); --pixels)
        font.setPixelSize(pixels);
    if (this->font() != font) setFont(font);
    setGeometry(band);
    setText(caption);
    // Named in the language of the caption it shows.
    if (const QString name = tr("Status"); accessibleName() != name) setAccessibleName(name);
    setAccessibleDescription(caption);
    show();
}
