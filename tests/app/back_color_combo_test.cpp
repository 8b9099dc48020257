/*
 * Checks the background colour combo box by painting single items through its delegate into an
 * image and reading the pixels back. Both tests paint through paintItem(): one compares the
 * unfocused swatches with the colour table, the other looks at the frame of a focused item.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

#include "colours/background_colours.h"
#include "colours/ui/back_color_combo.h"

namespace kelvo::testing {
namespace {

// Paints item `index` of the list into an image, as the drop-down list shows it.
QImage paintItem(ui::BackColorCombo& combo, int index, bool focused) {
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 41, 15);
    option.palette = combo.palette();
    option.state = QStyle::State_Enabled | (focused ? QStyle::State_HasFocus : QStyle::State_None);
    QImage image(41, 15, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; the fill gives those the delegate leaves alone a known
    // colour.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    combo.itemDelegate()->paint(&painter, option, combo.model()->index(index, 0));
    return image;
}

TEST(BackColorComboTest, ShowsEightSwatchesFifteenPixelsHighWithoutLetters) {
    ui::BackColorCombo combo;
    // The loop indexes the colour table with the item's number, so a wrong count has to stop the
    // test here.
    ASSERT_EQ(combo.count(), 8);
    for (int i = 0; i < combo.count(); ++i) {
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 41, 15);
        EXPECT_EQ(combo.itemDelegate()->sizeHint(option, combo.model()->index(i, 0)).height(), 15);
        const raster::Colour c = colours::kBackgroundColours[std::size_t(i)].value;
        const QColor swatch(raster::redOf(c), raster::greenOf(c), raster::blueOf(c));
        const QImage image = paintItem(combo, i, false);
        // The outermost ring, rows 0 and 14 and columns 0 and 40, is left out because the focus
        // frame belongs there. A letter drawn inside would make some pixel differ from the swatch.
        for (int y = 1; y < 14; ++y)
            for (int x = 1; x < 40; ++x)
                ASSERT_EQ(QColor(image.pixel(x, y)), swatch)
                    << "item " << i << " at " << x << "," << y;
    }
}

TEST(BackColorComboTest, TheFocusedItemHasANavyFrame) {
    ui::BackColorCombo combo;
    const QImage image = paintItem(combo, 2, true);
    // The top left corner, the right edge and the bottom edge; the centre below must still show
    // the item's green.
    for (const QPoint p : {QPoint(0, 0), QPoint(40, 7), QPoint(20, 14)})
        EXPECT_EQ(QColor(image.pixel(p)), QColor(0, 0, 128)) << p.x() << "," << p.y();
    EXPECT_EQ(QColor(image.pixel(20, 7)), QColor(0, 255, 0));
}

}  // namespace
}  // namespace kelvo::testing
