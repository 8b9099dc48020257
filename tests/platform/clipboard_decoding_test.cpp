/*
 * Checks which clipboard bytes decodeClipboardPicture turns into a bitmap and which it refuses,
 * with a size limit of 100 throughout. Good input is encoded on the spot by Qt's own writers from
 * a small palette image, and damaged or oversized input mostly comes from files in a folder named
 * at build time. The result carries two answers: the bitmap, if there is one, and tooLarge, which
 * tells a picture beyond the limits from one refused for another reason.
 */
#include "platform/qt/clipboard_decoding.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

namespace kelvo::platform {
namespace {

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// Gives an image that is red (index 1) except for a blue top-left pixel (index 2). The odd pixel
// shows whether the orientation and the palette order survive, which a single colour could not.
QImage paletteImage(int width, int height) {
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)});
    image.fill(1);
    image.setPixel(0, 0, 2);
    return image;
}

// A file that can't be opened is recorded as a failure under its name, but the test goes on with
// empty bytes, so a second failure may follow from the first.
QByteArray hostile(const char* name) {
    QFile file(QString(KELVO_HOSTILE_PICTURES_DIR "/hostile-") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(ClipboardDecoding, PngAndBitmapsOfOtherProgramsDecodeWithTheirPalette) {
    for (const char* format : {"png", "bmp"}) {
        SCOPED_TRACE(format);
        // The width equals the limit of 100, so this also shows that the limit itself is still
        // accepted. The differing height would reveal swapped sides.
        const QByteArray bytes = encoded(paletteImage(100, 7), format);
        const QString mime = QString("image/") + format;
        const ClipboardPicture picture = decodeClipboardPicture(bytes, mime, 100);
        ASSERT_TRUE(picture.bitmap.has_value());
        EXPECT_FALSE(picture.tooLarge);
        EXPECT_EQ(picture.bitmap->width(), 100);
        EXPECT_EQ(picture.bitmap->height(), 7);
        EXPECT_EQ(picture.bitmap->pixel(0, 0), raster::rgb(0, 0, 255));
        EXPECT_EQ(picture.bitmap->pixel(5, 5), raster::rgb(255, 0, 0));
    }
}

// Each is refused from its header or a bounded decode, before anything large is allocated.
TEST(ClipboardDecoding, AnotherProgramsTextAndProfilesAreLeftOut) {
    // 8x8 with a compressed comment of 200 MB.
    const ClipboardPicture picture =
        decodeClipboardPicture(hostile("text-bomb.png"), "image/png", 100);
    // The huge comment must not cost the user the picture: the 8x8 image still decodes, down to
    // its last pixel.
    ASSERT_TRUE(picture.bitmap.has_value());
    EXPECT_EQ(picture.bitmap->width(), 8);
    EXPECT_EQ(picture.bitmap->pixel(7, 7), raster::rgb(128, 128, 128));
}

TEST(ClipboardDecoding, HostilePicturesAreRefused) {
    QByteArray longPng = encoded(paletteImage(100, 100), "png");
    // Adds 2,097,152 bytes. The picture itself is 100x100 and within the limit, so only the length
    // of the data can make it count as too large.
    longPng.append(QByteArray(2 << 20, 'x'));  // a valid header and megabytes after it
    const struct {
        const char* name;
        QByteArray bytes;
        const char* format;
        // True where the sides or the amount of data exceed the limits, as with 101x1, one pixel
        // too wide. False for empty, damaged or mislabelled data and for formats that are not
        // accepted, such as a perfectly valid JPEG.
        bool tooLarge;
    } cases[] = {
        {"header of 2^31-1 x 2^31-1", hostile("huge-header-2147483647.png"), "image/png", true},
        {"50000x50000 decompression bomb", hostile("bomb-50000x50000.png"), "image/png", true},
        {"header of 1000000 x -1000000", hostile("huge-header-1000000.bmp"), "image/bmp", true},
        {"101x1", hostile("wide-101x1.png"), "image/png", true},
        {"100x100 followed by 2 MB", longPng, "image/png", true},
        {"0x0", hostile("zero-by-zero.png"), "image/png", false},
        {"truncated PNG", hostile("truncated.png"), "image/png", false},
        {"chunk claiming 100 MB", hostile("chunk-claims-100mb.png"), "image/png", false},
        {"palette count 2^32-1", hostile("lying-palette-count.bmp"), "image/bmp", false},
        {"palette count 300 at 8 bits", hostile("lying-palette-count-300.bmp"), "image/bmp", false},
        {"PNG offered as a bitmap", encoded(paletteImage(4, 4), "png"), "image/bmp", false},
        {"JPEG", encoded(paletteImage(4, 4).convertToFormat(QImage::Format_RGB32), "jpeg"),
         "image/jpeg", false},
        {"XPM", encoded(paletteImage(4, 4), "xpm"), "image/x-xpixmap", false},
        {"no bytes", QByteArray(), "image/png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClipboardPicture picture = decodeClipboardPicture(c.bytes, c.format, 100);
        EXPECT_FALSE(picture.bitmap.has_value());
        EXPECT_EQ(picture.tooLarge, c.tooLarge);
    }
}

}  // namespace
}  // namespace kelvo::platform
