/*
 * Draws a window's own title bar and turns clicks on it into minimize, close or a system move. The
 * constructor lays it over the window's top strip and filters the window's events, so that a
 * resize keeps it full width and on top, and a title or activation change repaints it. BoxRect
 * lays the boxes out right to left from the margin. boxAt, painting and the mouse handlers all
 * place the boxes through BoxRect, while hovered_ and pressed_ track the box under the mouse and
 * the one held down; both are cleared whenever the boxes change.
 */
#include "platform/qt/qt_title_bar.h"

#include <QEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace platform::qt {

namespace {

constexpr int kBoxSize = 24;
constexpr int kBoxSpacing = 4;
constexpr int kRightMargin = 6;

} // namespace

TitleBar::TitleBar(QMainWindow& window) : QWidget(&window), window_(window)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setGeometry(0, 0, window.width(), kHeight);
    window.installEventFilter(this);
}

void TitleBar::SetBoxes(std::vector<Box> boxes)
{
    // An unchanged list keeps the hover and press state, so repeated syncs with the same boxes do
    // not flicker.
    if (boxes == boxes_)
        return;
    boxes_ = std::move(boxes);
    hovered_.reset();
    pressed_.reset();
    update();
}

QRect TitleBar::BoxRect(Box box) const
{
    const std::vector<Box>& boxes = Boxes();
    // With width 300 and both boxes, Close spans x 270 to 293 and Minimize 242 to 265, each 3 px
    // from the top; a box not in the list gets an empty rect.
    int right = width() - kRightMargin;
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it) {
        const QRect rect(right - kBoxSize, (kHeight - kBoxSize) / 2, kBoxSize, kBoxSize);
        if (*it == box)
            return rect;
        right = rect.left() - kBoxSpacing;
    }
    return {};
}

std::optional<TitleBar::Box> TitleBar::boxAt(const QPoint& at) const
{
    for (Box box : Boxes())
        if (BoxRect(box).contains(at))
            return box;
    return std::nullopt;
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.window());
    painter.fillRect(QRect(0, height() - 1, width(), 1), colours.mid());
    const bool active = window_.isActiveWindow();
    const QColor ink = colours.color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);

    // Centred on the whole bar, and cut short before the boxes.
    const std::vector<Box>& boxes = Boxes();
    const int boxesLeft = boxes.empty() ? width() - kRightMargin : BoxRect(boxes.front()).left();
    // Width 300 with boxes from x 242 gives min(142, 88), so room is 176 and the title spans 62 to
    // 238; max keeps room at zero or more.
    const int room = 2 * std::max(0, std::min(width() / 2 - 8, boxesLeft - kBoxSpacing - width() / 2));
    const QString title = fontMetrics().elidedText(window_.windowTitle(), Qt::ElideRight, room);
    painter.setPen(ink);
    painter.drawText(QRect((width() - room) / 2, 0, room, height()), Qt::AlignCenter, title);

    painter.setRenderHint(QPainter::Antialiasing);
    for (Box box : boxes) {
        const QRect rect = BoxRect(box);
        // Held and under the mouse shows the pressed shade; under the mouse alone shows the
        // lighter hover shade.
        if (pressed_ == box && hovered_ == box)
            painter.fillRect(rect, colours.mid());
        else if (hovered_ == box)
            painter.fillRect(rect, colours.midlight());
        painter.setPen(QPen(ink, 2));
        // The 7.5 inset leaves a 9 px glyph centred in the 24 px box.
        const QRectF glyph = QRectF(rect).adjusted(7.5, 7.5, -7.5, -7.5);
        if (box == Box::Close) {
            painter.drawLine(glyph.topLeft(), glyph.bottomRight());
            painter.drawLine(glyph.bottomLeft(), glyph.topRight());
        } else {
            painter.drawLine(glyph.bottomLeft(), glyph.bottomRight());
        }
    }
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A press outside every box leaves pressed_ empty and hands the drag to the system's window
    // move.
    pressed_ = boxAt(event->position().toPoint());
    if (pressed_)
        update();
    else if (QWindow* handle = window_.windowHandle())
        handle->startSystemMove();
}

void TitleBar::mouseMoveEvent(QMouseEvent* event) { setHovered(boxAt(event->position().toPoint())); }

void TitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    const Box pressed = *pressed_;
    pressed_.reset();
    update();
    // A release off the pressed box cancels the click.
    if (boxAt(event->position().toPoint()) != pressed)
        return;
    if (pressed == Box::Minimize)
        window_.showMinimized();
    else
        window_.close();
}

void TitleBar::leaveEvent(QEvent*) { setHovered(std::nullopt); }

void TitleBar::setHovered(std::optional<Box> box)
{
    if (hovered_ == box)
        return;
    hovered_ = box;
    update();
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(0, 0, window_.width(), kHeight);
            // Raising keeps the bar above the window's other children after each resize.
            raise();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::ActivationChange:
            update();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform::qt
