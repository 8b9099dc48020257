/*
 * Loads the custom pointers once and looks them up by number, answering with the plain arrow for a
 * number not in the table.
 */
#include "app/cursor_table.h"

#include <QPixmap>

namespace kelvo::ui {

namespace {
struct PointerResource {
    int number;
    const char* file;
    int hotX;
    int hotY;
};
// The last two values are the hot spot, in pixels from the picture's top left corner.
constexpr PointerResource kPointers[] = {
    {3, ":/pictures/pen.xpm", 7, 22},
    {5, ":/pictures/picker.xpm", 8, 22},
    {6, ":/pictures/hand.xpm", 15, 17},
};
}  // namespace

CursorTable::CursorTable() : arrow_(Qt::ArrowCursor) {
    for (const PointerResource& p : kPointers)
        cursors_.emplace(p.number, QCursor(QPixmap(p.file), p.hotX, p.hotY));
}

const QCursor& CursorTable::cursor(int number) const {
    const auto found = cursors_.find(number);
    return found == cursors_.end() ? arrow_ : found->second;
}

}  // namespace kelvo::ui
