/*
 * Runs the font dialog and plays the user in it, checking what runFontDialog returns on accept and
 * on cancel. Each handler is registered before the call that opens the dialog, and must end it
 * with accept or reject for that call to return.
 */
#include "platform/qt/font_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontDialog>

#include "modal_helper.h"

namespace kelvo::platform {
namespace {

// Acts on the font dialog once it is shown.
void whenFontDialogShown(std::function<void(FontDialog&)> act) {
    // The handler is copied into the callback, which runs after this function has returned. A
    // dialog of another type fails the test, but the assertion leaves only the callback and does
    // not close that dialog.
    whenShown<QDialog>([act](QDialog& shown) {
        auto* dialog = dynamic_cast<FontDialog*>(&shown);
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

TEST(FontDialogTest, ReturnsTheChosenFontWithItsEffectsAndColour) {
    whenFontDialogShown([](FontDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Font");
        EXPECT_EQ(dialog.colourList()->currentText(), "Black");
        dialog.colourList()->setCurrentIndex(dialog.colourList()->findText("Red"));
        QFont font = dialog.fontChooser()->currentFont();
        font.setUnderline(true);
        font.setStrikeOut(true);
        dialog.fontChooser()->setCurrentFont(font);
        dialog.accept();
    });
    const auto chosen = runFontDialog(nullptr, FontSpec{});
    ASSERT_TRUE(chosen.has_value());
    // Red sits in the lowest byte of a Colour, so pure red is 0x0000FF.
    EXPECT_EQ(chosen->colour, raster::Colour(0x0000FF));
    EXPECT_TRUE(chosen->underline);
    EXPECT_TRUE(chosen->strikeOut);
}

TEST(FontDialogTest, KeepsAColourOutsideTheListAndCancelChoosesNothing) {
    FontSpec current;
    // A colour with no entry in the list, shown as "Custom". Accepting without touching the list
    // must return exactly this value, not the nearest listed one.
    current.colour = 0x123456;
    whenFontDialogShown([](FontDialog& dialog) {
        EXPECT_EQ(dialog.colourList()->currentText(), "Custom");
        dialog.reject();
    });
    EXPECT_EQ(runFontDialog(nullptr, current), std::nullopt);
    whenFontDialogShown([](FontDialog& dialog) { dialog.accept(); });
    EXPECT_EQ(runFontDialog(nullptr, current)->colour, raster::Colour(0x123456));
}

}  // namespace
}  // namespace kelvo::platform
