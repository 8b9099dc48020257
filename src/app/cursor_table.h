#pragma once

#include <QCursor>
#include <map>

namespace kelvo::ui {

// The program-wide table of custom pointers: 3 the pencil, 5 the eyedropper, 6 the hand.
class CursorTable {
  public:
    CursorTable();
    const QCursor& cursor(int number) const;

  private:
    std::map<int, QCursor> cursors_;
    QCursor arrow_;
};

}  // namespace kelvo::ui
