// Follows which control of a window holds the focus, and reports a control being left and another
// entered only when the focus moves between the window's own controls. Switching to another
// application and back, or opening and closing a popup menu, leaves the active control as it was.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

class ActiveControl : public QObject {
    Q_OBJECT

public:
    explicit ActiveControl(QWidget* window);

signals:
    // left is null when the window's first control receives the focus.
    void changed(QWidget* left, QWidget* entered);

private:
    void FocusChanged(QWidget* old, QWidget* now);

    QWidget* window_;
    QPointer<QWidget> current_;
};
