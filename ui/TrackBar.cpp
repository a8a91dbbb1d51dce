#include "ui/TrackBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionSlider>

namespace {

bool MovesSlider(const QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: return true;
        default: return false;
    }
}

}  // namespace

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    connect(this, &QAbstractSlider::valueChanged, this, &TrackBar::changed);
}

void TrackBar::keyPressEvent(QKeyEvent* event)
{
    const int before = value();
    QSlider::keyPressEvent(event);
    if (MovesSlider(event) && value() == before) emit changed();
}

void TrackBar::keyReleaseEvent(QKeyEvent* event)
{
    if (!MovesSlider(event)) {
        QSlider::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat()) emit changed();
}

// The bar is thinner than the style's slider, whose groove then sits above the middle: the mouse
// counts on the groove's line wherever it is across the bar.
template <typename Handle>
void TrackBar::OnGrooveLine(QMouseEvent* event, Handle handle)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    QMouseEvent moved(event->type(), QPointF(event->position().x(), groove.center().y()), event->globalPosition(),
                      event->button(), event->buttons(), event->modifiers(), event->pointingDevice());
    handle(&moved);
    event->setAccepted(moved.isAccepted());
}

void TrackBar::mousePressEvent(QMouseEvent* event)
{
    OnGrooveLine(event, [this](QMouseEvent* e) { QSlider::mousePressEvent(e); });
    pressed_ = pressed_ || event->isAccepted();
}

void TrackBar::mouseMoveEvent(QMouseEvent* event)
{
    OnGrooveLine(event, [this](QMouseEvent* e) { QSlider::mouseMoveEvent(e); });
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event)
{
    OnGrooveLine(event, [this](QMouseEvent* e) { QSlider::mouseReleaseEvent(e); });
    if (pressed_ && event->buttons() == Qt::NoButton) {
        pressed_ = false;
        emit changed();
    }
}
