// Families that other programs write, read whole by the family reader, each image compared
// with the peer's own decoding, and written back by the family writer for the peers to read.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <sstream>

#include "document/entry_encode.h"
#include "document/family_writer.h"
#include "document/icon_family.h"
#include "peer_tools.h"
#include "real_world_files.h"
#include "temp_home.h"

namespace kelvo::document {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test_support::readBytes;
using test_support::runIn;
using test_support::shellQuoted;
using test_support::writeBytes;

// A shape with smooth edges (partial alpha) on transparency, or with `colours` flat colours
// and hard edges, as 4- and 8-bit images need.
QImage picture(int edge, int colours) {
    // ARGB32 holds straight colour beside its alpha, not colour already multiplied by it. The fill
    // leaves transparent whatever no ellipse covers.
    QImage image(edge, edge, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Smoothing would mix in edge colours and alphas between 0 and 255, more than a small palette
    // and a one-bit mask can hold, so only the picture without a colour count gets it.
    painter.setRenderHint(QPainter::Antialiasing, colours == 0);
    painter.setPen(Qt::NoPen);
    const QColor flat[] = {Qt::red, Qt::darkBlue, Qt::yellow, Qt::darkGreen, Qt::magenta};
    const int steps = colours == 0 ? 5 : colours;
    for (int i = 0; i < steps; ++i) {
        // Without a count, the five ellipses go from alpha 120 to 220 and blend where they
        // overlap. With one, the five base colours come round darker each time: i = 7 is yellow at
        // factor 110, unlike the plain yellow of i = 2.
        painter.setBrush(colours == 0 ? QColor(40 * i, 255 - 40 * i, 90, 120 + 25 * i)
                                      : flat[i % 5].darker(100 + 10 * (i / 5)));
        // Each ellipse lies a twentieth of the edge further right and down, so a rim of the one
        // before stays in sight. At edge 40, i = 3 starts at (6, 6).
        painter.drawEllipse(QRectF(edge * 0.1 * i / 2, edge * 0.05 * i, edge * 0.6, edge * 0.5));
    }
    return image;
}

// A picture as a peer decodes image `index` of a file.
QImage qtImage(const std::string& path, int index) {
    // The format is named outright, so cursor files are read by the same icon plugin as icons.
    QImageReader reader(QString::fromStdString(path), "ico");
    // An index the reader cannot reach gives a null image, which expectSamePicture refuses first
    // of all.
    if (!reader.jumpToImage(index))
        return {};
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Qt takes a 32-bit bitmap's colours as premultiplied by alpha and draws a 24-bit one
// without its mask, where Windows, ImageMagick and Pillow do neither.
bool qtReadsAsWindowsDoes(const IconEntry& entry) {
    // PNGs of any depth and bitmaps of up to 8 bits can thus be checked against Qt; 24- and 32-bit
    // bitmaps are left to ImageMagick's reading.
    return entry.storage == EntryStorage::Png || entry.bitCount <= 8;
}

int qtImageCount(const std::string& path) {
    return QImageReader(QString::fromStdString(path), "ico").imageCount();
}

// Our picture is the peer's: the same alpha everywhere, the same colour wherever it shows.
void expectSamePicture(const raster::RgbaImage& ours, const QImage& theirs) {
    // An ASSERT here leaves only this function, so the caller goes on to its next image. The null
    // and size checks come before the loops because every position in our picture is looked up in
    // theirs too.
    ASSERT_FALSE(theirs.isNull());
    ASSERT_EQ(theirs.width(), ours.width);
    ASSERT_EQ(theirs.height(), ours.height);
    for (int y = 0; y < ours.height; ++y)
        for (int x = 0; x < ours.width; ++x) {
            const QRgb want = theirs.pixel(x, y);
            const raster::Argb got = ours.pixel(x, y);
            ASSERT_EQ(raster::alphaOf(got), qAlpha(want)) << x << "," << y;
            // Under alpha 0 the colour cannot be seen and programs may fill it as they like, so
            // only the alpha has to match there.
            if (qAlpha(want) == 0)
                continue;
            const raster::Colour c = raster::colourOfArgb(got);
            ASSERT_EQ(raster::rgb(std::uint8_t(qRed(want)), std::uint8_t(qGreen(want)),
                                  std::uint8_t(qBlue(want))),
                      c)
                << x << "," << y;
        }
}

// icotool's listing without the file's name in its warnings.
std::string listing(const std::string& folder, const std::string& file) {
    std::string out = runIn(folder, "icotool -l " + shellQuoted(file));
    std::string kept;
    std::istringstream lines(out);
    // A line is cut up to its first colon and space, which are kept: "a.ico: text" becomes ":
    // text". A line without them is kept whole. Each ends in one newline, so counting newlines
    // counts lines.
    for (std::string line; std::getline(lines, line);)
        kept += line.substr(line.find(": ") == std::string::npos ? 0 : line.find(": ")) + "\n";
    return kept;
}

// One way to have a peer make a family, with what the reader must find in it. The command runs in
// the test's own folder, where the source pictures lie.
struct Recipe {
    const char* name;
    const char* file;  // what the command makes
    // Has to write to `file`, the name the test reads afterwards.
    const char* command;
    int images;
    // How many of `images` are stored as PNG.
    int pngImages;
};

// GoogleTest finds this through the argument's namespace; without it a failing case would be shown
// as raw bytes.
void PrintTo(const Recipe& c, std::ostream* out) {
    *out << c.name;
}

// The pictures: p16, p20, p24, p32, p40, p48, p64, p128, p256 with alpha; c16, c32, c48
// with 12 flat colours; c256 with 200.
const Recipe kRecipes[] = {
    {"IcotoolBitmapsAndRawPng", "made.ico",
     "icotool -c -o made.ico -b 4 c16.png -b 8 c32.png -b 32 p48.png -b 8 c48.png -r p256.png", 5,
     1},
    {"IcotoolRawPngsOnly", "made.ico", "icotool -c -o made.ico -r p16.png -r p48.png -r p256.png",
     3, 3},
    {"IcotoolCursorWithAHotSpotEach", "made.cur",
     "icotool -c --cursor -o made.cur -X 3 -Y 4 -b 4 c32.png -X 20 -Y 30 -b 32 p48.png -X 100 -Y "
     "7 -b 32 p128.png",
     3, 0},
    {"MagickAutoResize", "made.ico",
     "convert p256.png -define icon:auto-resize=256,128,64,48,32,16 made.ico", 6, 0},
    {"MagickWithPaletteImages", "made.ico",
     "convert p48.png \\( c32.png -type Palette \\) \\( c16.png +dither -colors 16 -type Palette "
     "\\) \\( c256.png -type Palette \\) made.ico",
     4, 0},
    {"PillowPngs", "made.ico",
     "/usr/bin/python3 -c \"from PIL import Image; Image.open('p256.png').save('made.ico', "
     "sizes=[(16, 16), (24, 24), (32, 32), (48, 48), (64, 64), (128, 128), (256, 256)])\"",
     7, 7},
    {"PillowBitmaps", "made.ico",
     "/usr/bin/python3 -c \"from PIL import Image; Image.open('p256.png').save('made.ico', "
     "sizes=[(16, 16), (32, 32), (48, 48)], bitmap_format='bmp')\"",
     3, 0},
};

// Gives each test a fresh folder holding the pictures the commands name. SetUp does not ask for
// the parameter, so the plain TEST_F tests below can share the fixture, as long as they do not
// call GetParam either.
class PeerFamilies : public ::testing::TestWithParam<Recipe> {
  protected:
    void SetUp() override {
        KELVO_REQUIRE_PEER_TOOLS();
        for (const int edge : {16, 20, 24, 32, 40, 48, 64, 128, 256})
            save(picture(edge, 0), "p" + std::to_string(edge) + ".png");
        for (const int edge : {16, 32, 48})
            save(picture(edge, 12), "c" + std::to_string(edge) + ".png");
        // Drawn at 64 and enlarged: scaled() repeats pixels by default, each becoming a 4 by 4
        // block, so no blended colours are added.
        save(picture(64, 200).scaled(256, 256), "c256.png");
    }
    void save(const QImage& image, const std::string& name) {
        ASSERT_TRUE(image.save(QString::fromStdString(home.file(name))));
    }

    test_support::TempHome home;
};

// A peer makes the file and our pictures are held against Qt's and ImageMagick's. The entries then
// go into a second file, which Qt, icotool and our reader must see as they saw the first.
TEST_P(PeerFamilies, ReadWholeAsThePeerDecodesThemAndWrittenBackUnchanged) {
    const Recipe& c = GetParam();
    runIn(home.path(), c.command);
    const std::string made = home.file(c.file);
    const Bytes bytes = readBytes(made);
    // Stops at a command that made nothing, and prints it, before the reader is given empty bytes.
    ASSERT_FALSE(bytes.empty()) << c.command;
    const IconFamily family = readIconFamily(bytes, made);
    ASSERT_EQ(family.images.size(), std::size_t(c.images));
    // The type read from the family decides, not the file's extension, and it picks both the
    // extension and the kind written back.
    const bool cursor = family.type == 2;

    int png = 0;
    std::vector<FamilyEntry> kept;
    for (std::size_t i = 0; i < family.images.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        const FamilyImage& image = family.images[i];
        png += image.entry.storage == EntryStorage::Png ? 1 : 0;
        ASSERT_TRUE(image.picture.has_value());
        if (qtReadsAsWindowsDoes(image.entry))
            expectSamePicture(image.picture->rgba, qtImage(made, int(i)));
        // Each image gets a name of its own, so if a conversion fails, an earlier image's picture
        // cannot be compared in its place.
        const std::string out = "im-" + std::to_string(i) + ".png";
        // ImageMagick counts images from 0, though the trace counts from 1. Quoting keeps the
        // shell from taking the brackets as a pattern, and PNG32 asks for full RGBA where a
        // palette or grey PNG might be chosen.
        runIn(home.path(), "convert " +
                               shellQuoted(std::string(c.file) + "[" + std::to_string(i) + "]") +
                               " PNG32:" + out);
        expectSamePicture(
            image.picture->rgba,
            QImage(QString::fromStdString(home.file(out))).convertToFormat(QImage::Format_ARGB32));
        // Built from the entry as read, not from the decoded picture, so the very same bytes can
        // be expected back.
        kept.push_back(keptEntry(image.entry));
    }
    EXPECT_EQ(png, c.pngImages);

    const std::string again = home.file(std::string("again") + (cursor ? ".cur" : ".ico"));
    writeBytes(again, writeIconFamily(cursor ? Kind::Cursor : Kind::Icon, kept));
    const IconFamily reread = readIconFamily(readBytes(again), again);
    // Has to hold before the loop indexes both families with the same i.
    ASSERT_EQ(reread.images.size(), family.images.size());
    for (std::size_t i = 0; i < family.images.size(); ++i) {
        EXPECT_EQ(reread.images[i].entry.bytes, family.images[i].entry.bytes) << i;
        EXPECT_EQ(reread.images[i].entry.hotSpotX, family.images[i].entry.hotSpotX) << i;
        EXPECT_EQ(reread.images[i].entry.hotSpotY, family.images[i].entry.hotSpotY) << i;
    }
    // The two files have different names, so this relies on listing() dropping them.
    EXPECT_EQ(listing(home.path(), again), listing(home.path(), made));
    EXPECT_EQ(qtImageCount(again), c.images);
    // Qt is on both sides here, so even the bitmaps it draws in its own way must come out alike.
    for (int i = 0; i < c.images; ++i) EXPECT_EQ(qtImage(again, i), qtImage(made, i)) << i;
    // identify prints a line per image, so the newlines give its count.
    const std::string identified = runIn(home.path(), "identify " + shellQuoted(again));
    EXPECT_EQ(std::count(identified.begin(), identified.end(), '\n'), c.images) << identified;
}

// GoogleTest takes only letters, digits and underscores in these names, and no two may be the
// same; a new recipe's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Peers, PeerFamilies, ::testing::ValuesIn(kRecipes),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PeerFamilies, IcotoolsCursorKeepsAHotSpotPerImage) {
    // The cursor recipe is taken by its place in kRecipes, so a recipe put in before it would
    // break this test.
    runIn(home.path(), kRecipes[2].command);
    const IconFamily family = readIconFamily(readBytes(home.file("made.cur")), "made.cur");
    ASSERT_EQ(family.images.size(), 3u);
    // The -X and -Y pairs of the command, in its order. All differ and no x equals its y, so a hot
    // spot shared between images, or one with its axes swapped, would show.
    const std::pair<int, int> expected[] = {{3, 4}, {20, 30}, {100, 7}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(family.images[i].entry.hotSpotX, expected[i].first);
        EXPECT_EQ(family.images[i].entry.hotSpotY, expected[i].second);
    }
}

TEST_F(PeerFamilies, QtsWriterIconReadsAsQtReadsIt) {
    for (const int edge : {24, 64}) {
        const std::string made = home.file("qt" + std::to_string(edge) + ".ico");
        QImageWriter writer(QString::fromStdString(made), "ico");
        ASSERT_TRUE(writer.write(picture(edge, 0)));
        const IconFamily family = readIconFamily(readBytes(made), made);
        ASSERT_EQ(family.images.size(), 1u);
        const raster::IconPicture& read = *family.images[0].picture;
        EXPECT_EQ(read.bitCount, 32);
        EXPECT_TRUE(read.editable);
        // qt.png is used again for the second size. Were the 24-pixel picture left over, the size
        // check would refuse it for 64.
        runIn(home.path(), "convert " + shellQuoted(made) + " PNG32:qt.png");
        expectSamePicture(read.rgba, QImage(QString::fromStdString(home.file("qt.png")))
                                         .convertToFormat(QImage::Format_ARGB32));
    }
}

// What the editor encodes, at each depth and storage, the peers read as it decodes it.
TEST_F(PeerFamilies, EncodedImagesReadInThePeersAsTheyAreHere) {
    // All the entries go into one file, so the peers must also find each image among others of
    // different depth and storage. No two edges are equal, so an image mistaken for another fails
    // on its size.
    std::vector<FamilyEntry> entries;
    for (const auto& [storage, bits, edge] :
         std::vector<std::tuple<EntryStorage, int, int>>{{EntryStorage::Bitmap, 1, 16},
                                                         {EntryStorage::Bitmap, 4, 20},
                                                         {EntryStorage::Bitmap, 8, 24},
                                                         {EntryStorage::Bitmap, 24, 32},
                                                         {EntryStorage::Bitmap, 32, 40},
                                                         {EntryStorage::Png, 8, 48},
                                                         {EntryStorage::Png, 24, 64},
                                                         {EntryStorage::Png, 32, 256}}) {
        EditedImage image;
        image.storage = storage;
        // One colour fewer than the depth can hold, 15 for 4 bits and 1 for 1 bit, which leaves a
        // place for black. Above 8 bits the smooth picture is used.
        const QImage source = picture(edge, bits <= 8 ? (1 << bits) - 1 : 0);
        image.alpha = bits == 32;
        image.rgba = raster::RgbaImage(edge, edge);
        // At 32 bits the alpha is kept in rgba, so the colour bitmap needs only 24.
        image.colour = raster::Bitmap(edge, edge, bits == 32 ? 24 : bits);
        image.mask = raster::Bitmap(edge, edge, 1);
        std::vector<raster::Colour> palette;
        for (int y = 0; y < edge; ++y)
            for (int x = 0; x < edge; ++x) {
                const QRgb p = source.pixel(x, y);
                const raster::Colour c = raster::rgb(std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)),
                                                     std::uint8_t(qBlue(p)));
                image.rgba.setPixel(x, y, qAlpha(p) ? raster::argb(c, std::uint8_t(qAlpha(p))) : 0);
                // A mask bit of 1 means transparent. Smooth edges are cut at the middle: alpha 127
                // is masked out, 128 shows.
                image.mask.setIndex(x, y, qAlpha(p) < 128 ? 1 : 0);
                // The palette is gathered just for the indexed depths, and from the pixels that
                // show.
                if (bits > 8 || qAlpha(p) < 128)
                    continue;
                if (std::find(palette.begin(), palette.end(), c) == palette.end())
                    palette.push_back(c);
            }
        if (bits <= 8) {
            // Fills the palette up to its full 2, 16 or 256 entries. It has to be set before the
            // second pass, which hands the bitmap colours and not indexes.
            palette.resize(std::size_t{1} << bits, raster::kBlack);
            image.colour.setPalette(palette);
        }
        for (int y = 0; y < edge; ++y)
            for (int x = 0; x < edge; ++x) {
                const QRgb p = source.pixel(x, y);
                // Masked pixels keep what the bitmap began with; at the indexed depths their
                // colour may not be in the palette.
                if (image.mask.index(x, y) == 0)
                    image.colour.setPixel(
                        x, y,
                        raster::rgb(std::uint8_t(qRed(p)), std::uint8_t(qGreen(p)),
                                    std::uint8_t(qBlue(p))));
            }
        entries.push_back(encodedEntry(image));
    }
    const std::string path = home.file("ours.ico");
    writeBytes(path, writeIconFamily(Kind::Icon, entries));
    const IconFamily family = readIconFamily(readBytes(path), path);
    ASSERT_EQ(family.images.size(), entries.size());
    const std::string listed = listing(home.path(), "ours.ico");
    // One line per image and no more, so an extra line fails this too, and the listing is then
    // printed.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), std::ptrdiff_t(entries.size()))
        << listed;
    EXPECT_EQ(qtImageCount(path), int(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        const FamilyImage& image = family.images[i];
        const std::string out = "ours-" + std::to_string(i) + ".png";
        runIn(home.path(), "convert 'ours.ico[" + std::to_string(i) + "]' PNG32:" + out);
        {
            // The block ends this trace, so a failure against Qt is not labelled ImageMagick as
            // well.
            SCOPED_TRACE("ImageMagick");
            expectSamePicture(image.picture->rgba, QImage(QString::fromStdString(home.file(out)))
                                                       .convertToFormat(QImage::Format_ARGB32));
        }
        SCOPED_TRACE("Qt");
        if (qtReadsAsWindowsDoes(image.entry))
            expectSamePicture(image.picture->rgba, qtImage(path, int(i)));
    }
}

// A ready-made family, with the numbers of images and of PNG images the reader must find in it.
struct RealWorldFamily {
    const char* folder;
    // Also names the rewritten copy and, stripped of punctuation, the test case.
    const char* file;
    int images;
    int pngImages;
};

void PrintTo(const RealWorldFamily& c, std::ostream* out) {
    *out << c.file;
}

// The converted pictures and the rewritten file go into home, so the source folders are only read
// from.
class RealWorldFamilies : public ::testing::TestWithParam<RealWorldFamily> {
  protected:
    void SetUp() override { KELVO_REQUIRE_PEER_TOOLS(); }
    test_support::TempHome home;
};

TEST_P(RealWorldFamilies, ReadWholeAndWriteBackAsTheyWere) {
    // As a std::string, the folder is compared below by its text and not by its address.
    const std::string folder = GetParam().folder;
    // Only cases from this folder have the further requirement; the others run without it.
    if (folder == KELVO_FIXTURES_DIR)
        KELVO_REQUIRE_REAL_WORLD_FILES();
    const std::string source = folder + "/" + GetParam().file;
    const Bytes bytes = readBytes(source);
    const IconFamily family = readIconFamily(bytes, source);
    ASSERT_EQ(family.images.size(), std::size_t(GetParam().images));
    const bool cursor = family.type == 2;
    std::vector<FamilyEntry> kept;
    int png = 0;
    for (std::size_t i = 0; i < family.images.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        ASSERT_TRUE(family.images[i].picture.has_value());
        png += family.images[i].entry.storage == EntryStorage::Png ? 1 : 0;
        const std::string out = "im-" + std::to_string(i) + ".png";
        // The source is given with its folder because the command runs in home, where the bare
        // output name then lands.
        runIn(home.path(),
              "convert " + shellQuoted(source + "[" + std::to_string(i) + "]") + " PNG32:" + out);
        expectSamePicture(
            family.images[i].picture->rgba,
            QImage(QString::fromStdString(home.file(out))).convertToFormat(QImage::Format_ARGB32));
        if (qtReadsAsWindowsDoes(family.images[i].entry))
            expectSamePicture(family.images[i].picture->rgba, qtImage(source, int(i)));
        kept.push_back(keptEntry(family.images[i].entry));
    }
    EXPECT_EQ(png, GetParam().pngImages);
    // Under the same name in another folder, so icotool's warnings read the same.
    const std::string again = home.file(GetParam().file);
    writeBytes(again, writeIconFamily(cursor ? Kind::Cursor : Kind::Icon, kept));
    EXPECT_EQ(listing(home.path(), GetParam().file), listing(folder, GetParam().file));
    const IconFamily reread = readIconFamily(readBytes(again), again);
    for (std::size_t i = 0; i < family.images.size(); ++i)
        EXPECT_EQ(reread.images[i].entry.bytes, family.images[i].entry.bytes) << i;
    // Qt is compared with itself, so the 24- and 32-bit bitmaps passed over above are covered
    // here.
    for (int i = 0; i < GetParam().images; ++i)
        EXPECT_EQ(qtImage(again, i), qtImage(source, i)) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, RealWorldFamilies,
    ::testing::Values(RealWorldFamily{KELVO_FIXTURES_DIR, "winfile.ico", 18, 0},
                      RealWorldFamily{KELVO_FIXTURES_DIR, "wfdir.ico", 2, 0},
                      RealWorldFamily{KELVO_FIXTURES_DIR, "split.cur", 1, 0},
                      RealWorldFamily{KELVO_FIXTURES_DIR, "24bipp-6x6.cur", 1, 0},
                      RealWorldFamily{KELVO_FIXTURES_DIR, "cursor-add-point.cur", 1, 0},
                      RealWorldFamily{KELVO_GIMP_FIXTURES, "gimp-family.ico", 4, 1},
                      RealWorldFamily{KELVO_GIMP_FIXTURES, "gimp-small.ico", 2, 0},
                      RealWorldFamily{KELVO_GIMP_FIXTURES, "gimp-indexed.ico", 3, 0},
                      RealWorldFamily{KELVO_GIMP_FIXTURES, "gimp-mixed.ico", 3, 0}),
    [](const auto& p) {
        // Dots and dashes may not stand in a test name: "24bipp-6x6.cur" becomes "24bipp6x6cur".
        // Two files must not shrink to the same name.
        std::string name = p.param.file;
        std::erase_if(name, [](char c) { return !std::isalnum(c); });
        return name;
    });

}  // namespace
}  // namespace kelvo::document
