#pragma once
// The title bar that a window draws for itself on Wayland. There the compositor may draw none,
// and the one Qt draws in its place offers to maximize a window whose size is fixed; this one
// shows the window's title with a minimise box and a close box, as the window has them, and
// moves the window when it is dragged.
#include <QWidget>

#include <optional>
#include <vector>

class QMainWindow;

namespace platform::qt {

class TitleBar : public QWidget {
public:
    enum class Box { Minimize, Close };
    static constexpr int kHeight = 30;

    // Lies over the top kHeight pixels of the window, which keeps that room free for it.
    explicit TitleBar(QMainWindow& window);

    // Left to right; none until set.
    void SetBoxes(std::vector<Box> boxes);
    const std::vector<Box>& Boxes() const { return boxes_; }
    QRect BoxRect(Box box) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<Box> boxAt(const QPoint& at) const;
    void setHovered(std::optional<Box> box);

    QMainWindow& window_;
    std::vector<Box> boxes_;
    std::optional<Box> hovered_;
    std::optional<Box> pressed_;
};

} // namespace platform::qt
