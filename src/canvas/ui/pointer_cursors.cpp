/*
 * Fills the pointer table at construction, with two stock system shapes and three cursors built
 * from pictures. cursor() looks up with at(), which throws for a missing key, so each pointer
 * asked for needs an entry here.
 */
#include "canvas/ui/pointer_cursors.h"

#include <QPixmap>

#include "widgets/pictures.h"

namespace kelvo::ui {

namespace {
struct PointerPicture {
    canvas::Pointer pointer;
    const char* picture;
    int hotX;
    int hotY;
};
constexpr PointerPicture kPictures[] = {
    {canvas::Pointer::Pencil, "pen", 7, 22},
    {canvas::Pointer::Eyedropper, "picker", 8, 22},
    {canvas::Pointer::Hand, "hand", 15, 17},
};
}  // namespace

PointerCursors::PointerCursors() {
    cursors_.emplace(canvas::Pointer::Arrow, QCursor(Qt::ArrowCursor));
    cursors_.emplace(canvas::Pointer::Cross, QCursor(Qt::CrossCursor));
    for (const PointerPicture& p : kPictures)
        cursors_.emplace(p.pointer, QCursor(picture(p.picture), p.hotX, p.hotY));
}

}  // namespace kelvo::ui
