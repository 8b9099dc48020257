/*
 * Checks QtClipboard against the application's real clipboard, which the tests also change
 * directly to play another program. Pictures the class set itself must come back exactly, down to
 * palette indices and alpha, while pictures from elsewhere are read from the PNG bytes on offer
 * and held to a largest side. The clipboard is shared by all tests in the process, so each one
 * puts its own content there before asking. The last test checks the image conversion alone,
 * without a clipboard.
 */
#include "platform/qt/qt_clipboard.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/qt/bitmap_image.h"

namespace kelvo::platform {
namespace {

using raster::Bitmap;
using raster::rgb;

// A 16-colour picture whose palette holds one colour twice, so only the indices tell which
// entry a pixel uses.
Bitmap paletteBitmap() {
    // Entries 1 and 2 are the same red, and the pixels use both. A copy that went by colour could
    // turn index 2 into 1 and still look right.
    std::vector<raster::Colour> palette(16, raster::kBlack);
    palette[1] = rgb(200, 10, 10);
    palette[2] = rgb(200, 10, 10);
    palette[15] = raster::kWhite;
    Bitmap bitmap(5, 3, 4, palette);
    bitmap.setIndex(0, 0, 2);
    bitmap.setIndex(4, 2, 15);
    bitmap.setIndex(2, 1, 1);
    return bitmap;
}

TEST(QtClipboard, TellsOfEveryChangeByAnyProgramUntilToldToStop) {
    QtClipboard clipboard;
    int changes = 0;
    clipboard.onChange([&] { ++changes; });
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    QGuiApplication::clipboard()->clear();
    // Setting and clearing count one each. No event loop runs in between, so the notice must have
    // come by the time the clipboard call returns.
    EXPECT_EQ(changes, 2);
    // An empty function ends the notices; the count must stay at 2 although the clipboard changes
    // once more.
    clipboard.onChange({});
    QGuiApplication::clipboard()->setImage(picture);
    EXPECT_EQ(changes, 2);
}

TEST(QtClipboard, WhetherItHoldsAPictureFollowsEveryChangeByAnyProgram) {
    QtClipboard clipboard;
    QGuiApplication::clipboard()->setText("words");
    EXPECT_FALSE(clipboard.hasBitmap());
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(picture);
    EXPECT_TRUE(clipboard.hasBitmap());
    // Asked twice with no change between, so that an answer kept from the first call is tested as
    // well as a fresh one.
    EXPECT_TRUE(clipboard.hasBitmap());
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(clipboard.hasBitmap());
    clipboard.setBitmap(paletteBitmap());
    EXPECT_TRUE(clipboard.hasBitmap());
}

TEST(QtClipboard, APaletteBitmapComesBackWithPaletteAndIndices) {
    QtClipboard clipboard;
    Bitmap copied = paletteBitmap();
    clipboard.setBitmap(copied);
    ASSERT_TRUE(clipboard.hasBitmap());
    // The argument is the largest side accepted; at 5x3 this picture is well within 100.
    std::optional<Bitmap> pasted = clipboard.picture(100).bitmap;
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(pasted->bitCount(), 4);
    // Index 2 and not 1: this is where a match by colour through the doubled palette entry would
    // show.
    EXPECT_EQ(pasted->index(0, 0), 2);
    EXPECT_TRUE(*pasted == copied);
}

TEST(QtClipboard, ATrueColourBitmapComesBackUnchanged) {
    QtClipboard clipboard;
    Bitmap copied(4, 2, 24);
    copied.setPixel(0, 0, rgb(1, 2, 3));
    copied.setPixel(3, 1, rgb(250, 128, 7));
    clipboard.setBitmap(copied);
    std::optional<Bitmap> pasted = clipboard.picture(100).bitmap;
    ASSERT_TRUE(pasted.has_value());
    EXPECT_TRUE(*pasted == copied);
}

// Another program offers its picture as PNG bytes.
void offerPng(const QImage& picture) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "png");
    // The clipboard takes ownership of the data in setMimeData, so it is not deleted here. Only
    // bytes are offered, with no image object beside them.
    auto* data = new QMimeData;
    data->setData("image/png", png);
    QGuiApplication::clipboard()->setMimeData(data);
}

TEST(QtClipboard, AnotherProgramsPictureBecomesTrueColour) {
    QImage picture(2, 2, QImage::Format_ARGB32);
    picture.fill(qRgb(0, 0, 255));
    offerPng(picture);
    QtClipboard clipboard;
    EXPECT_TRUE(clipboard.hasBitmap());
    std::optional<Bitmap> pasted = clipboard.picture(100).bitmap;
    ASSERT_TRUE(pasted.has_value());
    // The PNG comes from a format with an alpha channel, but every pixel is opaque, so the result
    // has 24 bits and not 32.
    EXPECT_EQ(pasted->bitCount(), 24);
    EXPECT_EQ(pasted->pixel(1, 1), rgb(0, 0, 255));
}

// A picture of 32 bits goes with its alpha, also as PNG for other programs, and comes back
// with it; another program's PNG with transparent pixels keeps them.
TEST(QtClipboard, APictureWithAlphaGoesAsPngAndComesBackWithIt) {
    QtClipboard clipboard;
    Bitmap copied(3, 2, 32);
    copied.setPixel(0, 0, rgb(200, 10, 10), 0x80);
    // Fully transparent yet coloured: the class's own round trip must keep even this hidden
    // colour, as the whole bitmaps are compared below.
    copied.setPixel(1, 0, rgb(1, 2, 3), 0);
    copied.setPixel(2, 1, rgb(4, 5, 6), 0xFF);
    clipboard.setBitmap(copied);
    // The data belongs to the clipboard and is gone once offerPng replaces it, so the PNG is
    // decoded into an image of its own before that.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat("image/png"));
    const QImage png =
        QImage::fromData(data->data("image/png"), "png").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(png.pixel(0, 0), qRgba(200, 10, 10, 0x80));
    // Only the alpha is checked, since the colour of an invisible pixel means nothing to another
    // program.
    EXPECT_EQ(qAlpha(png.pixel(1, 0)), 0);
    std::optional<Bitmap> pasted = clipboard.picture(100).bitmap;
    ASSERT_TRUE(pasted.has_value());
    EXPECT_TRUE(*pasted == copied);

    offerPng(png);
    // This object has set nothing itself, so it has no copy of its own to fall back on and must
    // read the PNG.
    QtClipboard reader;
    pasted = reader.picture(100).bitmap;
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(pasted->bitCount(), 32);
    EXPECT_EQ(pasted->argbPixel(0, 0), raster::argb(rgb(200, 10, 10), 0x80));
    EXPECT_EQ(raster::alphaOf(pasted->argbPixel(1, 0)), 0);
    EXPECT_EQ(pasted->argbPixel(2, 1), raster::argb(rgb(4, 5, 6), 0xFF));
}

TEST(QtClipboard, AnotherProgramsLargePictureIsRefusedBySize) {
    // One pixel over the limit of 100 in width and far below it in height, so a single side is
    // enough for a refusal.
    offerPng(QImage(101, 3, QImage::Format_RGB32));
    QtClipboard clipboard;
    const ClipboardPicture picture = clipboard.picture(100);
    // The flag tells a picture that is too large from no picture at all; both come without a
    // bitmap.
    EXPECT_TRUE(picture.tooLarge);
    EXPECT_EQ(picture.bitmap, std::nullopt);
}

// Only the copy this clipboard set is taken as an image; another image object is another
// program's and is read only from the formats it offers as bytes.
TEST(QtClipboard, AnImageItDidNotSetIsNotTrusted) {
    QtClipboard clipboard;
    // The class's own copy is set first and then replaced, so giving back this outdated 3x3
    // picture would be as wrong as taking the 5000x5000 one.
    clipboard.setBitmap(Bitmap(3, 3, 24));
    QGuiApplication::clipboard()->setImage(QImage(5000, 5000, QImage::Format_RGB32));
    EXPECT_EQ(clipboard.picture(100).bitmap, std::nullopt);
}

TEST(QtClipboard, TextIsNoBitmap) {
    QGuiApplication::clipboard()->setText("words");
    // Built after the text was set, so the answer must come from what the clipboard holds already
    // and not from a change seen since.
    QtClipboard clipboard;
    EXPECT_FALSE(clipboard.hasBitmap());
    EXPECT_EQ(clipboard.picture(100).bitmap, std::nullopt);
}

TEST(BitmapImage, IndexedImagesKeepTheSmallestDepthThatHoldsTheirTable) {
    for (int bitCount : {1, 4, 8}) {
        // The tables are full, with 2, 16 and 256 entries, so a 4-bit bitmap must not come back
        // with 8 bits. All entries share one colour, which leaves the index as the only mark of
        // the pixel set below.
        Bitmap bitmap(3, 3, bitCount, std::vector<raster::Colour>(1u << bitCount, rgb(9, 9, 9)));
        bitmap.setIndex(1, 1, 1);
        EXPECT_TRUE(fromQImage(toQImage(bitmap)) == bitmap) << bitCount;
    }
}

}  // namespace
}  // namespace kelvo::platform
