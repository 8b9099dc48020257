/*
 * Checks the conversion of "description|patterns" lists into the filter syntax of Qt's file
 * dialogs.
 */
#include "platform/qt/file_filter.h"

#include <gtest/gtest.h>

namespace kelvo::platform {
namespace {

TEST(ToQtFilter, ConvertsPairsOfDescriptionAndPatterns) {
    struct Case {
        const char* filter;
        const char* qt;
    };
    // A closing "(ico)" in a description gives way to the patterns, but "(bmp)" alone stays, as
    // nothing else would name the filter. Semicolons become spaces, and a last description without
    // patterns is dropped.
    const Case cases[] = {
        {"Icon or Cursor files (ico, cur, ani)|*.ico;*.cur;*.ani|Icons (ico)|*.ico|Cursors "
         "(cur)|*.cur|Animated cursors (ani)|*.ani",
         "Icon or Cursor files (*.ico *.cur *.ani);;Icons (*.ico);;Cursors (*.cur);;"
         "Animated cursors (*.ani)"},
        {"Windows bitmaps (*.bmp)|*.bmp", "Windows bitmaps (*.bmp)"},
        {"(bmp)|*.bmp", "(bmp) (*.bmp)"},
        {"Bitmaps|*.bmp", "Bitmaps (*.bmp)"},
        {"", ""},
        {"Bitmaps|*.bmp|Dangling", "Bitmaps (*.bmp)"},
    };
    for (const Case& c : cases) EXPECT_EQ(toQtFilter(c.filter).toStdString(), c.qt) << c.filter;
}

}  // namespace
}  // namespace kelvo::platform
