/*
 * Follows a picture from pixels to icon or cursor bytes: a PictureSet names sizes and depths,
 * makeImages fits the picture into a square for each, and madeFileBytes packs the results, which
 * readIconFamily then reads back. The pixel and hot spot tests share one synthetic picture, so
 * that expected values can be worked out by hand. Default palettes have to be read from a start-up
 * folder before images are made, which is why those tests first create a TempHome. Reading a
 * picture file is tested separately, with a stub decoder, for the messages it gives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/document_io.h"
#include "document/icon_family.h"
#include "document/made_file.h"
#include "document/picture_file.h"
#include "document/picture_making.h"
#include "temp_home.h"

namespace kelvo::document {
namespace {

using raster::Argb;
using test_support::TempHome;

// The vectors are compared in order, so the order of a preset is part of what is tested; a later
// test also relies on the 256 pixel image standing at index 4.
TEST(PictureSets, ThePresetsHoldTheUsualSizesAndDepths) {
    const PictureSet icon = presetSet(Preset::WindowsApplicationIcon);
    EXPECT_EQ(icon.kind, Kind::Icon);
    EXPECT_EQ(icon.images, (std::vector<ImageRequest>{{16, 32},
                                                      {24, 32},
                                                      {32, 32},
                                                      {48, 32},
                                                      {256, 32},
                                                      {16, 8},
                                                      {32, 8},
                                                      {48, 8},
                                                      {16, 4},
                                                      {32, 4},
                                                      {48, 4}}));
    EXPECT_EQ(presetSet(Preset::Favicon).images, imagesOf({16, 32, 48}, {32}));
    EXPECT_EQ(presetSet(Preset::Cursor).kind, Kind::Cursor);
    EXPECT_EQ(presetSet(Preset::Cursor).images, imagesOf({32, 48, 64, 96, 128}, {32}));
    EXPECT_STREQ(presetName(Preset::WindowsApplicationIcon), "Windows application icon");
    for (const Preset p : {Preset::WindowsApplicationIcon, Preset::Favicon, Preset::Cursor})
        EXPECT_FALSE(pictureSetFault(presetSet(p))) << presetName(p);
}

// Sizes 0 and 257 sit just outside both ends of the range. The repeated 16x16 image has another
// one between its two requests, so a check of neighbours alone would miss it. The same size at
// another depth is no repeat, as the Windows preset shows with 16 at 32, 8 and 4 bits.
TEST(PictureSets, SetsThatCannotBeMadeSayWhy) {
    const struct {
        PictureSet set;
        const char* fault;
    } cases[] = {
        {{Kind::Icon, {}, {}, {}}, "No image is asked for."},
        {{Kind::Icon, {{0, 32}}, {}, {}}, "The size 0 is not one of 1 to 256."},
        {{Kind::Icon, {{257, 32}}, {}, {}}, "The size 257 is not one of 1 to 256."},
        {{Kind::Icon, {{16, 24}}, {}, {}}, "The depth 24 is not one of 32, 8 and 4."},
        {{Kind::Icon, {{16, 8}, {32, 8}, {16, 8}}, {}, {}},
         "The image 16x16 at 8 bits is asked for twice."},
        {{Kind::Cursor, {{32, 8}}, {}, {}}, "Cursors are made at 32 bits only."},
    };
    // A set without a fault yields "none" here, so a missing complaint shows up as a readable
    // mismatch instead of an access to an empty optional.
    for (const auto& c : cases) EXPECT_EQ(pictureSetFault(c.set).value_or("none"), c.fault);
}

// A 64x32 picture: a red band of rows 7 to 23 at alpha 255 but its top row at alpha 100, and
// transparent white elsewhere.
platform::RasterPicture band() {
    // The background has alpha 0 but a white colour, which lets the tests tell whether colour
    // hidden under full transparency survives the making.
    raster::RgbaImage pixels(64, 32, 0x00FFFFFF);
    for (int y = 7; y < 24; ++y)
        for (int x = 0; x < 64; ++x) pixels.setPixel(x, y, y == 7 ? 0x64FF0000 : 0xFFFF0000);
    return platform::RasterPicture(pixels);
}

TEST(PictureMaking, EachImageIsMadeAtItsSizeAndDepthFromAlpha) {
    const TempHome home;
    platform::PosixFileSystem files;
    const DefaultPalettes palettes = readDefaultPalettes(files, home.path());
    ASSERT_EQ(palettes.sixteen.size(), 16u);
    ASSERT_EQ(palettes.full.size(), 256u);
    const std::vector<MadeImage> made =
        makeImages(band(), presetSet(Preset::WindowsApplicationIcon), palettes);
    // This has to be an ASSERT, because made[4] is indexed further down.
    ASSERT_EQ(made.size(), 11u);
    for (const MadeImage& image : made) {
        const int size = image.request.size;
        const std::string what =
            std::to_string(size) + " at " + std::to_string(image.request.bitCount);
        ASSERT_EQ(image.pixels.width, size) << what;
        EXPECT_EQ(image.storedAsPng, size == 256) << what;
        EXPECT_EQ(image.palette.has_value(), image.request.bitCount != 32) << what;
        // The band fills the middle half of the square's rows.
        EXPECT_EQ(image.pixels.pixel(size / 2, size / 8), 0u) << what;
        // The 64x32 picture is fitted to the square's width and centred. At size 16 it covers rows
        // 4 to 11, so row 2, checked above, lies in the empty margin, while row 8 comes from
        // source rows 16 to 19, inside the opaque part of the band.
        EXPECT_EQ(image.pixels.pixel(size / 2, size / 2), 0xFFFF0000u) << what;
        if (!image.palette)
            continue;
        const raster::PaletteImage& p = *image.palette;
        EXPECT_EQ(p.colour.bitCount(), image.request.bitCount);
        EXPECT_EQ(p.colour.palette(),
                  image.request.bitCount == 8 ? palettes.full : palettes.sixteen);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Classic icon drawing ANDs the mask onto the screen and then XORs the colour
                // bitmap in. A transparent pixel therefore needs white in the mask, which keeps
                // the background, and black in the colour, which leaves it unchanged; any other
                // colour there would tint the background.
                const bool masked = raster::alphaOf(image.pixels.pixel(x, y)) == 0;
                ASSERT_EQ(p.mask.pixel(x, y) == raster::kWhite, masked) << what;
                if (masked) {
                    ASSERT_EQ(p.colour.pixel(x, y), raster::kBlack) << what;
                }
            }
    }
    // At 256 the band's faint top row is a row of its own, kept at its alpha.
    const MadeImage& large = made[4];
    // Scaling 64 to 256 is a factor of 4, which makes the picture 128 rows high and leaves a
    // margin of 64 rows above it. Source row 7 therefore starts at row 64 + 28, and the row before
    // it still belongs to transparent source row 6.
    EXPECT_EQ(large.pixels.pixel(0, 64 + 28), 0x64FF0000u);
    EXPECT_EQ(large.pixels.pixel(0, 64 + 27), 0u) << "transparent white is stored as 0";
}

TEST(PictureMaking, ACursorsHotSpotIsScaledToEachSize) {
    const TempHome home;
    platform::PosixFileSystem files;
    PictureSet set = presetSet(Preset::Cursor);
    // The spot is given in source pixels and moves with the centring. The source square has a
    // margin of 16 rows above the picture, so at size 32, a scale of one half, x is 32 / 2 = 16
    // and y is (20 + 16) / 2 = 18.
    set.hotSpot = {32, 20};
    const std::vector<MadeImage> made =
        makeImages(band(), set, readDefaultPalettes(files, home.path()));
    std::vector<raster::Point> spots;
    for (const MadeImage& image : made) spots.push_back(image.hotSpot);
    EXPECT_EQ(spots,
              (std::vector<raster::Point>{{16, 18}, {24, 27}, {32, 36}, {48, 54}, {64, 72}}));
    EXPECT_FALSE(hotSpotFault(band(), set));
    // Column 63 is the last one inside, but rows end at 31, so y alone puts this spot just
    // outside.
    set.hotSpot = {63, 32};
    EXPECT_EQ(hotSpotFault(band(), set).value_or("none"),
              "The hot spot (63, 32) lies outside the picture, which is 64x32 pixels.");
    // makeImages checks the set itself and throws, so a caller that skipped pictureSetFault still
    // gets no cursor at 4 bits.
    EXPECT_THROW(makeImages(band(), {Kind::Cursor, {{32, 4}}, {}, {}},
                            readDefaultPalettes(files, home.path())),
                 std::invalid_argument);
}

// Floyd-Steinberg dithering passes rounding errors on from pixel to pixel, so equal results also
// show that no error is carried from one image of the set into the next.
TEST(PictureMaking, OneImageMadeForAPreviewIsTheImageOfTheSet) {
    const TempHome home;
    platform::PosixFileSystem files;
    const DefaultPalettes palettes = readDefaultPalettes(files, home.path());
    PictureSet set = presetSet(Preset::WindowsApplicationIcon);
    set.dithering = raster::Dithering::FloydSteinberg;
    const std::vector<MadeImage> made = makeImages(band(), set, palettes);
    for (std::size_t i = 0; i < made.size(); ++i) {
        const MadeImage one = makeImage(band(), set.images[i], set, palettes);
        EXPECT_EQ(one.pixels, made[i].pixels) << i;
        EXPECT_EQ(one.hotSpot, made[i].hotSpot) << i;
    }
}

// What the reader of families finds in the file of made images is what was made.
TEST(MadeFiles, HoldEveryImageAsMadeWithItsStorageAndHotSpot) {
    const TempHome home;
    platform::PosixFileSystem files;
    const DefaultPalettes palettes = readDefaultPalettes(files, home.path());
    PictureSet cursor = presetSet(Preset::Cursor);
    cursor.hotSpot = {32, 20};
    for (const PictureSet& set : {presetSet(Preset::WindowsApplicationIcon), cursor}) {
        const std::vector<MadeImage> made = makeImages(band(), set, palettes);
        // The bytes go straight from writer to reader without touching the disk; "made" merely
        // takes the place of a file name.
        const IconFamily family = readIconFamily(madeFileBytes(made, set.kind), "made");
        EXPECT_EQ(family.type, set.kind == Kind::Cursor ? 2 : 1);
        ASSERT_EQ(family.images.size(), made.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            const IconEntry& entry = family.images[i].entry;
            // A directory entry has one byte for the width and stores 256 as 0, so the reader has
            // to turn that back into 256 for the large icon image.
            EXPECT_EQ(entry.width, made[i].request.size) << i;
            // In a cursor's directory entry the hot spot takes the place of the planes and bit
            // count fields. The depth of a cursor image therefore has to come from the image data,
            // and an icon's fields must not be reported as a hot spot.
            EXPECT_EQ(entry.bitCount, made[i].request.bitCount) << i;
            EXPECT_EQ(entry.storage == EntryStorage::Png, made[i].storedAsPng) << i;
            EXPECT_EQ((raster::Point{entry.hotSpotX, entry.hotSpotY}), made[i].hotSpot) << i;
            ASSERT_TRUE(family.images[i].picture) << i;
            EXPECT_EQ(family.images[i].picture->rgba, made[i].pixels) << i;
        }
    }
}

// Missing palettes are an error and not an empty result. Removing the file is harmless to other
// tests, since TempHome holds copies.
TEST(PictureMaking, WithoutTheDefaultPalettesNothingIsMade) {
    const TempHome home;
    std::filesystem::remove(home.file("defpal.dat"));
    platform::PosixFileSystem files;
    EXPECT_THROW(readDefaultPalettes(files, home.path()), DocumentError);
}

// Accepts any three bytes as a 1x1 picture and refuses all else with a fixed message, so a test
// can tell a decoder's refusal from an error raised before decoding.
class RefusingDecoder final : public platform::PictureDecoder {
  public:
    std::unique_ptr<platform::Picture> decode(std::vector<std::uint8_t> bytes) override {
        if (bytes.size() != 3)
            throw platform::PictureError("Not three bytes.");
        return std::make_unique<platform::RasterPicture>(raster::RgbaImage(1, 1));
    }
    std::vector<std::string> formats() override { return {}; }
};

TEST(PictureFiles, AFileThatCannotBeReadIsNamedWithTheReason) {
    const TempHome home;
    test_support::writeBytes(home.file("three"), {1, 2, 3});
    test_support::writeBytes(home.file("four"), {1, 2, 3, 4});
    // Growing the file to one byte over the limit keeps the test from building that much data in
    // memory. The expected message is the one about size and not "Not three bytes.", so the limit
    // is applied before the decoder is asked.
    std::filesystem::resize_file(home.file("four"), kLargestPictureFileBytes + 1);
    platform::PosixFileSystem files;
    RefusingDecoder decoder;
    EXPECT_EQ(readPicture(files, decoder, home.file("three"))->width(), 1);
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {home.file("none"), "File not found"},
        {home.path(), "File access denied"},
        {home.file("four"), "It is larger than the 160 MB a picture file may have."},
        {home.file("defpal.dat"), "Not three bytes."},
    };
    for (const auto& c : cases) {
        try {
            readPicture(files, decoder, c.path);
            // Reached only when readPicture returns normally, which would otherwise let the case
            // pass unnoticed.
            ADD_FAILURE() << c.path;
        } catch (const platform::PictureError& e) {
            EXPECT_EQ(e.what(), "Cannot read the picture \"" + c.path + "\": " + c.message);
        }
    }
}

}  // namespace
}  // namespace kelvo::document
