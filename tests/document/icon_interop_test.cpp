/*
 * Exchanges icon and cursor files with icotool and ImageMagick, in both directions. One test saves
 * painted documents and lets the tools list, identify and extract them; the others draw a picture,
 * have a tool turn it into an icon and open the result. Both directions end in one comparison of
 * mask and opaque colours, pixel by pixel. The tools run inside the test's temporary home, so
 * files are passed to them by bare name.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "document/file_names.h"
#include "document/icon_file.h"
#include "icon_test_support.h"
#include "peer_tools.h"

namespace kelvo::document {
namespace {

using namespace test_support;
using kelvo::test_support::runIn;
using kelvo::test_support::shellQuoted;

// The shell joins the three lookups with &&, so the exit status is 0 only when icotool, identify
// and convert are all found.
bool haveTools() {
    return std::system(
               "command -v icotool >/dev/null && command -v identify >/dev/null && "
               "command -v convert >/dev/null") == 0;
}

// The detail number selects size and depth together: 0 is 32 pixels at 16 colours, 1 is 32 at 256
// and 2 is 48 at 256. The hot spot matters for cursors; the icon rows leave it at 0.
struct FormatCase {
    const char* name;
    Kind kind;
    int detail;
    int hotSpotX, hotSpotY;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.name;
}

// The cursor hot spots lie on corners, where the last valid position is the edge less one. Using
// 31,0 in one case and 0,31 in another shows swapped coordinates.
const FormatCase kFormatCases[] = {
    {"Icon32x16", Kind::Icon, 0, 0, 0},       {"Icon32x256", Kind::Icon, 1, 0, 0},
    {"Icon48x256", Kind::Icon, 2, 0, 0},      {"Cursor32x16", Kind::Cursor, 0, 31, 0},
    {"Cursor32x256", Kind::Cursor, 1, 0, 31}, {"Cursor48x256", Kind::Cursor, 2, 47, 47},
};

// Makes one pixel in any seven neighbours of a row transparent, for example (0,0), (2,1) and
// (1,4). The pattern shifts from row to row, so a flipped or misaligned mask does not match.
bool transparentAt(int x, int y) {
    return (3 * x + y) % 7 == 0;
}

// A picture of `edge` pixels with up to `colours` opaque colours of the distinct palette
// (never its black), or with a colour of its own at every pixel if `colours` is 0, and the
// transparent pixels of the painted pattern.
QImage patternImage(int edge, int colours, int bitCount) {
    const std::vector<raster::Colour> palette = distinctPalette(bitCount);
    QImage image(edge, edge, QImage::Format_ARGB32);
    for (int y = 0; y < edge; ++y) {
        for (int x = 0; x < edge; ++x) {
            // With 15 colours the index runs from 1 to 15, so the palette must hold one entry more
            // than the count. Without a palette, red and green are five times x and y: at 48
            // pixels they reach 5 * 47 = 235, and an edge above 52 would wrap round and repeat
            // colours.
            const raster::Colour c = colours == 0
                                         ? raster::rgb(std::uint8_t(5 * x), std::uint8_t(5 * y), 99)
                                         : palette[std::size_t(1 + (x + 5 * y) % colours)];
            image.setPixel(x, y,
                           transparentAt(x, y)
                               ? qRgba(0, 0, 0, 0)
                               : qRgb(raster::redOf(c), raster::greenOf(c), raster::blueOf(c)));
        }
    }
    return image;
}

// The document shows the picture: transparent exactly where it is, its colours elsewhere.
void expectShows(const Document& doc, const QImage& image) {
    // A failed ASSERT leaves this helper but not the calling test. Checking the size first keeps
    // the loops inside the document's bitmaps.
    ASSERT_EQ(image.width(), doc.format.imageSize);
    ASSERT_EQ(image.height(), doc.format.imageSize);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = image.pixel(x, y);
            const bool transparent = qAlpha(want) == 0;
            ASSERT_EQ(doc.picMask.bitmap().index(x, y), transparent ? 1 : 0) << x << "," << y;
            // The mask holds 1 for transparent. The colour beneath such a pixel is not compared,
            // because the tools are free to choose it.
            if (transparent)
                continue;
            const raster::Colour got = doc.picToUse.bitmap().pixel(x, y);
            ASSERT_EQ(raster::rgb(std::uint8_t(qRed(want)), std::uint8_t(qGreen(want)),
                                  std::uint8_t(qBlue(want))),
                      got)
                << x << "," << y;
        }
    }
}

// Tests that run icoutils and ImageMagick.
class PeerToolsTest : public IconHomeTest {
  protected:
    // Missing tools are a failure where the CI variable is set, so the tests cannot silently drop
    // out there, and a skip elsewhere. Either way the test body does not run.
    void SetUp() override {
        // The set-up installs both; only a machine set up by hand may lack them.
        if (!haveTools() && std::getenv("CI"))
            FAIL() << "icoutils and imagemagick are missing";
        if (!haveTools())
            GTEST_SKIP() << "needs icoutils and imagemagick";
    }
};

class Interop : public PeerToolsTest, public ::testing::WithParamInterface<FormatCase> {
  protected:
    std::string name(const std::string& base) const {
        return forceExtension(base, GetParam().kind);
    }
    int bitCount() const { return detailInfo(GetParam().detail).bitCount; }
    int edge() const { return detailInfo(GetParam().detail).imageSize; }
};

TEST_P(Interop, IcotoolAndImageMagickReadOurFiles) {
    const FormatCase& c = GetParam();
    const bool cursor = c.kind == Kind::Cursor;
    Document doc = paintedDocument(c.kind, c.detail, home.file(name("ours")));
    // The hot spot has to be set before saving, as the tools see nothing but the written file.
    doc.hotSpotX = c.hotSpotX;
    doc.hotSpotY = c.hotSpotY;
    saveDocument(doc, files, temps, doc.fileName);
    const std::string file = shellQuoted(fileNamePart(doc.fileName));
    const std::string size = std::to_string(edge());
    const std::string bits = std::to_string(bitCount());

    // icotool lists an image as the options that would describe it, so the whole line is compared
    // and a wrong or extra field shows. The palette size is 1 << 4 = 16 or 1 << 8 = 256.
    std::string listing = std::string(cursor ? "--cursor" : "--icon") +
                          " --index=1 --width=" + size + " --height=" + size +
                          " --bit-depth=" + bits +
                          " --palette-size=" + std::to_string(1 << bitCount());
    if (cursor)
        listing += " --hotspot-x=" + std::to_string(c.hotSpotX) +
                   " --hotspot-y=" + std::to_string(c.hotSpotY);
    EXPECT_EQ(runIn(home.path(), "icotool -l " + file), listing + "\n");

    EXPECT_EQ(runIn(home.path(), "identify -format '%m %w %h %z\\n' " + file),
              std::string(cursor ? "CUR " : "ICO ") + size + " " + size + " " + bits + "\n");

    // Extraction must print nothing; a warning about the file would appear here and fail the test.
    ASSERT_EQ(runIn(home.path(), "icotool -x -o extracted.png " + file), "");
    QImage extracted(QString::fromStdString(home.file("extracted.png")));
    ASSERT_FALSE(extracted.isNull());
    expectShows(doc, extracted.convertToFormat(QImage::Format_ARGB32));
}

TEST_P(Interop, FilesIcotoolMakesOpenWithTheirPixelsMaskAndHotSpot) {
    const FormatCase& c = GetParam();
    const bool cursor = c.kind == Kind::Cursor;
    // icotool spends one palette entry on transparency.
    const QImage picture = patternImage(edge(), (1 << bitCount()) - 1, bitCount());
    ASSERT_TRUE(picture.save(QString::fromStdString(home.file("picture.png"))));
    const std::string out = name("made");
    std::string command = "icotool -c -b " + std::to_string(bitCount()) + " -o " + shellQuoted(out);
    if (cursor)
        command +=
            " --cursor -X " + std::to_string(c.hotSpotX) + " -Y " + std::to_string(c.hotSpotY);
    runIn(home.path(), command + " picture.png");

    const Bytes made = readBytes(home.file(out));
    // 22 bytes are the directory with one entry and 40 are the bitmap header, so the reads below
    // stay inside the file.
    ASSERT_GT(made.size(), 22u + 40u) << "icotool wrote nothing";
    // The image's offset is at 6 + 12 = 18 and its bit count 14 bytes into the header. Another
    // depth would make the detail expected below meaningless.
    ASSERT_EQ(le16(made, le32(made, 18) + 14), bitCount()) << "icotool wrote another depth";

    Document doc;
    EXPECT_EQ(openDocument(doc, files, temps, home.file(out)), OpenOutcome::Opened);
    EXPECT_EQ(doc.format.detail, c.detail);
    EXPECT_EQ(doc.hotSpotX, c.hotSpotX);
    EXPECT_EQ(doc.hotSpotY, c.hotSpotY);
    expectShows(doc, picture);
}

INSTANTIATE_TEST_SUITE_P(IconFiles, Interop, ::testing::ValuesIn(kFormatCases),
                         [](const auto& p) { return std::string(p.param.name); });

// ImageMagick picks the depth itself; whatever it writes is either opened with the
// picture's pixels or refused by name. Without dithering it keeps the colours exactly.
struct MagickCase {
    const char* name;
    int edge;
    int colours;
    const char* options;
};

void PrintTo(const MagickCase& c, std::ostream* out) {
    *out << c.name;
}

const MagickCase kMagickCases[] = {
    {"FifteenColours32", 32, 15, "+dither -colors 16"},
    {"ManyColours32", 32, 200, "+dither -type PaletteAlpha"},
    {"ManyColours48", 48, 200, "+dither -type PaletteAlpha"},
    {"OneColour32", 32, 1, "+dither -colors 16"},
    {"TrueColour48", 48, 0, ""},
};

class MagickInterop : public PeerToolsTest, public ::testing::WithParamInterface<MagickCase> {};

TEST_P(MagickInterop, IconsItWritesOpenOrAreRefusedCleanly) {
    const MagickCase& c = GetParam();
    // The palette is taken at 8 bits for every case, since 200 colours need indices up to 200.
    const QImage picture = patternImage(c.edge, c.colours, 8);
    ASSERT_TRUE(picture.save(QString::fromStdString(home.file("picture.png"))));
    runIn(home.path(), std::string("convert picture.png ") + c.options + " made.ico");

    const Bytes made = readBytes(home.file("made.ico"));
    ASSERT_GT(made.size(), 22u + 40u) << "convert wrote nothing";
    const std::size_t image = le32(made, 18);
    // 0x89 is the first byte of a PNG signature, while a bitmap header starts with its size. Only
    // the bitmap has width and bit count at offsets 4 and 14, so a PNG gets no detail and is
    // expected to be refused.
    const bool png = made.at(image) == 0x89;
    const std::optional<int> detail =
        png ? std::nullopt : detailFor(int(le32(made, image + 4)), le16(made, image + 14));
    SCOPED_TRACE(png ? std::string("PNG image")
                     : "bit depth " + std::to_string(le16(made, image + 14)));

    Document doc;
    // The expected result follows from what the tool wrote, not from the case, so a different
    // choice of depth moves the test to the other branch instead of breaking it.
    if (!detail) {
        EXPECT_EQ(errorText<DocumentError>(
                      [&] { openDocument(doc, files, temps, home.file("made.ico")); }),
                  "made.ico is not a 32x32 16-colour, 32x32 256-colour or 48x48 256-colour icon "
                  "or cursor.");
        return;
    }
    EXPECT_EQ(openDocument(doc, files, temps, home.file("made.ico")), OpenOutcome::Opened);
    EXPECT_EQ(doc.format.detail, *detail);
    expectShows(doc, picture);
}

INSTANTIATE_TEST_SUITE_P(IconFiles, MagickInterop, ::testing::ValuesIn(kMagickCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kelvo::document
