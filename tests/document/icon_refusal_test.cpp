/*
 * Checks the exact sentences given when an icon or cursor file is refused. Most tests write bytes
 * into a scratch folder and hand them to both the opening code and the checker, which must agree
 * word for word. The inputs are intact pictures of unsupported sizes or depths, other file
 * formats, single damaged header fields, a folder, a missing path and an oversized file. The last
 * test needs no file: it passes bitmaps straight to the image check.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "document/icon_check.h"
#include "document/icon_file_bytes.h"
#include "document/theme_sources.h"
#include "family_samples.h"
#include "icon_test_support.h"
#include "raster/png_codec.h"

namespace kelvo::document {
namespace {

using namespace test_support;

// Starts with a space because the tests put the file name directly before it. The sentence about
// the content follows after another space.
const std::string kFormats =
    " is not a 32x32 16-colour, 32x32 256-colour or 48x48 256-colour icon or cursor.";

// What the window's box and the check say of a file the editor refuses.
class RefusalTest : public IconHomeTest {
  protected:
    // Returns the text of the refusal after checking that checkIconFile reports the same one for
    // the same file. Only DocumentError is caught, so an exception of another type fails the test.
    std::string shownAtOpen(const std::string& name, const Bytes& bytes) {
        writeBytes(home.file(name), bytes);
        Document doc;
        try {
            openDocument(doc, files, temps, home.file(name));
        } catch (const DocumentError& e) {
            const std::string shown = shownText(e);
            EXPECT_EQ(checkIconFile(files, home.file(name)).error, shown);
            return shown;
        }
        // Matches no expected sentence, so a file that opens by mistake fails the caller's
        // comparison.
        return "opened";
    }
};

struct HoldsCase {
    const char* name;
    const char* file;
    // A function rather than ready bytes, so each image is built when its test runs and not while
    // the static table is initialised.
    std::function<Bytes()> bytes;
    const char* holds;
};

void PrintTo(const HoldsCase& c, std::ostream* out) {
    *out << c.name;
}

const HoldsCase kHolds[] = {
    {"OneBitCursor", "x.cur",
     [] { return familyFile(Kind::Cursor, {editedImage(EntryStorage::Bitmap, 1, 32, 32, 5, 5)}); },
     "It holds a 32x32 2-colour image."},
    {"EightPixels", "x.ico",
     [] { return familyFile(Kind::Icon, {editedImage(EntryStorage::Bitmap, 4, 8, 8)}); },
     "It holds an 8x8 16-colour image."},
    {"TodaysIcon", "x.ico",
     [] {
         // Images alike in depth and storage share one phrase: the three 32-bit bitmaps are listed
         // together, and the PNG follows after a semicolon.
         return familyFile(Kind::Icon, {editedImage(EntryStorage::Bitmap, 32, 16, 16),
                                        editedImage(EntryStorage::Bitmap, 32, 32, 32),
                                        editedImage(EntryStorage::Bitmap, 32, 48, 48),
                                        editedImage(EntryStorage::Png, 32, 256, 256)});
     },
     "It holds 4 images: 16x16, 32x32 and 48x48 32-bit; 256x256 32-bit PNG."},
    {"APngNamedIco", "x.ico", [] { return raster::encodePngRgba(rgbaPattern(4, 4)); },
     "It is a PNG picture, not an icon or cursor file."},
    {"ABitmapNamedIco", "x.ico", [] { return Bytes{'B', 'M', 0, 0, 0, 0, 0, 0}; },
     "It is a Windows bitmap, not an icon or cursor file."},
};

class RefusalsSay : public RefusalTest, public ::testing::WithParamInterface<HoldsCase> {};

TEST_P(RefusalsSay, WhatTheFileHolds) {
    const HoldsCase& c = GetParam();
    EXPECT_EQ(shownAtOpen(c.file, c.bytes()), c.file + kFormats + " " + c.holds);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalsSay, ::testing::ValuesIn(kHolds),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(RefusalTest, DamageOnceTakenForAnotherFormatIsNamed) {
    const Document icon = paintedDocument(Kind::Icon, 0, home.file("base.ico"));
    Document saved = icon;
    saveDocument(saved, files, temps, saved.fileName);
    const Bytes good = readBytes(saved.fileName);

    Bytes compression = good;
    // The directory takes 6 bytes plus 16 for its single entry, so the image's header starts at
    // 22. Its compression field is at offset 16, low byte first: 00 DE reads as 0xDE00, which is
    // 56832.
    compression[22 + 16] = 0x00;
    compression[22 + 17] = 0xDE;
    EXPECT_EQ(shownAtOpen("c.ico", compression),
              "c.ico is damaged: an image's compression field is 56832, which no bitmap uses.");
    Bytes height = good;
    // The height is at offset 8 of the header and counts colour and mask rows together, 64 for a
    // sound 32x32 image. Setting its first and third bytes gives 0x008C0020, which is 9175072.
    height[22 + 8] = 0x20;
    height[22 + 10] = 0x8C;
    EXPECT_EQ(shownAtOpen("h.ico", height),
              "h.ico is damaged: an image's header gives a height of 9175072 (colour and mask "
              "rows), more than any icon or cursor has.");
    const Bytes riff{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'C', 'O', 'N', 'a', 'n', 'i', 'h'};
    EXPECT_EQ(shownAtOpen("busy.ico", riff),
              "busy.ico holds an animated cursor (RIFF data), not an icon or cursor. Animated "
              "cursors are not available in this version.");
}

TEST_F(RefusalTest, TheCheckSaysAFolderIsOne) {
    // The folder carries an icon's extension, so the name alone cannot tell it from a file.
    std::filesystem::create_directory(home.file("icons.ico"));
    EXPECT_EQ(checkIconFile(files, home.file("icons.ico")).error,
              "This is a folder, not a file: it cannot be checked.");
    EXPECT_EQ(checkIconFile(files, home.file("none.ico")).error, "File not found");
}

// A mistaken argument, a disk image named x.cur, is refused before it is read into memory.
TEST_F(RefusalTest, AFileLargerThanAnyIconOrCursorIsRefusedUnread) {
    for (const std::string name : {"disk.ico", "disk.cur"}) {
        SCOPED_TRACE(name);
        const std::string path = home.file(name);
        writeBytes(path, {});
        // Grows the empty file to one byte past the limit, the smallest size that must be refused,
        // without building that content in memory.
        std::filesystem::resize_file(path, kLargestIconFile + 1);
        const std::string refusal = name + " is larger than any icon or cursor (80 MB at most).";
        Document doc;
        try {
            openDocument(doc, files, temps, path);
            ADD_FAILURE() << "opened";
        } catch (const DocumentError& e) {
            EXPECT_EQ(shownText(e), refusal);
        }
        const CheckReport report = checkIconFile(files, path);
        EXPECT_EQ(report.error, refusal);
        EXPECT_EQ(report.failure, CheckFailure::Unsupported);
        try {
            // The theme reader is a third way in and must refuse with the same sentence, here
            // taken directly from the exception.
            readThemeCursor(files, path, CursorRole::Arrow);
            ADD_FAILURE() << "read";
        } catch (const DocumentError& e) {
            EXPECT_EQ(std::string(e.what()), refusal);
        }
    }
}

TEST(ImageCheck, AHotSpotBeyondTheImageLiesOutsideIt) {
    raster::Bitmap colour(32, 32, 4);
    raster::Bitmap mask(32, 32, 1);
    for (const bool drawn : {true, false}) {
        // A black mask makes the whole image opaque and a white one makes it fully transparent.
        // The hot spot must be the first finding either way.
        mask.fill(drawn ? raster::kBlack : raster::kWhite);
        // Column 40 is past the last column, 31, while row 3 is inside, so one coordinate out of
        // range is enough.
        const std::vector<Finding> findings = checkImage({colour, mask, Kind::Cursor, 0, 40, 3});
        ASSERT_FALSE(findings.empty());
        EXPECT_EQ(findings[0].code, FindingCode::HotSpotOutsideShape);
        EXPECT_EQ(findings[0].text, "The hot spot (40, 3) lies outside the image, which is 32x32.");
    }
}

}  // namespace
}  // namespace kelvo::document
