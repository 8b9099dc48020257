#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kelvo::ui {

// Where a window of `size` opens beside `anchor` on `screen` (all in screen coordinates):
// to its right, else to its left, else against the screen's right edge; its top at `top`,
// moved up as far as needed to stay on the screen.
QPoint placeBeside(const QRect& anchor, QSize size, const QRect& screen, int top);

// Opens `window` beside `anchor`, below `above` when that one is open too. A window manager
// would place a new window itself; without one it opens in the screen's corner, over the
// document it belongs to.
void openBeside(QWidget* window, const QWidget* anchor, const QWidget* above);

}  // namespace kelvo::ui
