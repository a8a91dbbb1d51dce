#include "ui/TrackBar.h"

#include <QKeyEvent>
#include <QMouseEvent>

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
    case Qt::Key_End:
        return true;
    default:
        return false;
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
    if (MovesSlider(event) && value() == before)
        emit changed();
}

void TrackBar::keyReleaseEvent(QKeyEvent* event)
{
    if (!MovesSlider(event)) {
        QSlider::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        emit changed();
}

void TrackBar::mousePressEvent(QMouseEvent* event)
{
    QSlider::mousePressEvent(event);
    pressed_ = pressed_ || event->isAccepted();
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    if (pressed_ && event->buttons() == Qt::NoButton) {
        pressed_ = false;
        emit changed();
    }
}
