#pragma once

#include <QCursor>
#include <map>

#include "canvas/pointer.h"

namespace kelvo::ui {

// The program-wide table of the pointers as cursors, made once.
class PointerCursors {
  public:
    PointerCursors();
    const QCursor& cursor(canvas::Pointer pointer) const { return cursors_.at(pointer); }

  private:
    std::map<canvas::Pointer, QCursor> cursors_;
};

}  // namespace kelvo::ui
