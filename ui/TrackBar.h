// A horizontal slider that reports a movement at every step and once more when a drag or key press
// ends, also when the position did not change.
#pragma once

#include <QSlider>

class TrackBar : public QSlider {
    Q_OBJECT

public:
    explicit TrackBar(QWidget* parent = nullptr);

signals:
    // Every step of a drag, click, wheel or key press, every key press that could not move it (an
    // arrow at the end of the range), and the release that ends a drag, a click or a key press.
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    template <typename Handle>
    void OnGrooveLine(QMouseEvent* event, Handle handle);

    bool pressed_ = false;  // a mouse press that the slider took is waiting for its release
};
