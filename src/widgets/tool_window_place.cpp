/*
 * Works out where a tool window fits beside its document and moves the window there once it is
 * shown.
 */
#include "widgets/tool_window_place.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kelvo::ui {

namespace {

// Pixels left free between two neighbouring windows.
constexpr int kGap = 8;

}  // namespace

QPoint placeBeside(const QRect& anchor, QSize size, const QRect& screen, int top) {
    // QRect::right() is the last column inside, hence the 1: an anchor at 0 that is 330 wide gives
    // 330 + 8 = 338.
    const int right = anchor.right() + 1 + kGap;
    const int left = anchor.left() - kGap - size.width();
    int x = std::max(screen.left(), screen.right() + 1 - size.width());
    if (right + size.width() <= screen.right() + 1)
        x = right;
    else if (left >= screen.left())
        x = left;
    // The screen's top wins over its bottom, so a window taller than the screen keeps its title in
    // reach.
    const int y = std::max(screen.top(), std::min(top, screen.bottom() + 1 - size.height()));
    return {x, y};
}

void openBeside(QWidget* window, const QWidget* anchor, const QWidget* above) {
    // Shown first, so that its size includes the frame the window system gives it.
    window->show();
    const QRect place(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    const int top =
        above && above->isVisible() ? above->frameGeometry().bottom() + 1 + kGap : place.top();
    window->move(placeBeside(place, window->frameGeometry().size(),
                             anchor->screen()->availableGeometry(), top));
}

}  // namespace kelvo::ui
