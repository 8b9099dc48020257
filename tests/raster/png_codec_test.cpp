/*
 * Checks the PNG codec against independent readers and writers. Files made by ImageMagick and
 * Pillow are decoded and compared with what Qt reads from them, and our own encodings are read
 * back and, for palettes, also shown to Qt. Damaged data, an index past the palette and pictures
 * beyond the size limits must end in PngFormatError with a fixed wording. Files pass through a
 * temporary folder that each test owns, while the broken inputs are built in memory.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "peer_tools.h"
#include "raster/png_codec.h"

#include <zlib.h>

namespace kelvo::raster {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using test_support::runIn;

// A file that cannot be opened gives an empty vector, so callers that need the file check the
// size. The stream buffer iterators take raw bytes and skip no whitespace.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A fresh directory that lives as long as the object and is removed with all it holds. It cannot
// be copied, since the first copy destroyed would delete the directory under the other.
class Folder {
  public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "kelvo-png-XXXXXX").string();
        // mkdtemp overwrites the six X in place, which is why the pattern is a writable string.
        path_ = mkdtemp(pattern.data());
    }
    ~Folder() { fs::remove_all(path_); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Colours, some of them repeated, full and partial alpha and fully transparent pixels.
QImage sourcePicture() {
    QImage image(23, 17, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Pixel (0, 0) gets alpha 0, (1, 1) gets 128 because 3 + 1 divides by 4, and (1, 0)
            // gets 255. The test for 0 comes first and wins where both hold.
            const int alpha = (x + y) % 5 == 0 ? 0 : (x * 3 + y) % 4 == 0 ? 128 : 255;
            image.setPixel(x, y, qRgba((x * 11) % 256, (y * 15) % 256, (x * y) % 7 * 36, alpha));
        }
    return image;
}

// Our pixels are what Qt reads from the same file, within `tolerance` a sample; a fully
// transparent pixel's colour is nobody's business.
void expectSameAsQt(const RgbaImage& ours, const std::string& path, int tolerance) {
    // Converting to straight 8-bit ARGB lets one comparison serve palette, grey and 16-bit files
    // alike.
    const QImage theirs =
        QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(theirs.width(), ours.width);
    ASSERT_EQ(theirs.height(), ours.height);
    for (int y = 0; y < ours.height; ++y)
        for (int x = 0; x < ours.width; ++x) {
            const QRgb want = theirs.pixel(x, y);
            const Argb got = ours.pixel(x, y);
            ASSERT_NEAR(alphaOf(got), qAlpha(want), tolerance) << x << "," << y;
            if (qAlpha(want) == 0)
                continue;
            const Colour c = colourOfArgb(got);
            ASSERT_NEAR(redOf(c), qRed(want), tolerance) << x << "," << y;
            ASSERT_NEAR(greenOf(c), qGreen(want), tolerance) << x << "," << y;
            ASSERT_NEAR(blueOf(c), qBlue(want), tolerance) << x << "," << y;
        }
}

struct PeerPng {
    const char* name;
    const char* command;  // makes out.png from source.png
    // Counts all samples of a pixel: 64 is four samples of 16 bits, 24 is three of 8.
    int bitsPerPixel;
    // The colour type as PNG numbers it: 0 grey, 2 RGB, 3 palette, 4 grey with alpha, 6 RGB with
    // alpha.
    int colourType;
    // Largest difference allowed in a sample. The 16-bit rows allow 1, as two readers may round
    // differently on the way down to 8 bits.
    int tolerance;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const PeerPng& c, std::ostream* out) {
    *out << c.name;
}

const std::string kPillow = std::string(test_support::kPython) + " -c ";

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores. The last two rows mark a single colour or grey level as transparent without an
// alpha channel, so their type and bits stay those of plain RGB and grey.
const PeerPng kPeerPngs[] = {
    {"Rgba", "convert source.png PNG32:out.png", 32, 6, 0},
    {"Rgb", "convert source.png -alpha off PNG24:out.png", 24, 2, 0},
    {"Palette", "convert source.png -alpha off +dither -colors 200 PNG8:out.png", 8, 3, 0},
    {"PaletteWithTransparency", "convert source.png -channel A -threshold 50% +dither PNG8:out.png",
     8, 3, 0},
    {"Palette4Bits",
     "convert source.png -alpha off +dither -colors 12 -define png:bit-depth=4 PNG8:out.png", 4, 3,
     0},
    {"Rgba16", "convert source.png -depth 16 PNG64:out.png", 64, 6, 1},
    {"Rgb16", "convert source.png -alpha off -depth 16 PNG48:out.png", 48, 2, 1},
    {"Grey", "convert source.png -alpha off -colorspace Gray -define png:color-type=0 out.png", 8,
     0, 0},
    {"GreyAlpha", "convert source.png -colorspace Gray -define png:color-type=4 out.png", 16, 4, 0},
    {"OneBitGrey",
     "convert source.png -alpha off -colorspace Gray -threshold 50% -define png:bit-depth=1 "
     "-define png:color-type=0 out.png",
     1, 0, 0},
    {"Interlaced", "convert source.png -interlace PNG PNG32:out.png", 32, 6, 0},
    {"RgbWithTransparentColour",
     "/usr/bin/python3 -c \"from PIL import Image; im = Image.open('source.png').convert('RGB'); "
     "im.putpixel((0, 0), (1, 2, 3)); im.save('out.png', transparency=(1, 2, 3))\"",
     24, 2, 0},
    {"GreyWithTransparentLevel",
     "/usr/bin/python3 -c \"from PIL import Image; im = Image.open('source.png').convert('L'); "
     "im.save('out.png', transparency=im.getpixel((0, 0)))\"",
     8, 0, 0},
};

// The folder is a member, so each case has its own and cannot pick up an out.png left by another.
class PeerPngs : public ::testing::TestWithParam<PeerPng> {
  protected:
    void SetUp() override { KELVO_REQUIRE_PEER_TOOLS(); }
    Folder folder;
};

TEST_P(PeerPngs, DecodeToWhatQtReads) {
    const PeerPng& c = GetParam();
    ASSERT_TRUE(sourcePicture().save(QString::fromStdString(folder.file("source.png"))));
    // The commands use bare file names and so must run inside the folder.
    runIn(folder.path(), c.command);
    const Bytes bytes = readFile(folder.file("out.png"));
    // Eight bytes are the PNG signature alone. This also stops here when the peer made no file.
    ASSERT_GT(bytes.size(), 8u) << "the peer wrote nothing";
    const PngPicture picture = decodePng(bytes);
    EXPECT_EQ(picture.bitsPerPixel, c.bitsPerPixel);
    EXPECT_EQ(picture.colourType, c.colourType);
    expectSameAsQt(picture.rgba, folder.file("out.png"), c.tolerance);
    // The indices, the palette and its alpha must together give the same pixels as the finished
    // picture.
    if (picture.hasPalette) {
        ASSERT_EQ(picture.indices.size(), picture.rgba.pixels.size());
        for (std::size_t i = 0; i < picture.indices.size(); ++i)
            ASSERT_EQ(picture.rgba.pixels[i], argb(picture.palette[picture.indices[i]],
                                                   picture.paletteAlpha[picture.indices[i]]));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PeerPngs, ::testing::ValuesIn(kPeerPngs),
                         [](const auto& p) { return std::string(p.param.name); });

// The alpha wraps at 256, so column 7 gets 280 - 256 = 24. Pixels of alpha 0 keep a colour, which
// lets a round trip show whether colour under full transparency survives.
RgbaImage pattern(int w, int h) {
    RgbaImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           argb(rgb(std::uint8_t(9 * x), std::uint8_t(7 * y), 200),
                                std::uint8_t((x + 2 * y) % 3 == 0 ? 0 : 40 * x)));
    return image;
}

TEST(PngCodec, EachEncodingReadsBackAndQtReadsItToo) {
    const Folder folder;
    const RgbaImage rgba = pattern(19, 7);
    // A width of 19 makes the rows of the palette bitmaps end inside a byte: 76 bits at 4 bits a
    // pixel, 19 bits at one.
    Bitmap rgbBitmap(19, 7, 24);
    Bitmap palette4(19, 7, 4, {rgb(1, 2, 3), rgb(200, 0, 0), rgb(0, 200, 0)});
    Bitmap palette1(19, 7, 1);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 19; ++x) {
            rgbBitmap.setPixel(x, y, rgb(std::uint8_t(x * 13), std::uint8_t(y * 30), 7));
            palette4.setIndex(x, y, std::uint8_t((x + y) % 3));
            palette1.setIndex(x, y, std::uint8_t((x * y) % 2));
        }

    const PngPicture readRgba = decodePng(encodePngRgba(rgba));
    EXPECT_EQ(readRgba.colourType, 6);
    EXPECT_TRUE(readRgba.rgba == rgba);

    // Every pixel of this bitmap has its own colour, so naming that of (3, 2) as transparent
    // clears exactly one pixel.
    const PngPicture readRgb = decodePng(encodePngRgb(rgbBitmap, rgbBitmap.pixel(3, 2)));
    EXPECT_EQ(readRgb.bitsPerPixel, 24);
    EXPECT_EQ(readRgb.transparentColour, rgbBitmap.pixel(3, 2));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 19; ++x) {
            const Colour c = rgbBitmap.pixel(x, y);
            ASSERT_EQ(readRgb.rgba.pixel(x, y), argb(c, c == rgbBitmap.pixel(3, 2) ? 0 : 255));
        }

    for (const Bitmap* bitmap : {&palette4, &palette1}) {
        // Entry 1 is the transparent one, as the alphas read back below confirm.
        const Bytes bytes = encodePngPalette(*bitmap, std::uint8_t(1));
        const PngPicture read = decodePng(bytes);
        EXPECT_EQ(read.bitDepth, bitmap->bitCount());
        EXPECT_EQ(read.indices, bitmap->indices());
        EXPECT_EQ(read.paletteAlpha.at(0), 255);
        EXPECT_EQ(read.paletteAlpha.at(1), 0);
        const std::string path = folder.file("p" + std::to_string(bitmap->bitCount()) + ".png");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Qt opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        expectSameAsQt(read.rgba, path, 0);
    }
}

// Appends one chunk: big-endian length, four letters of type, data, checksum. The length counts
// the data alone, but the checksum covers type and data, hence the position kept in typeAt.
void putChunk(Bytes& png, const char* type, const Bytes& data) {
    const auto n = std::uint32_t(data.size());
    png.insert(png.end(), {std::uint8_t(n >> 24), std::uint8_t(n >> 16), std::uint8_t(n >> 8),
                           std::uint8_t(n)});
    const std::size_t typeAt = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    const auto crc = std::uint32_t(crc32(0, png.data() + typeAt, uInt(png.size() - typeAt)));
    png.insert(png.end(), {std::uint8_t(crc >> 24), std::uint8_t(crc >> 16), std::uint8_t(crc >> 8),
                           std::uint8_t(crc)});
}

// A row of three pixels of indices 0, 1 and 2 over a palette of two entries, which libpng
// reads with no more than a warning.
Bytes pngIndexingPastItsPalette() {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Width 3, height 1, 8 bits a sample, colour type 3 for a palette.
    putChunk(png, "IHDR", {0, 0, 0, 3, 0, 0, 0, 1, 8, 3, 0, 0, 0});
    putChunk(png, "PLTE", {255, 0, 0, 0, 255, 0});
    const Bytes row{0, 0, 1, 2};  // filter type 0, then the indices
    Bytes deflated(compressBound(uLong(row.size())));
    // Goes in as the room available and comes back as the length written; the buffer is then cut
    // to it so that no spare bytes enter the chunk.
    uLongf size = uLongf(deflated.size());
    EXPECT_EQ(compress(deflated.data(), &size, row.data(), uLong(row.size())), Z_OK);
    deflated.resize(size);
    putChunk(png, "IDAT", deflated);
    putChunk(png, "IEND", {});
    return png;
}

// Catches PngFormatError alone, so an exception of another type escapes and fails the test.
std::string errorOf(const Bytes& bytes, const PngLimits& limits = {}) {
    try {
        decodePng(bytes, limits);
    } catch (const PngFormatError& e) {
        return e.what();
    }
    return "no error";
}

TEST(PngCodec, DamagedOrHostileDataIsRefusedWithAReason) {
    const Bytes good = encodePngRgba(pattern(40, 30));
    Bytes badCrc = good;
    badCrc[40] ^= 0x55;  // inside the first data chunk
    Bytes cut = good;
    // Takes off the 12 bytes of the end chunk and 8 more from the chunk before it.
    cut.resize(good.size() - 20);
    EXPECT_EQ(errorOf({}), "The file is not a PNG image.");
    // Twenty bytes hold the whole signature but stop inside the header chunk, so the data counts
    // as a damaged PNG, not as some other file. Only the start of the message is compared, here
    // and for the bad checksum.
    EXPECT_EQ(errorOf({good.begin(), good.begin() + 20}).rfind("The PNG image is damaged: ", 0),
              0u);
    EXPECT_EQ(errorOf(badCrc).rfind("The PNG image is damaged: ", 0), 0u);
    EXPECT_EQ(errorOf(cut), "The PNG image is damaged: the data ends early.");
    EXPECT_EQ(errorOf(pngIndexingPastItsPalette()),
              "The PNG image is damaged: a pixel's colour index lies beyond its palette.");
    EXPECT_EQ(errorOf(good, {32, 1 << 20}),
              "The PNG image is 40x30 pixels, more than the 32 a side the editor reads.");
    // Both sides fit within 64, but 40 * 30 = 1200 pixels exceed 1000 in all.
    EXPECT_EQ(errorOf(good, {64, 1000}),
              "The PNG image is 40x30 pixels, more than the 1000 in all the editor reads.");
}

// The hostile pictures kept for the clipboard's reader: each refused, or read quickly.
TEST(PngCodec, TheHostileCorpusIsRefusedOrRead) {
    const fs::path corpus = fs::path(KELVO_CORPUS_ROOT) / "clipboard_picture";
    int refused = 0;
    for (const auto& file : fs::directory_iterator(corpus)) {
        if (file.path().extension() != ".png")
            continue;
        SCOPED_TRACE(file.path().filename().string());
        try {
            const PngPicture picture = decodePng(readFile(file.path().string()));
            // A picture that does decode may hold at most 16777216 pixels, as many as 4096x4096.
            EXPECT_LE(picture.rgba.pixels.size(), std::size_t{1} << 24);
        } catch (const PngFormatError&) {
            ++refused;
        }
    }
    // A folder without its damaged files would otherwise pass with nothing tested.
    EXPECT_GE(refused, 4);
}

}  // namespace
}  // namespace kelvo::raster
