#include "canvas/ui/pointer_cursors.h"

#include <QPixmap>

namespace kelvo::ui {

namespace {
struct PointerPicture {
    canvas::Pointer pointer;
    const char* file;
    int hotX;
    int hotY;
};
constexpr PointerPicture kPictures[] = {
    {canvas::Pointer::Pencil, ":/pictures/pen.xpm", 7, 22},
    {canvas::Pointer::Eyedropper, ":/pictures/picker.xpm", 8, 22},
    {canvas::Pointer::Hand, ":/pictures/hand.xpm", 15, 17},
};
}  // namespace

PointerCursors::PointerCursors() {
    cursors_.emplace(canvas::Pointer::Arrow, QCursor(Qt::ArrowCursor));
    cursors_.emplace(canvas::Pointer::Cross, QCursor(Qt::CrossCursor));
    for (const PointerPicture& p : kPictures)
        cursors_.emplace(p.pointer, QCursor(QPixmap(p.file), p.hotX, p.hotY));
}

}  // namespace kelvo::ui
