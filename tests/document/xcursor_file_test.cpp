/*
 * Checks the X cursor reader and writer against libXcursor in both directions: the library loads
 * what the editor writes, and the editor decodes what the library writes. Damaged files are made
 * by cutting or patching a file from the library, and the exact wording of each refusal is
 * compared. The remaining tests cover writes that are refused or fail, and the image picked for a
 * wanted size. Each test has a temporary home of its own from the fixture, so the same file names
 * can be used again.
 */
#include <gtest/gtest.h>
// Xlib's macros (None, Bool) would break GoogleTest's headers if they came first.
#include <X11/Xcursor/Xcursor.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "document/cursor_scale.h"
#include "document/document_io.h"
#include "document/xcursor_file.h"
#include "faulty_file_system.h"
#include "platform/file_error.h"
#include "temp_home.h"
#include "xcursor_test_support.h"

namespace kelvo::document {
namespace {

using test_support::patternedImage;
using test_support::premultipliedArgb;
using Bytes = std::vector<std::uint8_t>;

// Destroying the set frees its images as well, so a pointer or reference into it is good only
// while its LoadedImages lives.
struct ImagesFree {
    void operator()(XcursorImages* images) const { XcursorImagesDestroy(images); }
};
using LoadedImages = std::unique_ptr<XcursorImages, ImagesFree>;

// An X cursor file as libXcursor itself writes it: an image per (size, frame), in order.
Bytes libXcursorFile(const std::string& path, const std::vector<std::pair<int, int>>& frames) {
    XcursorImages* images = XcursorImagesCreate(int(frames.size()));
    for (const auto& [size, shade] : frames) {
        XcursorImage* image = XcursorImageCreate(size, size);
        // A quarter across and half way down, so that x and y differ and a swap would show: size
        // 48 gives (12, 24).
        image->xhot = XcursorDim(size / 4);
        image->yhot = XcursorDim(size / 2);
        image->delay = 50;
        // The word is already premultiplied: alpha 0x80 with the shade as green, so shade 2 is
        // stored as 0x80000200. A shade must stay at or below 0x80, as a premultiplied channel
        // cannot exceed its alpha.
        for (int i = 0; i < size * size; ++i)
            image->pixels[i] = 0x80000000u | XcursorPixel(shade) << 8;
        // Creating the set only reserves room and leaves nimage at 0, so each image is counted in
        // here. The set owns the image from now on.
        images->images[images->nimage++] = image;
    }
    // An ASSERT would not compile here, as it returns without a value from a function that must
    // return one.
    EXPECT_TRUE(XcursorFilenameSaveImages(path.c_str(), images));
    XcursorImagesDestroy(images);
    return test_support::readBytes(path);
}

// Gives the text of the refusal, or "read" when the bytes are accepted, so a refusal that fails to
// come shows up as a mismatch. Any other kind of exception passes through and fails the test.
std::string refusalOf(const Bytes& bytes) {
    try {
        decodeXcursor(bytes, "/themes/arrow");
    } catch (const UnsupportedFileError& e) {
        return e.what();
    }
    return "read";
}

// Overwrites four bytes that must already exist, lowest first: 30000 (0x7530) becomes 30 75 00 00.
// It never lengthens the vector.
void putLe32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = std::uint8_t(value >> (8 * i));
}

class XcursorFileTest : public ::testing::Test {
  protected:
    test_support::TempHome home_;
    platform::PosixFileSystem files_;
};

TEST_F(XcursorFileTest, LibXcursorReadsEveryImageWithItsSizeHotSpotAndPremultipliedPixels) {
    // Given out of size order on purpose, so that the writer has to sort them.
    const std::vector<CursorImage> images{patternedImage(48, 7, 9), patternedImage(32, 4, 6),
                                          patternedImage(64, 10, 12)};
    const std::string path = home_.file("arrow");
    writeXcursorFile(files_, path, images);

    const LoadedImages loaded(XcursorFilenameLoadAllImages(path.c_str()));
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->nimage, 3);
    // The smallest size comes first, as libXcursor breaks ties between sizes by file order.
    for (int i = 0; i < 3; ++i) {
        // Maps the file's order 32, 48, 64 back to places 1, 0 and 2 of the list above.
        const CursorImage& expected = images[std::size_t(i == 0 ? 1 : i == 1 ? 0 : 2)];
        const XcursorImage& got = *loaded->images[i];
        SCOPED_TRACE(expected.width());
        EXPECT_EQ(int(got.size), expected.width());
        EXPECT_EQ(int(got.width), expected.width());
        EXPECT_EQ(int(got.height), expected.height());
        EXPECT_EQ(int(got.xhot), expected.hotSpotX);
        EXPECT_EQ(int(got.yhot), expected.hotSpotY);
        for (int p = 0; p < expected.width() * expected.height(); ++p)
            ASSERT_EQ(got.pixels[p], premultipliedArgb(expected.picture.pixels[std::size_t(p)]))
                << "pixel " << p;
    }
}

TEST_F(XcursorFileTest, PixelsArePremultipliedOnTheWayOutAndStraightenedOnTheWayIn) {
    struct Case {
        raster::Argb straight;
        std::uint32_t premultiplied;
    };
    // In the second case alpha is 128, so red 200 becomes (200 * 128 + 127) / 255 = 100, which is
    // 0x64. In the third, alpha 1 leaves a full channel just 1.
    const Case cases[] = {{0xFFFF8000, 0xFFFF8000},
                          {0x80C86432, 0x80643219},
                          {0x01FFFFFF, 0x01010101},
                          {0x00000000, 0x00000000}};
    for (const Case& c : cases) {
        CursorImage image{raster::RgbaImage(1, 1, c.straight), 0, 0};
        const std::string path = home_.file("one");
        writeXcursorFile(files_, path, {&image, 1});
        const LoadedImages loaded(XcursorFilenameLoadAllImages(path.c_str()));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->images[0]->pixels[0], c.premultiplied);
        const raster::Argb back = readXcursorFile(files_, path).images[0].picture.pixels[0];
        // Opaque and clear pixels come back exactly; others as near as 8 bits allow.
        const int alpha = raster::alphaOf(c.straight);
        // The less alpha there is, the more is lost in premultiplying. Alpha 128 allows a
        // difference of 255 / 128 + 1 = 2, and alpha 1 allows 256, which is no limit at all.
        for (int shift = 0; shift < 32; shift += 8)
            EXPECT_NEAR(int(back >> shift & 0xFF), int(c.straight >> shift & 0xFF),
                        alpha == 255 || alpha == 0 ? 0 : 255 / alpha + 1);
    }
}

TEST_F(XcursorFileTest, ReadsEverySizeAndTheFirstFrameOfAnAnimation) {
    // The extension is misleading on purpose: the content decides what the file is, not its name.
    const std::string path = home_.file("anything.png");
    const Bytes still = libXcursorFile(path, {{24, 1}, {48, 2}});
    const XcursorContents plain = decodeXcursor(still, path);
    EXPECT_FALSE(plain.animated);
    ASSERT_EQ(plain.images.size(), 2u);
    EXPECT_EQ(plain.images[1].width(), 48);
    EXPECT_EQ(plain.images[1].hotSpotX, 12);
    EXPECT_EQ(plain.images[1].hotSpotY, 24);
    // 0x80 alpha over 0x02 green, straightened.
    EXPECT_EQ(plain.images[1].picture.pixels[0], 0x80000400u);

    // A size that comes again is a further frame, so these five images make two sizes. The file
    // replaces the one above under the same path.
    const Bytes moving = libXcursorFile(path, {{32, 1}, {32, 2}, {32, 3}, {64, 4}, {64, 5}});
    const XcursorContents animation = readXcursorFile(files_, path);
    EXPECT_TRUE(animation.animated);
    ASSERT_EQ(animation.images.size(), 2u);
    EXPECT_EQ(animation.images[0].width(), 32);
    // Straightening shade 1 gives 1 * 255 / 128, rounded to 2, and shade 4 gives 8 below. The
    // later frames would give 4, 6 and 10, so the greens prove that the first frame of each size
    // was kept.
    EXPECT_EQ(raster::greenOf(raster::colourOfArgb(animation.images[0].picture.pixels[0])), 2);
    EXPECT_EQ(animation.images[1].width(), 64);
    EXPECT_EQ(raster::greenOf(raster::colourOfArgb(animation.images[1].picture.pixels[0])), 8);
    EXPECT_TRUE(isXcursor(moving));
    EXPECT_FALSE(isXcursor(Bytes{'X', 'c', 'u'}));
    // These bytes begin a Windows cursor file, which shares the word cursor but not the format.
    EXPECT_FALSE(isXcursor(Bytes{0, 0, 2, 0, 1, 0}));
}

TEST_F(XcursorFileTest, RefusesDamagedFilesSayingWhyBeforeAllocatingWhatTheyClaim) {
    const Bytes good = libXcursorFile(home_.file("good"), {{32, 1}, {48, 2}});
    // The file header takes 16 bytes and each table entry 12: kind, size and position. The
    // position of the first image is therefore at 16 + 8, and with two entries it is 16 + 2 * 12 =
    // 40.
    const std::size_t firstImage = test_support::le32(good, 16 + 8);
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
        const char* message;
    };
    // Every cut falls inside the part its message names: 10 is within the 16-byte header, 30
    // within the second table entry (28 to 40), and 20 within an image's header of 36 bytes. In
    // that header the size stands at 8, the width at 16 and the hot spot's x at 24.
    const Case cases[] = {
        {"cut in the header", [](Bytes& b) { b.resize(10); },
         "arrow is damaged: the file ends inside its header."},
        {"cut in the table", [](Bytes& b) { b.resize(30); },
         "arrow is damaged: the file ends inside its table of contents."},
        {"cut in an image header", [&](Bytes& b) { b.resize(firstImage + 20); },
         "arrow is damaged: the file ends inside an image's header."},
        {"cut in the pixels", [](Bytes& b) { b.resize(b.size() - 1); },
         "arrow is damaged: the file ends inside an image's pixels."},
        {"no images", [](Bytes& b) { putLe32(b, 12, 0); },
         "arrow is an X cursor file without images."},
        {"a huge image", [&](Bytes& b) { putLe32(b, firstImage + 16, 30000); },
         "arrow is damaged: it claims an image of 30000x32 pixels; an X cursor image may be "
         "1024 pixels a side at most."},
        {"a table of a million entries", [](Bytes& b) { putLe32(b, 12, 1000000); },
         "arrow is damaged: the file ends inside its table of contents."},
        {"entries sharing their pixels",
         [&](Bytes& b) {
             // The second entry names the first image too, and so would every further one.
             putLe32(b, 16 + 12 + 4, 32);
             putLe32(b, 16 + 12 + 8, std::uint32_t(firstImage));
             // Keeps one 32x32 image, 4096 bytes of pixels, and 100 bytes more. Each entry fits
             // the file when looked at alone; only the sum of both, 8192 bytes, is too much.
             b.resize(firstImage + 36 + 32 * 32 * 4 + 100);
         },
         "arrow is damaged: its table of contents names more pixels than the file holds."},
        {"a hot spot outside", [&](Bytes& b) { putLe32(b, firstImage + 24, 33); },
         "arrow is damaged: an image's hot spot lies outside it."},
        {"a chunk of another kind", [&](Bytes& b) { putLe32(b, firstImage + 4, 0xfffe0001); },
         "arrow is damaged: an image's header is not one of an X cursor image."},
        {"a size the table does not give", [&](Bytes& b) { putLe32(b, firstImage + 8, 31); },
         "arrow is damaged: libXcursor cannot read it."},
        {"no signature", [](Bytes& b) { b[0] = 'x'; }, "arrow is not an X cursor file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages a fresh copy, so that no damage carries over to the next.
        Bytes bytes = good;
        c.damage(bytes);
        EXPECT_EQ(refusalOf(bytes), c.message);
    }
}

TEST_F(XcursorFileTest, RefusesAFileLargerThanAnyCursorWithoutReadingIt) {
    const std::string path = home_.file("big");
    test_support::writeBytes(path, libXcursorFile(path, {{32, 1}}));
    // Lengthening fills the file with zeros after a valid cursor, so its size, one byte over the
    // limit, is the only ground for refusing it.
    ASSERT_EQ(::truncate(path.c_str(), off_t(kLargestXcursorFile + 1)), 0);
    platform::FaultyFileSystem files(files_);
    // Reading is set to fail, so the message about the size can come only from a check made before
    // the first read.
    files.failOn(platform::FaultyFileSystem::Operation::Read, "big", "read");
    try {
        readXcursorFile(files, path);
        FAIL() << "read";
    } catch (const UnsupportedFileError& e) {
        EXPECT_STREQ(e.what(), "big is larger than any X cursor (64 MB at most).");
    }
}

TEST_F(XcursorFileTest, WritingRefusesWhatNoXCursorHoldsAndAFailureKeepsTheOldFile) {
    const std::string path = home_.file("arrow");
    writeXcursorFile(files_, path, std::vector{patternedImage(32, 1, 1)});
    const Bytes before = test_support::readBytes(path);
    CursorImage short_{raster::RgbaImage(2, 2), 0, 0};
    // The image still claims 2x2 pixels but now holds three.
    short_.picture.pixels.pop_back();
    const std::vector<std::pair<CursorImage, std::string>> bad{
        {patternedImage(32, 32, 0), "A cursor's hot spot lies outside its image."},
        {CursorImage{}, "An X cursor image must be 1 to 1024 pixels a side."},
        {short_, "A cursor image holds fewer or more pixels than its size."},
    };
    for (const auto& [image, message] : bad) {
        try {
            writeXcursorFile(files_, path, {&image, 1});
            ADD_FAILURE() << message;
        } catch (const DocumentError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
    // An empty list is refused as well, since a cursor file needs at least one image.
    EXPECT_THROW(encodeXcursor({}), DocumentError);
    platform::FaultyFileSystem faulty(files_);
    faulty.failOn(platform::FaultyFileSystem::Operation::Flush, ".saving", platform::kDiskFull);
    EXPECT_THROW(writeXcursorFile(faulty, path, std::vector{patternedImage(48, 1, 1)}),
                 platform::FileError);
    // The bytes were taken before the refused writes and the failed one, so this covers them all.
    EXPECT_EQ(test_support::readBytes(path), before);
}

// libXcursor's choice for each size a desktop may ask for is the one the editor predicts.
TEST_F(XcursorFileTest, TheImageChosenForEachSizeIsTheOneLibXcursorLoads) {
    // The sizes are mixed up because xcursorChoice answers with a place in the list it is given,
    // not in the sorted file.
    const std::vector<CursorImage> images{patternedImage(64, 0, 0), patternedImage(24, 0, 0),
                                          patternedImage(32, 0, 0), patternedImage(48, 0, 0),
                                          patternedImage(96, 0, 0)};
    const std::string path = home_.file("sizes");
    writeXcursorFile(files_, path, images);
    // The range runs from below the smallest size to above the largest, and takes in the sizes
    // half way between two images: 28, 40, 56 and 80.
    for (int size = 1; size <= 200; ++size) {
        const LoadedImages loaded(XcursorFilenameLoadImages(path.c_str(), size));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(images[xcursorChoice(images, size)].width(), int(loaded->images[0]->size))
            << "size " << size;
    }
    // Scale 1.0 stands for a size of 32, so 1.5 asks for 48 and 2.0 for 64.
    EXPECT_EQ(imageAtScale(images, 1.0).width(), 32);
    EXPECT_EQ(imageAtScale(images, 1.25).width(), 32);  // 40 lies as near 32 as 48: the smaller
    EXPECT_EQ(desktopCursorSize(1.25), 40);
    EXPECT_EQ(imageAtScale(images, 1.5).width(), 48);
    EXPECT_EQ(imageAtScale(images, 2.0).width(), 64);
    // With nothing larger to choose, a wish for 64 gets the 32 pixel image as it is, not an
    // enlarged one.
    const std::vector<CursorImage> small{patternedImage(32, 0, 0)};
    EXPECT_EQ(imageAtScale(small, 2.0).width(), 32);
}

}  // namespace
}  // namespace kelvo::document
