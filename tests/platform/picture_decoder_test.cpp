/*
 * Drives the Qt picture decoder with bytes built in memory, so no sample files are needed. Small
 * images are encoded through Qt's own writers, decoded, and drawn at a square size, where exact
 * pixels are compared. The drawing tests show that a picture keeps its proportions inside the
 * square and that an SVG is drawn afresh at each size. The refusal tests take broken or oversized
 * bytes, some with a PNG header patched by hand, and compare the start of the error text.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/qt/qt_picture_decoder.h"

namespace kelvo::platform {
namespace {

// The iterator pair picks the range constructor, which turns each char into an unsigned byte, so
// 0x89 stays 137 rather than a negative value.
std::vector<std::uint8_t> bytesOf(const QByteArray& data) {
    return {data.begin(), data.end()};
}

// The check is an EXPECT because an ASSERT cannot stand in a function that returns a value; after
// a failed save the caller still gets whatever was written.
std::vector<std::uint8_t> encoded(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytesOf(data);
}

// An 8x4 picture: a red left half at alpha 255, a blue right half at alpha 96.
QImage halves() {
    // The alpha in this format is not multiplied into the colour, so 0x600000FF is stored as given
    // and can be compared bit for bit later.
    QImage image(8, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) image.setPixel(x, y, x < 4 ? 0xFFFF0000 : 0x600000FF);
    return image;
}

// A 48x48 drawing of 16 units with an 8-unit square from 4 to 12, so at 16, 32 and 48
// pixels every edge lies on whole pixels.
const QByteArray kSharpSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 16 16">)"
    R"(<rect x="4" y="4" width="8" height="8" fill="#ff0000"/></svg>)";

TEST(PictureDecoder, RasterPicturesKeepTheirPixelsAndAlpha) {
    QtPictureDecoder decoder;
    const std::unique_ptr<Picture> png = decoder.decode(encoded(halves(), "png"));
    ASSERT_EQ(png->width(), 8);
    ASSERT_EQ(png->height(), 4);
    // An 8x4 picture in an 8x8 square has two clear rows above and two below. Row 1 is therefore
    // empty, and row 3 shows the picture's row 1.
    EXPECT_EQ(png->drawnAt(8).pixel(0, 1), 0u) << "centred in the square";
    EXPECT_EQ(png->drawnAt(8).pixel(1, 3), 0xFFFF0000u);
    EXPECT_EQ(png->drawnAt(8).pixel(6, 3), 0x600000FFu);

    // JPEG stores no alpha and changes colours a little, so only the opacity of a picture row and
    // the clear row above it are checked.
    const std::unique_ptr<Picture> jpeg = decoder.decode(encoded(halves(), "jpeg"));
    const raster::RgbaImage drawn = jpeg->drawnAt(8);
    EXPECT_EQ(raster::alphaOf(drawn.pixel(0, 3)), 255);
    EXPECT_EQ(drawn.pixel(0, 0), 0u);

    // One pixel drawn at 16 must fill the whole square, which shows that small pictures are scaled
    // up and not just centred.
    QImage black(1, 1, QImage::Format_RGB32);
    black.fill(Qt::black);
    const std::unique_ptr<Picture> dot = decoder.decode(encoded(black, "bmp"));
    EXPECT_EQ(dot->drawnAt(16), raster::RgbaImage(16, 16, 0xFF000000));
}

TEST(PictureDecoder, AnSvgIsDrawnAtEachSizeWithItsEdgesOnWholePixels) {
    QtPictureDecoder decoder;
    const std::unique_ptr<Picture> svg = decoder.decode(bytesOf(kSharpSvg));
    EXPECT_EQ(svg->width(), 48);
    for (const int side : {16, 32, 48}) {
        const raster::RgbaImage drawn = svg->drawnAt(side);
        // The square covers 4 to 12 of 16 units, a quarter to three quarters of the side: pixels 4
        // to 11 at 16, 8 to 23 at 32 and 12 to 35 at 48.
        const int from = side / 4;
        const int to = side * 3 / 4;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const bool inside = x >= from && x < to && y >= from && y < to;
                // An ASSERT stops at the first wrong pixel; at 48 a shifted edge could otherwise
                // report many of the 2304 pixels.
                ASSERT_EQ(drawn.pixel(x, y), inside ? 0xFFFF0000u : 0u)
                    << side << ": " << x << "," << y;
            }
    }
}

TEST(PictureDecoder, TextInAnSvgIsDrawn) {
    const QByteArray text =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
        R"(<text x="2" y="28" font-size="30" font-family="DejaVu Sans" fill="#000">W</text></svg>)";
    // The shape of the letter depends on the fonts at hand, so one fully opaque pixel is enough to
    // prove that text was drawn.
    const raster::RgbaImage drawn = QtPictureDecoder().decode(bytesOf(text))->drawnAt(32);
    EXPECT_TRUE(std::any_of(drawn.pixels.begin(), drawn.pixels.end(),
                            [](raster::Argb p) { return raster::alphaOf(p) == 255; }));
}

// The CRC-32 that PNG uses, worked out bit by bit with the lowest bit first; it starts from all
// ones and is inverted at the end.
std::uint32_t crc32(const std::uint8_t* bytes, std::size_t length) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

// Overwrites four bytes in place, highest first, so 4097 becomes 00 00 10 01. The caller must see
// to it that `at` + 4 lies within the vector.
void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = std::uint8_t(value >> (24 - 8 * i));
}

// A PNG whose header claims `width` x `height`, its checksum right, with one pixel behind it.
std::vector<std::uint8_t> claimingPng(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = encoded(QImage(1, 1, QImage::Format_ARGB32), "png");
    // After the 8-byte signature and the 4-byte length, the chunk type starts at 12, the width at
    // 16, the height at 20 and the checksum at 29.
    putBigEndian(bytes, 16, width);
    putBigEndian(bytes, 20, height);
    // The checksum covers the 4 type bytes and the 13 header bytes, 17 from offset 12. It must
    // come after both sizes are written, or the header would be refused as damaged before its size
    // counts.
    putBigEndian(bytes, 29, crc32(bytes.data() + 12, 17));
    return bytes;
}

TEST(PictureDecoder, DamagedAndOversizedPicturesAreRefusedWithTheirReason) {
    std::vector<std::uint8_t> truncated = encoded(halves(), "png");
    truncated.resize(truncated.size() / 2);
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"half a PNG", truncated, "The file is damaged or not a picture"},
        {"no picture", bytesOf("plain text, no picture"), "The file is damaged or not a picture"},
        {"nothing", {}, "The file is damaged or not a picture"},
        {"a header claiming 100000 pixels", claimingPng(100000, 100000),
         "The picture is 100000x100000 pixels; pictures of at most 4096 pixels a side are read."},
        {"a header claiming 4097 pixels", claimingPng(4097, 1),
         "The picture is 4097x1 pixels; pictures of at most 4096 pixels a side are read."},
        {"an SVG of nothing", bytesOf("<svg xmlns=\"http://www.w3.org/2000/svg\"></svg>"),
         "The file is a damaged SVG drawing, or one of no size."},
        {"a broken SVG", bytesOf("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\"><rect"),
         "The file is a damaged SVG drawing, or one of no size."},
    };
    QtPictureDecoder decoder;
    for (const auto& c : cases) {
        try {
            decoder.decode(c.bytes);
            // Reached only when decode throws nothing; an exception of another type leaves the
            // loop and fails the test through the framework.
            ADD_FAILURE() << c.what << " was read";
        } catch (const PictureError& e) {
            // Only the start is compared, so the decoder may add details after the fixed text.
            EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << c.what << ": " << e.what();
        }
    }
}

TEST(PictureDecoder, TheFormatsReadAreThoseOfTheInstalledReaders) {
    const std::vector<std::string> formats = QtPictureDecoder().formats();
    // Further formats may be present, as the list depends on the installed plugins; only these
    // five are required, while the order is checked for the whole list.
    for (const char* name : {"bmp", "gif", "jpeg", "png", "svg"})
        EXPECT_TRUE(std::find(formats.begin(), formats.end(), name) != formats.end()) << name;
    EXPECT_TRUE(std::is_sorted(formats.begin(), formats.end()));
}

}  // namespace
}  // namespace kelvo::platform
