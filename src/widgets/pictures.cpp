/*
 * Finds a picture by its name in a fixed table of XPM rows and builds a new pixmap from those rows
 * at each call.
 */
#include "widgets/pictures.h"

#include <array>
#include <utility>

// The pictures are XPM files, which are C arrays; resources/ is on the include path.
#include <about_icon.xpm>
#include <about_picture.xpm>
#include <copy.xpm>
#include <eyedropper.xpm>
#include <filler.xpm>
#include <hand.xpm>
#include <hotspot.xpm>
#include <line.xpm>
#include <new.xpm>
#include <open.xpm>
#include <paste.xpm>
#include <pen.xpm>
#include <pencil.xpm>
#include <picker.xpm>
#include <save.xpm>
#include <save_disabled.xpm>
#include <select.xpm>
#include <text.xpm>

namespace kelvo::ui {

namespace {

// A new picture needs its include above, a row here and a higher array size. One row too many does
// not compile; one too few leaves an entry with an empty name and null rows.
constexpr std::array<std::pair<std::string_view, const char* const*>, 18> kPictures{{
    {"about_icon", about_icon_xpm},
    {"about_picture", about_picture_xpm},
    {"copy", copy_xpm},
    {"eyedropper", eyedropper_xpm},
    {"filler", filler_xpm},
    {"hand", hand_xpm},
    {"hotspot", hotspot_xpm},
    {"line", line_xpm},
    {"new", new_xpm},
    {"open", open_xpm},
    {"paste", paste_xpm},
    {"pen", pen_xpm},
    {"pencil", pencil_xpm},
    {"picker", picker_xpm},
    {"save", save_xpm},
    {"save_disabled", save_disabled_xpm},
    {"select", select_xpm},
    {"text", text_xpm},
}};

}  // namespace

QPixmap picture(std::string_view name) {
    // The names are compared exactly, case included, and a linear search is enough for so short a
    // table.
    for (const auto& [known, rows] : kPictures)
        if (known == name)
            return QPixmap(rows);
    return {};
}

}  // namespace kelvo::ui
