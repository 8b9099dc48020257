#pragma once

class QWidget;

namespace kelvo::ui {

// Escape and the desktop's close keys (Ctrl+W and its like) close `window` while it is the
// active window, before any command of the frame's can take them.
void closeByKeys(QWidget* window);

}  // namespace kelvo::ui
