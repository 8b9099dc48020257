#pragma once

#include <QPixmap>
#include <string_view>

namespace kelvo::ui {

// One of the program's own pictures by the name of its file in resources/ ("pen" for
// pen.xpm): the tool-bar glyphs, the pointers, the program's icon and the About box's
// pictures. They are compiled in and built straight from their rows, so no picture file is
// looked up or its format guessed while the program starts. An unknown name gives an empty
// pixmap.
QPixmap picture(std::string_view name);

}  // namespace kelvo::ui
