#include "ui/ActiveControl.h"

#include <QApplication>
#include <QWidget>

ActiveControl::ActiveControl(QWidget* window) : QObject(window), window_(window)
{
    connect(qApp, &QApplication::focusChanged, this, &ActiveControl::FocusChanged);
}

void ActiveControl::FocusChanged(QWidget*, QWidget* now)
{
    if (now == nullptr || now == current_ || now == window_ || now->window() != window_) return;
    QWidget* left = current_;
    current_ = now;
    emit changed(left, now);
}
