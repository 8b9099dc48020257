// Families other programs make, opened in the editor's window: every image in the strip, one
// pixel of one image changed with the pencil, and the saved file read back by our reader,
// ImageMagick, Qt, icotool and gdk-pixbuf with that pixel the only difference and every
// other entry byte for byte.
#include <QImage>
#include <QImageReader>
#include <sstream>

#include "family_window_fixture.h"
#include "peer_tools.h"

namespace kelvo::testing {
namespace {

using test_support::runIn;
using test_support::shellQuoted;

// The pictures the recipes start from, drawn by ImageMagick: c16..c48 with three flat
// colours on transparency, m16 with one, p64..p256 with soft edges, g48 with 40 colours.
constexpr const char* kPictures =
    "for e in 16 32 48 64 128 256; do "
    "h=$((e/2)); q=$((e/4)); "
    "convert -size ${e}x${e} xc:none +antialias -fill 'rgb(200,30,30)' "
    "-draw \"ellipse $h,$h $((e*3/8)),$q 0,360\" -fill 'rgb(30,30,200)' "
    "-draw \"rectangle $q,$q $h,$h\" -fill 'rgb(230,230,30)' "
    "-draw \"rectangle $h,$h $((e*3/4)),$((e*5/8))\" c$e.png; "
    "convert -size ${e}x${e} xc:none +antialias -fill black "
    "-draw \"ellipse $h,$h $((e*3/8)),$q 0,360\" m$e.png; "
    "convert -size ${e}x${e} xc:none -fill 'rgba(200,30,30,0.8)' "
    "-draw \"ellipse $h,$h $((e*3/8)),$q 0,360\" p$e.png; done; "
    "convert -size 48x48 gradient:red-blue \\( -size 48x48 xc:none -fill white "
    "-draw 'ellipse 24,24 20,15 0,360' \\) -compose CopyOpacity -composite +dither -colors 40 "
    "g48.png";

struct PeerFamily {
    const char* name;
    const char* file;
    const char* command;  // makes `file` from the pictures
    int images;
    int edited;  // the image the pencil changes; -1 where the editor edits none of them
};

void PrintTo(const PeerFamily& c, std::ostream* out) {
    *out << c.name;
}

const PeerFamily kFamilies[] = {
    {"IcotoolIcon", "made.ico",
     "icotool -c -o made.ico -b 1 m16.png -b 4 c32.png -b 8 c48.png -b 32 p64.png -r p256.png", 5,
     2},
    {"IcotoolCursor", "made.cur",
     "icotool -c --cursor -o made.cur -X 3 -Y 4 -b 4 c32.png -X 20 -Y 30 -b 8 c48.png "
     "-X 100 -Y 7 -b 32 p128.png",
     3, 1},
    {"MagickAutoResize", "made.ico",
     "convert g48.png -type PaletteAlpha -define icon:auto-resize=48,256,32,16 made.ico", 4, 0},
    {"MagickPaletteImages", "made.ico",
     "convert p64.png \\( c32.png -type Palette \\) \\( c16.png -colors 16 -type Palette \\) "
     "\\( c256.png -type Palette \\) made.ico",
     4, 1},
    {"Gimp", "made.ico", "cp " KELVO_GIMP_FIXTURES "/gimp-mixed.ico made.ico", 3, 2},
    {"PillowPngsAreRefused", "made.ico",
     "/usr/bin/python3 -c \"from PIL import Image; Image.open('p256.png').save('made.ico', "
     "sizes=[(16, 16), (32, 32), (48, 48), (256, 256)])\"",
     4, -1},
};

// A pixel the pencil changes: a transparent one, else one that is not black.
raster::Point pixelToPaint(const raster::RgbaImage& picture) {
    for (const bool transparentOnly : {true, false})
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const raster::Argb pixel = picture.pixel(x, y);
                if (raster::alphaOf(pixel) == 0 ||
                    (!transparentOnly && raster::colourOfArgb(pixel) != raster::rgb(0, 0, 0)))
                    return {x, y};
            }
    return {0, 0};
}

class PeerFamiliesInTheWindow : public FamilyWindowTest,
                                public ::testing::WithParamInterface<PeerFamily> {
  protected:
    // ImageMagick's picture of each image of the file as it is now.
    std::vector<QImage> peerPictures(const std::string& tag, int images) {
        std::vector<QImage> pictures;
        for (int i = 0; i < images; ++i) {
            const std::string out = tag + std::to_string(i) + ".png";
            runIn(home(),
                  "convert " +
                      shellQuoted(std::string(GetParam().file) + "[" + std::to_string(i) + "]") +
                      " PNG32:" + out);
            pictures.push_back(
                QImage(QString::fromStdString(home(out))).convertToFormat(QImage::Format_ARGB32));
        }
        return pictures;
    }
    // Qt's picture of each image of the file as it is now.
    std::vector<QImage> qtPictures(int images) {
        std::vector<QImage> pictures;
        QImageReader reader(QString::fromStdString(home(GetParam().file)), "ico");
        for (int i = 0; i < images; ++i)
            pictures.push_back(reader.jumpToImage(i) ? reader.read() : QImage());
        return pictures;
    }
    // The one image gdk-pixbuf picks from the file, as its size and a digest of its pixels.
    std::string pixbufPicture() {
        return runIn(home(), std::string(test_support::kPython) +
                                 " -c \"import gi, hashlib; gi.require_version('GdkPixbuf', "
                                 "'2.0'); from gi.repository import GdkPixbuf; p = "
                                 "GdkPixbuf.Pixbuf.new_from_file('" +
                                 GetParam().file +
                                 "'); print(p.get_width(), p.get_height(), "
                                 "hashlib.md5(p.get_pixels()).hexdigest())\"");
    }
    // What icotool lists of each image, its warnings about other programs' headers left out.
    std::string icotoolListing() {
        std::istringstream lines(runIn(home(), "icotool -l " + shellQuoted(GetParam().file)));
        std::string kept;
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("--"))
                kept += line + "\n";
        return kept;
    }
};

TEST_P(PeerFamiliesInTheWindow, OnePixelChangedAndEveryOtherEntryKeptByteForByte) {
    KELVO_REQUIRE_PEER_TOOLS();
    const PeerFamily& c = GetParam();
    start();
    runIn(home(), kPictures);
    runIn(home(), c.command);
    const std::string path = home(c.file);
    const Bytes made = readFile(path);
    ASSERT_FALSE(made.empty()) << c.command;
    const document::IconFamily before = document::readIconFamily(made, path);
    ASSERT_EQ(before.images.size(), std::size_t(c.images));

    if (c.edited < 0) {
        EXPECT_EQ(openDocument(path, {platform::Button::Ok}), nullptr);
        EXPECT_NE(ui.lastQuestion().text.find("It holds " + std::to_string(c.images) + " images"),
                  std::string::npos)
            << ui.lastQuestion().text;
        return;
    }
    const std::vector<QImage> peerBefore = peerPictures("before-", c.images);
    const std::string listingBefore = icotoolListing();
    const std::string pixbufBefore = pixbufPicture();
    const std::vector<QImage> qtBefore = qtPictures(c.images);
    ui::TChildForm* doc = openDocument(path);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->document().images.size(), std::size_t(c.images));
    ASSERT_EQ(strip(doc)->cellCount(), std::size_t(c.images));
    for (std::size_t i = 0; i < before.images.size(); ++i)
        EXPECT_EQ(strip(doc)->cell(i)->image().size(),
                  QSize(before.images[i].entry.width, before.images[i].entry.height))
            << i;

    const auto edited = std::size_t(c.edited);
    clickCell(doc, edited);
    ASSERT_EQ(doc->document().currentImage, edited);
    expectShowsCurrentImage(doc);
    const raster::Point at = pixelToPaint(before.images[edited].picture->rgba);
    paint(doc, at.x, at.y);
    ASSERT_TRUE(doc->session().modified());
    run(ui::CommandId::Save);
    EXPECT_FALSE(doc->session().modified());

    const document::IconFamily after = document::readIconFamily(readFile(path), path);
    ASSERT_EQ(after.images.size(), before.images.size());
    const std::vector<QImage> peerAfter = peerPictures("after-", c.images);
    const std::vector<QImage> qtAfter = qtPictures(c.images);
    for (std::size_t i = 0; i < before.images.size(); ++i) {
        SCOPED_TRACE("image " + std::to_string(i + 1));
        const document::IconEntry& was = before.images[i].entry;
        const document::IconEntry& now = after.images[i].entry;
        EXPECT_EQ(now.hotSpotX, was.hotSpotX);
        EXPECT_EQ(now.hotSpotY, was.hotSpotY);
        ASSERT_FALSE(peerAfter[i].isNull());
        if (i != edited) {
            EXPECT_EQ(now.bytes, was.bytes);
            EXPECT_EQ(peerAfter[i], peerBefore[i]);
            EXPECT_EQ(qtAfter[i], qtBefore[i]);
            continue;
        }
        EXPECT_NE(now.bytes, was.bytes);
        ASSERT_FALSE(qtAfter[i].isNull());
        EXPECT_NE(qtAfter[i], qtBefore[i]);
        const raster::RgbaImage& ours = after.images[i].picture->rgba;
        const raster::RgbaImage& theirs = before.images[i].picture->rgba;
        for (int y = 0; y < ours.height; ++y)
            for (int x = 0; x < ours.width; ++x) {
                const bool painted = x == at.x && y == at.y;
                EXPECT_EQ(ours.pixel(x, y) != theirs.pixel(x, y), painted) << x << "," << y;
                EXPECT_EQ(peerAfter[i].pixel(x, y) != peerBefore[i].pixel(x, y), painted)
                    << x << "," << y;
            }
    }
    EXPECT_EQ(icotoolListing(), listingBefore);
    // It picks the largest image; where that is the painted one, the pixel changed it.
    const std::string pixbufAfter = pixbufPicture();
    const document::IconEntry& painted = before.images[edited].entry;
    const bool picksPainted = pixbufBefore.starts_with(std::to_string(painted.width) + " " +
                                                       std::to_string(painted.height) + " ");
    EXPECT_EQ(pixbufAfter == pixbufBefore, !picksPainted) << pixbufBefore << pixbufAfter;
    EXPECT_EQ(pixbufAfter.substr(0, pixbufAfter.rfind(' ')),
              pixbufBefore.substr(0, pixbufBefore.rfind(' ')));
}

INSTANTIATE_TEST_SUITE_P(Peers, PeerFamiliesInTheWindow, ::testing::ValuesIn(kFamilies),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kelvo::testing
