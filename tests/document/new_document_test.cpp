/*
 * Creates documents of each detail level and checks the temporary bitmaps byte by byte, along with
 * the Document built from them. createNewDocument reads the default palette and the templates from
 * the home folder and writes a colour, a mask and a palette-grid bitmap under names taken from the
 * pool. The later tests damage the data files or make file operations fail. They expect the error
 * to reach the caller, doc.loading to stay true and the pool's names to be free again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "document/bitmap_files.h"
#include "document/data_files.h"
#include "document/document_io.h"
#include "document/file_names.h"
#include "faulty_file_system.h"
#include "platform/file_error.h"
#include "temp_home.h"

namespace kelvo::document {
namespace {

using test_support::le16;
using test_support::le32;
using test_support::readBytes;
using test_support::TempHome;
using Bytes = std::vector<std::uint8_t>;

// Catches only the given type; an exception of another type passes through and fails the test. "no
// error" differs from the messages expected here, so a call that does not throw fails the
// comparison.
template <class Error>
std::string errorText(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

// A range past the end gives an empty result, so a file that is too short fails the comparison
// instead of being read out of bounds.
Bytes slice(const Bytes& bytes, std::size_t at, std::size_t length) {
    if (at + length > bytes.size())
        return {};
    return {bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + length)};
}

class NewDocument : public ::testing::Test {
  protected:
    // The document's own folder need not exist: creating a document writes only its temporary
    // files, and those go to the home folder.
    void create(Document& doc, int detail, const std::string& name = "/art/pic.ico",
                Kind kind = Kind::Icon) {
        createNewDocument(doc, files, pool, kind, detail, name);
    }
    // Whether the pool holds no names for `name`, as after a failed creation.
    bool namesFree(const std::string& name) {
        // The pool gives the plain name only while no one holds it, so getting it proves it was
        // free. It is released at once to leave the pool as it was.
        const TempNames names = pool.acquire(name);
        pool.release(names);
        return names.body == home.file("temp body" + fileNamePart(name) + ".bmp");
    }

    TempHome home;
    platform::PosixFileSystem files;
    // Has to stay below home: members are built in the order they are declared, and this one needs
    // the path.
    TempNamePool pool{home.path()};
};

struct DetailCase {
    const char* name;
    int detail;
    Kind kind;
    // Whole file sizes, headers included. For 32x32 in 16 colours these are 54 + 64 + 32 x 16 =
    // 630, then 62 + 32 x 4 = 190 for the mask and 54 + 64 + 48 x 96 = 4726 for the grid.
    std::size_t colourSize, maskSize, gridSize;
    int edge, bits, gridHeight;
};

void PrintTo(const DetailCase& c, std::ostream* out) {
    *out << c.name;
}

struct BmpShape {
    int width, height, bits;
    std::uint32_t pixelOffset, imageSize;
};

void expectBmpHeader(const Bytes& file, BmpShape s) {
    // Ends only this helper when it fails, but keeps the reads below within the file.
    ASSERT_GE(file.size(), 54u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(le32(file, 2), file.size());
    EXPECT_EQ(le32(file, 6), 0u);
    EXPECT_EQ(le32(file, 10), s.pixelOffset);
    EXPECT_EQ(le32(file, 14), 40u);
    EXPECT_EQ(le32(file, 18), std::uint32_t(s.width));
    // A positive height means that the rows are stored from the bottom up.
    EXPECT_EQ(le32(file, 22), std::uint32_t(s.height));
    EXPECT_EQ(le16(file, 26), 1);
    EXPECT_EQ(le16(file, 28), s.bits);
    EXPECT_EQ(le32(file, 30), 0u);
    EXPECT_EQ(le32(file, 34), s.imageSize);
    // Zero colours used means the full table for the bit count, 16 or 256 entries.
    EXPECT_EQ(le32(file, 46), 0u);
    EXPECT_EQ(le32(file, 50), 0u);
}

class NewDocumentDetails : public NewDocument, public ::testing::WithParamInterface<DetailCase> {
  protected:
    // The pool, the file system and doc are all constructed by the time this body runs, and the
    // parameter can already be read here.
    NewDocumentDetails() { create(doc, GetParam().detail, "/art/pic.ico", GetParam().kind); }
    // Four bytes a colour: 16 x 4 or 256 x 4.
    std::size_t tableBytes() const { return GetParam().bits == 4 ? 64 : 1024; }
    // The palette file holds the 16-colour table in its first 64 bytes and the 256-colour table
    // right after it.
    Bytes defaultPalette() const {
        return slice(readBytes(home.file(kDefaultPaletteFile)), GetParam().bits == 4 ? 0 : 64,
                     tableBytes());
    }
    Document doc;
};

TEST_P(NewDocumentDetails, LeavesThreeTemporaryBitmapsOfTheirSizes) {
    const DetailCase& c = GetParam();
    EXPECT_EQ(std::filesystem::file_size(home.file("temp bodypic.ico.bmp")), c.colourSize);
    EXPECT_EQ(std::filesystem::file_size(home.file("temp maskpic.ico.bmp")), c.maskSize);
    EXPECT_EQ(std::filesystem::file_size(home.file("temp paltpic.ico.bmp")), c.gridSize);
    EXPECT_EQ(doc.temp.body, home.file("temp bodypic.ico.bmp"));
}

TEST_P(NewDocumentDetails, TemporaryBitmapsCarryTheirHeadersAndColourTables) {
    const DetailCase& c = GetParam();
    const Bytes colour = readBytes(doc.temp.body);
    const Bytes mask = readBytes(doc.temp.mask);
    const Bytes grid = readBytes(doc.temp.palette);
    const auto offset = std::uint32_t(54 + tableBytes());
    // The mask's pixels start after 54 bytes of headers and two 4-byte colours. For 48x48 that
    // leaves 446 - 62 = 384 bytes: 48 rows of 6 bytes, each padded to 8.
    const auto maskRows = std::uint32_t(c.maskSize - 62);
    expectBmpHeader(colour, {c.edge, c.edge, c.bits, offset, std::uint32_t(c.colourSize) - offset});
    expectBmpHeader(mask, {c.edge, c.edge, 1, 62, maskRows});
    expectBmpHeader(grid, {192, c.gridHeight, c.bits, offset, std::uint32_t(c.gridSize) - offset});
    EXPECT_EQ(slice(colour, 54, tableBytes()), defaultPalette());
    EXPECT_EQ(slice(grid, 54, tableBytes()), defaultPalette());
    // Entry 0 is black and entry 1 is white.
    EXPECT_EQ(slice(mask, 54, 8), (Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}));
}

// A pixel is transparent when its mask is white and its colour is black: the mask keeps the screen
// and the colour adds nothing to it.
TEST_P(NewDocumentDetails, StartsFullyTransparentWithTheDefaultPalette) {
    const DetailCase& c = GetParam();
    EXPECT_FALSE(doc.loading);
    EXPECT_EQ(doc.format.kind, c.kind);
    EXPECT_EQ(doc.format.imageSize, c.edge);
    EXPECT_EQ(doc.fileName, "/art/pic.ico");
    EXPECT_EQ(doc.hotSpotX, 0);
    EXPECT_EQ(doc.hotSpotY, 0);
    // Only the first part of doc.palette is compared, as much as the bit count uses.
    EXPECT_EQ(Bytes(doc.palette.begin(), doc.palette.begin() + std::ptrdiff_t(tableBytes())),
              defaultPalette());

    const raster::Bitmap& colour = doc.picToUse.bitmap();
    const raster::Bitmap& mask = doc.picMask.bitmap();
    // The sizes are asserted before the loops, which read pixels up to the expected edge.
    ASSERT_EQ(colour.width(), c.edge);
    ASSERT_EQ(colour.height(), c.edge);
    EXPECT_EQ(colour.bitCount(), c.bits);
    EXPECT_EQ(colour.palette(), paletteColours(doc.palette, doc.format.bitCount));
    ASSERT_EQ(mask.width(), c.edge);
    EXPECT_EQ(mask.bitCount(), 1);
    for (int y = 0; y < c.edge; ++y)
        for (int x = 0; x < c.edge; ++x) {
            ASSERT_EQ(colour.pixel(x, y), raster::kBlack) << x << "," << y;
            ASSERT_EQ(mask.pixel(x, y), raster::kWhite) << x << "," << y;
        }
}

TEST_P(NewDocumentDetails, PaletteGridShowsItsSwatchesThroughTheDocumentPalette) {
    const DetailCase& c = GetParam();
    const raster::Bitmap grid = loadBitmapFile(files, doc.temp.palette);
    ASSERT_EQ(grid.width(), 192);
    ASSERT_EQ(grid.height(), c.gridHeight);
    const std::vector<raster::Colour> colours = paletteColours(doc.palette, doc.format.bitCount);
    // Either way a row is 192 pixels wide: 8 swatches of 24 or 16 swatches of 12.
    const int swatch = c.bits == 4 ? 24 : 12;
    const int across = c.bits == 4 ? 8 : 16;
    // Five pixels into the second swatch of the top row, clear of its edges, which is colour 1.
    EXPECT_EQ(grid.pixel(swatch + 5, 5), colours[1]);
    // The first colour of the last row: (48 / 24 - 1) x 8 = 8 for 16 colours and (192 / 12 - 1) x
    // 16 = 240 for 256.
    const int bottomLeft = (c.gridHeight / swatch - 1) * across;
    EXPECT_EQ(grid.pixel(0, c.gridHeight - 1), colours[std::size_t(bottomLeft)]);
    // Compared by index, so that another entry of the same colour could not pass for the last one.
    EXPECT_EQ(grid.index(191, c.gridHeight - 1), colours.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(
    EachDetail, NewDocumentDetails,
    ::testing::Values(DetailCase{"Icon32x32x16", 0, Kind::Icon, 630, 190, 4726, 32, 4, 48},
                      DetailCase{"Cursor32x32x256", 1, Kind::Cursor, 2102, 190, 37942, 32, 8, 192},
                      DetailCase{"Icon48x48x256", 2, Kind::Icon, 3382, 446, 37942, 48, 8, 192}),
    [](const ::testing::TestParamInfo<DetailCase>& p) { return std::string(p.param.name); });

TEST_F(NewDocument, MissingDefaultPaletteIsRefusedBeforeAnythingIsWritten) {
    std::filesystem::remove(home.file(kDefaultPaletteFile));
    Document doc;
    // A missing palette gives a DocumentError with its own wording, unlike the file errors of the
    // next test.
    EXPECT_EQ(errorText<DocumentError>([&] { create(doc, 2); }),
              "Cannot locate file \"defpal.dat\". Palette initial error.");
    EXPECT_TRUE(doc.loading);
    EXPECT_FALSE(test_support::fileExists(home.file("temp bodypic.ico.bmp")));
    EXPECT_TRUE(namesFree("/art/pic.ico"));
}

struct DataFault {
    const char* name;
    const char* file;
    std::uintmax_t keepBytes;  // the file is cut to this length; 0 removes it
    int detail;
    const char* error;
};

TEST_F(NewDocument, DataFileFaultsStopWithTheFileError) {
    // The palette cut to 100 bytes still holds the whole 16-colour table but only 36 bytes of the
    // 256-colour one, so it takes detail 1 to run past its end.
    const DataFault faults[] = {
        {"fileform.dat missing", kFileFormFile, 0, 0, platform::kFileNotFound},
        {"template cut short", kFileFormFile, 40, 1, platform::kReadBeyondEnd},
        {"256-colour grid cut short", kFileFormFile, kGrid256Offset + 100, 2,
         platform::kReadBeyondEnd},
        {"256-colour palette cut short", kDefaultPaletteFile, 100, 1, platform::kReadBeyondEnd},
    };
    for (const DataFault& f : faults) {
        SCOPED_TRACE(f.name);
        // Each fault gets its own folder and pool, so neither the damaged file nor names still
        // held can affect the next one.
        TempHome faultHome;
        TempNamePool faultPool(faultHome.path());
        const std::string path = faultHome.file(f.file);
        if (f.keepBytes == 0)
            std::filesystem::remove(path);
        else
            std::filesystem::resize_file(path, f.keepBytes);
        Document doc;
        EXPECT_EQ(errorText<platform::FileError>([&] {
                      createNewDocument(doc, files, faultPool, Kind::Icon, f.detail, "/a/pic.ico");
                  }),
                  f.error);
        EXPECT_TRUE(doc.loading);
        // The folder /b does not matter, only pic.ico does: the plain name comes back if the
        // failed build gave it up.
        EXPECT_EQ(faultPool.acquire("/b/pic.ico").body, faultHome.file("temp bodypic.ico.bmp"));
        // What a failed build wrote is removed, so nothing is left behind in the folder.
        for (const char* prefix : {"temp body", "temp mask", "temp palt"})
            EXPECT_FALSE(
                std::filesystem::exists(faultHome.file(std::string(prefix) + "pic.ico.bmp")));
    }
}

TEST_F(NewDocument, FullDiskStopsTheBuildAndLeavesNoTemporaryFiles) {
    platform::FaultyFileSystem faulty(files);
    // Only the mask fails, yet the colour bitmap must be gone as well.
    faulty.failWritesTo("temp maskpic.ico.bmp", platform::kDiskFull);
    Document doc;
    EXPECT_EQ(errorText<platform::FileError>(
                  [&] { createNewDocument(doc, faulty, pool, Kind::Icon, 2, "/art/pic.ico"); }),
              platform::kDiskFull);
    EXPECT_TRUE(doc.loading);
    EXPECT_FALSE(std::filesystem::exists(home.file("temp bodypic.ico.bmp")));
    EXPECT_FALSE(std::filesystem::exists(home.file("temp maskpic.ico.bmp")));
    EXPECT_TRUE(namesFree("/art/pic.ico"));
}

TEST_F(NewDocument, EveryFailingFileOperationStopsTheBuildAndFreesItsNames) {
    platform::FaultyFileSystem faulty(files);
    Document counted;
    // A run without faults counts the operations. It uses another file name because this document
    // keeps its temporary names while the loop runs.
    createNewDocument(counted, faulty, pool, Kind::Icon, 1, "/art/counted.ico");
    const int operations = faulty.operationCount();
    ASSERT_GT(operations, 10);
    for (int n = 1; n <= operations; ++n) {
        SCOPED_TRACE("failing operation " + std::to_string(n));
        // A new wrapper in each round starts its count of operations from nothing.
        platform::FaultyFileSystem failing(files);
        failing.failOperation(n, platform::kDiskFull);
        Document doc;
        EXPECT_EQ(errorText<platform::FileError>([&] {
                      createNewDocument(doc, failing, pool, Kind::Icon, 1, "/art/pic.ico");
                  }),
                  platform::kDiskFull);
        EXPECT_TRUE(doc.loading);
        EXPECT_TRUE(namesFree("/art/pic.ico"));
    }
}

TEST_F(NewDocument, SixteenColourPartOfDefpalIsIndependentOfThe256ColourPart) {
    Bytes defpal = readBytes(home.file(kDefaultPaletteFile));
    // Changes the first 16 entries, each 4 bytes in the order blue, green, red and an unused one,
    // and leaves the 256-colour table alone.
    for (std::size_t i = 0; i < 64; i += 4) {
        defpal[i] = std::uint8_t(i);
        defpal[i + 1] = 0x11;
        defpal[i + 2] = 0x22;
    }
    test_support::writeBytes(home.file(kDefaultPaletteFile), defpal);

    Document small;
    Document large;
    create(small, 0, "/art/small.ico");
    create(large, 1, "/art/large.ico");
    const std::vector<raster::Colour> smallColours = small.picToUse.bitmap().palette();
    const std::vector<raster::Colour> largeColours = large.picToUse.bitmap().palette();
    // Entry 9 starts at byte 36, which is also its blue value; green is 0x11 and red is 0x22.
    EXPECT_EQ(smallColours[9], raster::rgb(0x22, 0x11, 36));
    EXPECT_EQ(largeColours[9], raster::rgb(0xFF, 0, 0));
    // The palette grid has to carry the changed table too, not just the picture.
    EXPECT_EQ(loadBitmapFile(files, small.temp.palette).palette()[9], smallColours[9]);
}

}  // namespace
}  // namespace kelvo::document
