/*
 * Checks how a bitmap file becomes the picture of an icon or cursor document, and how that picture
 * is exported again. Reading and importing are separate steps: readImportPicture accepts or
 * refuses the file, then importPicture puts the picture into the document and writes its temporary
 * bitmaps. The tests build files in a temporary directory, some with altered header bytes, and
 * tell apart a format that is refused, a damaged file and a file system error by the exception
 * thrown. A failed write during the import is tested as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "document/bitmap_files.h"
#include "document/bitmap_import.h"
#include "document/document_io.h"
#include "faulty_file_system.h"
#include "platform/file_error.h"
#include "platform/file_system.h"
#include "raster/bmp_codec.h"
#include "temp_home.h"

namespace kelvo::document {
namespace {

using raster::Bitmap;
using test_support::readBytes;
using test_support::TempHome;
using test_support::writeBytes;

// The red level equals the index, so up to 256 entries are distinct and a swapped entry shows.
// Entry 5, for instance, is (5, 250, 2).
std::vector<raster::Colour> ramp(std::size_t count) {
    std::vector<raster::Colour> colours(count);
    for (std::size_t i = 0; i < count; ++i)
        colours[i] = raster::rgb(std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2));
    return colours;
}

// Every pixel a different index, so a lost or shifted pixel shows.
Bitmap pattern(int size, int bits, std::size_t colours) {
    // The index moves on by 1 along a row and by 3 from row to row, and the remainder keeps it
    // within the colour table. With 16 colours, pixel (15, 1) holds 18 % 16 = 2.
    Bitmap b(size, size, bits, ramp(colours));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            b.setIndex(x, y, std::uint8_t(std::size_t(x + 3 * y) % colours));
    return b;
}

// `home` is declared first because `temps` is built from its path, and members are destroyed in
// reverse order, so the directory outlives what uses it.
class BitmapImport : public ::testing::Test {
  protected:
    TempHome home;
    platform::PosixFileSystem files;
    document::TempNamePool temps{home.path()};
    document::Document doc;

    void create(document::Kind kind, int detail) {
        // The name is the same for icons and cursors; later tests check that importing and
        // exporting leave it alone.
        document::createNewDocument(doc, files, temps, kind, detail, home.file("pic.cur"));
    }
    std::string write(const std::string& name, const Bitmap& b) {
        writeBytes(home.file(name), raster::encodeBmp(b));
        return home.file(name);
    }
    void import(const Bitmap& b) {
        // The picture goes through a real file, so encoding, the format check and the import are
        // all exercised.
        importPicture(doc, files, temps.fileForm(), readImportPicture(files, write("in.bmp", b)));
    }
};

struct FormatCase {
    const char* name;
    int size;
    int bits;
    int detail;  // -1: refused
};

// Combines the fixture with a parameter, which lets these cases use its helpers while the plain
// TEST_F tests stay without one.
class ImportFormats : public BitmapImport, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ImportFormats, OnlyTheThreeDocumentFormatsAreAccepted) {
    const FormatCase& c = GetParam();
    // A true-colour bitmap has no colour table, so it is made blank. Lower depths get a full
    // table: 1 << 4 = 16 entries at 4 bits.
    const std::string path =
        write("f.bmp", c.bits == 24 ? Bitmap(c.size, c.size, 24)
                                    : pattern(c.size, c.bits, std::size_t(1) << c.bits));
    if (c.detail < 0) {
        // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
        // FAIL returns from the test if nothing is thrown.
        try {
            readImportPicture(files, path);
            FAIL() << "accepted";
        } catch (const document::DocumentError& e) {
            EXPECT_STREQ(e.what(), kInvalidPictureMessage);
        }
        return;
    }
    EXPECT_EQ(importDetail(readImportPicture(files, path)), c.detail);
}

struct HeaderCase {
    const char* name;
    std::size_t at;
    std::uint32_t value;  // written little-endian over the header of a 32 x 32 true-colour file
};

class ImportHeaders : public BitmapImport, public ::testing::WithParamInterface<HeaderCase> {};

// Depths the bitmap reader does not take at all, and sizes no picture can have, get the same
// answer as any other format.
TEST_P(ImportHeaders, AreAnInvalidPicture) {
    // The file is valid before the change, so the refusal can only come from the four bytes
    // replaced. The lowest byte goes first: 0x80000000 is written as 0, 0, 0, 0x80.
    std::vector<std::uint8_t> bytes = raster::encodeBmp(Bitmap(32, 32, 24));
    for (std::size_t i = 0; i < 4; ++i)
        bytes[GetParam().at + i] = std::uint8_t(GetParam().value >> (8 * i));
    writeBytes(home.file("odd.bmp"), bytes);
    try {
        readImportPicture(files, home.file("odd.bmp"));
        FAIL() << "accepted";
    } catch (const document::DocumentError& e) {
        EXPECT_STREQ(e.what(), kInvalidPictureMessage);
    }
}

// What ImageMagick writes at 32 bits: bit fields behind a version 5 header.
TEST_F(BitmapImport, ABitFieldBitmapIsAnInvalidPicture) {
    std::ifstream in(std::string(KELVO_BMP_FILES) + "/im-bitfields-32.bmp", std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // The headers take 14 + 124 bytes, which leaves 4096 for pixels of four bytes each. The check
    // also stops the test when the file could not be opened, before bytes[28] is touched.
    ASSERT_EQ(bytes.size(), 4234u);
    for (const int bits : {32, 16}) {
        // Offset 28 is the low byte of the bit count. Only the declared depth changes; the pixel
        // data stays as it was for 32 bits.
        bytes[28] = std::uint8_t(bits);
        writeBytes(home.file("fields.bmp"), bytes);
        try {
            readImportPicture(files, home.file("fields.bmp"));
            FAIL() << bits << " bits accepted";
        } catch (const document::DocumentError& e) {
            EXPECT_STREQ(e.what(), kInvalidPictureMessage) << bits;
        }
    }
}

// In a BMP file the width is at offset 18, the height at 22 and the bit count at 28. The bit count
// has only two bytes, so writing 32 there also sets the first two bytes of the compression field
// to 0.
INSTANTIATE_TEST_SUITE_P(Table, ImportHeaders,
                         ::testing::Values(HeaderCase{"ThirtyTwoBits", 28, 32},
                                           HeaderCase{"SmallestWidth", 18, 0x80000000u},
                                           HeaderCase{"SmallestHeight", 22, 0x80000000u}),
                         [](const auto& p) { return std::string(p.param.name); });

// The accepted formats are 32 pixels at 4 or 8 bits and 48 pixels at 8 bits, for details 0, 1 and
// 2. Colours16At48 combines a size and a depth that are each accepted, but not together.
INSTANTIATE_TEST_SUITE_P(
    Table, ImportFormats,
    ::testing::Values(FormatCase{"Colours16At32", 32, 4, 0}, FormatCase{"Colours256At32", 32, 8, 1},
                      FormatCase{"Colours256At48", 48, 8, 2}, FormatCase{"TrueColour", 32, 24, -1},
                      FormatCase{"Small", 16, 8, -1}, FormatCase{"Colours16At48", 48, 4, -1},
                      FormatCase{"Monochrome", 32, 1, -1}),
    [](const auto& p) { return std::string(p.param.name); });

// Found by fuzzing: the header check negated the width, which overflows for INT32_MIN.
TEST_F(BitmapImport, AWidthOfInt32MinIsAnInvalidPicture) {
    std::vector<std::uint8_t> bytes = raster::encodeBmp(pattern(32, 4, 16));
    // Bytes 18 to 21 hold the width, lowest byte first, so this makes it 0x80000000. The rest is
    // an acceptable 16-colour file.
    bytes[18] = bytes[19] = bytes[20] = 0;
    bytes[21] = 0x80;
    writeBytes(home.file("min.bmp"), bytes);
    try {
        readImportPicture(files, home.file("min.bmp"));
        FAIL() << "accepted";
    } catch (const document::DocumentError& e) {
        EXPECT_STREQ(e.what(), kInvalidPictureMessage);
    }
}

TEST_F(BitmapImport, RefusesANonSquarePictureAndADamagedFile) {
    // Both 48 and 32 are accepted sizes at 8 bits, so the refusal is due to the shape alone.
    EXPECT_THROW(readImportPicture(files, write("wide.bmp", Bitmap(48, 32, 8))),
                 document::DocumentError);
    std::vector<std::uint8_t> bytes = raster::encodeBmp(pattern(32, 4, 16));
    // The headers and 16 colours take 14 + 40 + 64 = 118 bytes, so a file of 100 bytes ends inside
    // the colour table. That is an error of the BMP reader, not a refused format.
    bytes.resize(100);
    writeBytes(home.file("cut.bmp"), bytes);
    EXPECT_THROW(readImportPicture(files, home.file("cut.bmp")), raster::BmpFormatError);
    EXPECT_THROW(readImportPicture(files, home.file("none.bmp")), platform::FileError);
}

TEST_F(BitmapImport, TheDocumentTakesThePicturesFormatPixelsAndColoursFullyOpaque) {
    // The document starts with a different format from the picture's, so the checks below cannot
    // pass on values left from its creation.
    create(document::Kind::Icon, 2);
    const Bitmap picture = pattern(32, 8, 256);
    import(picture);
    EXPECT_EQ(doc.format.detail, 1);
    EXPECT_EQ(doc.format.viewSize, 320);
    EXPECT_EQ(doc.format.zoom, 10);
    EXPECT_EQ(doc.picToUse.bitmap(), picture);
    // The mask is compared with a new one-bit bitmap, which stands for an image without
    // transparent pixels.
    EXPECT_EQ(doc.picMask.bitmap(), Bitmap(32, 32, 1));
    EXPECT_EQ(document::paletteColours(doc.palette, 8), ramp(256));

    // The temporary bitmaps are what a reopened document would load.
    EXPECT_EQ(document::loadBitmapFile(files, doc.temp.body), picture);
    EXPECT_EQ(document::loadBitmapFile(files, doc.temp.mask), Bitmap(32, 32, 1));
    // The palette is stored as a picture too, and its colour table must carry the imported colours
    // in order.
    const Bitmap grid = document::loadBitmapFile(files, doc.temp.palette);
    EXPECT_EQ(grid.width(), 192);
    EXPECT_EQ(grid.height(), 192);
    EXPECT_EQ(grid.palette(), ramp(256));
}

TEST_F(BitmapImport, SixteenColoursIntoA256ColourDocumentMakeA16ColourOne) {
    create(document::Kind::Icon, 1);
    import(pattern(32, 4, 16));
    EXPECT_EQ(doc.format.detail, 0);
    EXPECT_EQ(doc.format.bitCount, 4);
    EXPECT_EQ(document::paletteColours(doc.palette, 4), ramp(16));
    // 118 bytes are the headers with 16 colours, and 512 are 32 rows of 16 bytes, at two pixels a
    // byte. The size proves that the file was written at 4 bits.
    EXPECT_EQ(readBytes(doc.temp.body).size(), 118u + 512u);
    const Bitmap grid = document::loadBitmapFile(files, doc.temp.palette);
    EXPECT_EQ(grid.height(), 48);
    EXPECT_EQ(grid.bitCount(), 4);
}

TEST_F(BitmapImport, AShortColourTableIsPaddedWithBlack) {
    create(document::Kind::Icon, 0);
    import(pattern(32, 4, 5));
    // Five colours are given and a 4-bit document needs 16, so entries 5 to 15 must be black, both
    // in the document's palette and in the bitmap's own table.
    std::vector<raster::Colour> padded = ramp(5);
    padded.resize(16, raster::kBlack);
    EXPECT_EQ(document::paletteColours(doc.palette, 4), padded);
    EXPECT_EQ(doc.picToUse.bitmap().palette(), padded);
}

TEST_F(BitmapImport, KindNameAndHotSpotStayAlsoOutsideTheSmallerImage) {
    create(document::Kind::Cursor, 2);
    // The hot spot lies inside the 48-pixel image but outside the 32-pixel one that replaces it;
    // the import must not move it.
    doc.hotSpotX = 40;
    doc.hotSpotY = 47;
    // Kept from before the import, to show that the temporary files are written again under the
    // same names.
    const document::TempNames names = doc.temp;
    import(pattern(32, 8, 256));
    EXPECT_EQ(doc.format.kind, document::Kind::Cursor);
    EXPECT_EQ(doc.fileName, home.file("pic.cur"));
    EXPECT_EQ(doc.temp, names);
    EXPECT_EQ(doc.hotSpotX, 40);
    EXPECT_EQ(doc.hotSpotY, 47);
}

TEST_F(BitmapImport, ExportWritesTheColourBitmapUnderTheNameAsGiven) {
    create(document::Kind::Icon, 0);
    import(pattern(32, 4, 16));
    // The name has no extension, so the file is found below only if none was added.
    exportPicture(doc, files, home.file("out"));
    const Bitmap written = document::loadBitmapFile(files, home.file("out"));
    EXPECT_EQ(written.bitCount(), 4);
    EXPECT_EQ(written.palette(), ramp(16));
    EXPECT_EQ(written, doc.picToUse.bitmap());
    // An export does not rename the document.
    EXPECT_EQ(doc.fileName, home.file("pic.cur"));
}

TEST_F(BitmapImport, AFailedWriteIsReportedWithTheNewFormatKept) {
    create(document::Kind::Icon, 2);
    // Read through the working file system, so the failure can only arise in the import itself.
    const Bitmap picture = readImportPicture(files, write("in.bmp", pattern(32, 4, 16)));
    platform::FaultyFileSystem faulty(files);
    faulty.failWritesTo(".saving", platform::kDiskFull);
    EXPECT_THROW(importPicture(doc, faulty, temps.fileForm(), picture), platform::FileError);
    // The document takes the new format and picture before the files are written, and the
    // exception does not undo that. A caller that catches it has to expect the changed document.
    EXPECT_EQ(doc.format.detail, 0);
    EXPECT_EQ(doc.picToUse.bitmap(), picture);
}

}  // namespace
}  // namespace kelvo::document
