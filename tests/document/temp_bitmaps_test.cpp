/*
 * Checks the three temporary bitmaps kept for a document, namely colour, mask and palette grid, at
 * each of the three details. The fixture gives the document its detail and file names;
 * buildTempBitmaps then writes all three files and buildPaletteGrid renews the last one alone.
 * Both take the grid's pixels from fileform.dat through the form held by the pool, so that cache
 * is shared between builds. Results are compared both as bytes on disk and as the bitmaps the
 * document keeps in memory.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "document/bitmap_files.h"
#include "document/data_files.h"
#include "document/temp_bitmaps.h"
#include "faulty_file_system.h"
#include "platform/file_error.h"
#include "temp_home.h"

namespace kelvo::document {
namespace {

using test_support::readBytes;
using test_support::TempHome;
using Bytes = std::vector<std::uint8_t>;

// Successive bytes differ by 7 modulo 256, so seed 1 gives 1, 8, 15 and so on. Different seeds
// keep the table, colour and mask areas distinguishable, and a shifted copy does not compare equal
// by chance.
Bytes pattern(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = std::uint8_t(seed + i * 7);
    return bytes;
}

// The range has to lie within the bytes, as nothing is checked here; callers count on the file
// being long enough.
Bytes slice(const Bytes& bytes, std::size_t at, std::size_t length) {
    return {bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + length)};
}

class TempBitmaps : public ::testing::TestWithParam<int> {
  protected:
    TempBitmaps() {
        doc.format.setDetail(GetParam());
        doc.temp = pool.acquire("/art/opened.ico");
    }
    const DetailInfo& info() const { return detailInfo(GetParam()); }

    // The order of these members matters: the pool is built from the path of the home, so the home
    // has to be declared first, and it is then also destroyed after the pool.
    TempHome home;
    platform::PosixFileSystem files;
    TempNamePool pool{home.path()};
    Document doc;
};

TEST_P(TempBitmaps, CopyTheGivenColourTableAndPixelAreasByteForByte) {
    const Bytes table = pattern(std::size_t(info().colourTableBytes), 1);
    const Bytes colourRows = pattern(std::size_t(info().colourRowsBytes), 2);
    const Bytes maskRows = pattern(std::size_t(info().maskRowsBytes), 3);
    buildTempBitmaps(files, pool.fileForm(), doc, table, colourRows, maskRows);

    const Bytes colour = readBytes(doc.temp.body);
    const Bytes mask = readBytes(doc.temp.mask);
    const Bytes grid = readBytes(doc.temp.palette);
    const Bytes form = readBytes(home.file(kFileFormFile));
    // A bitmap file starts with a 14 byte file header and a 40 byte info header, so the colour
    // table begins at 54 and the pixels follow it. The mask has two colours of 4 bytes each, which
    // puts its pixels at 62.
    const std::size_t pixels = 54 + table.size();
    EXPECT_EQ(slice(colour, 54, table.size()), table);
    EXPECT_EQ(slice(colour, pixels, colourRows.size()), colourRows);
    EXPECT_EQ(slice(mask, 62, maskRows.size()), maskRows);
    EXPECT_EQ(slice(grid, 54, table.size()), table);
    // Detail 0 uses the 16 colour grid of fileform.dat; details 1 and 2 share the 256 colour one.
    const bool small = GetParam() == 0;
    const std::size_t gridBytes = small ? kGrid16Bytes : kGrid256Bytes;
    EXPECT_EQ(slice(grid, pixels, gridBytes),
              slice(form, small ? kGrid16Offset : kGrid256Offset, gridBytes));
}

TEST_P(TempBitmaps, RefuseWrongSizedAreasBeforeWritingAnything) {
    const Bytes table(std::size_t(info().colourTableBytes), 0);
    const Bytes colourRows(std::size_t(info().colourRowsBytes), 0);
    const Bytes maskRows(std::size_t(info().maskRowsBytes), 0);
    const Bytes shortRows(colourRows.size() - 1, 0);
    // Four bytes are one colour table entry, so this table is short by a single colour.
    const Bytes shortTable(table.size() - 4, 0);
    EXPECT_THROW(buildTempBitmaps(files, pool.fileForm(), doc, table, shortRows, maskRows),
                 std::invalid_argument);
    EXPECT_THROW(buildTempBitmaps(files, pool.fileForm(), doc, table, colourRows, colourRows),
                 std::invalid_argument);
    EXPECT_THROW(buildTempBitmaps(files, pool.fileForm(), doc, shortTable, colourRows, maskRows),
                 std::invalid_argument);
    // The sizes are checked before the first write, so a refused call leaves no half-built colour
    // bitmap behind.
    EXPECT_FALSE(test_support::fileExists(doc.temp.body));
}

TEST_P(TempBitmaps, PaletteGridAloneTakesTheNewColourTable) {
    const Bytes table = pattern(std::size_t(info().colourTableBytes), 1);
    buildTempBitmaps(files, pool.fileForm(), doc, table, Bytes(std::size_t(info().colourRowsBytes)),
                     Bytes(std::size_t(info().maskRowsBytes)));
    const Bytes colourBefore = readBytes(doc.temp.body);
    const Bytes gridBefore = readBytes(doc.temp.palette);

    const Bytes newTable = pattern(table.size(), 9);
    buildPaletteGrid(files, pool.fileForm(), doc, newTable);
    const Bytes grid = readBytes(doc.temp.palette);
    EXPECT_EQ(readBytes(doc.temp.body), colourBefore);
    ASSERT_EQ(grid.size(), gridBefore.size());
    // The headers and the grid's pixels have to stay as they were, since the pixels are indexes
    // into the table and a new table alone recolours the grid.
    EXPECT_EQ(slice(grid, 0, 54), slice(gridBefore, 0, 54));
    EXPECT_EQ(slice(grid, 54, newTable.size()), newTable);
    const std::size_t pixels = 54 + table.size();
    EXPECT_EQ(slice(grid, pixels, grid.size() - pixels),
              slice(gridBefore, pixels, grid.size() - pixels));
}

TEST_P(TempBitmaps, TheDocumentKeepsWhatWasWrittenWithoutReadingItBack) {
    const Bytes table = pattern(std::size_t(info().colourTableBytes), 1);
    buildTempBitmaps(files, pool.fileForm(), doc, table,
                     pattern(std::size_t(info().colourRowsBytes), 2),
                     pattern(std::size_t(info().maskRowsBytes), 3));
    EXPECT_EQ(doc.picToUse.bitmap(), loadBitmapFile(files, doc.temp.body));
    EXPECT_EQ(doc.picMask.bitmap(), loadBitmapFile(files, doc.temp.mask));
    EXPECT_EQ(doc.paletteGrid, loadBitmapFile(files, doc.temp.palette));

    // The copy in memory has to follow this shorter path too, or the document would go on showing
    // the old colours.
    buildPaletteGrid(files, pool.fileForm(), doc, pattern(table.size(), 9));
    EXPECT_EQ(doc.paletteGrid, loadBitmapFile(files, doc.temp.palette));
}

// fileform.dat is read for the first document of a run; later ones take what was read, so
// reading it again would fail here, and it is read again once it changed on disk.
TEST_P(TempBitmaps, FileformIsReadOnceAndAgainOnlyWhenItChanged) {
    platform::FaultyFileSystem faulty(files);
    const Bytes table = pattern(std::size_t(info().colourTableBytes), 1);
    const Bytes colourRows(std::size_t(info().colourRowsBytes), 0);
    const Bytes maskRows(std::size_t(info().maskRowsBytes), 0);
    buildTempBitmaps(faulty, pool.fileForm(), doc, table, colourRows, maskRows);
    const Bytes first = readBytes(doc.temp.palette);

    // From here on opening fileform.dat fails, so the next build can succeed only with what was
    // read before.
    faulty.failOn(platform::FaultyFileSystem::Operation::Open, kFileFormFile,
                  platform::kFileAccessDenied, 1, 1000);
    buildTempBitmaps(faulty, pool.fileForm(), doc, table, colourRows, maskRows);
    EXPECT_EQ(readBytes(doc.temp.palette), first);

    // Another grid of the same size, stamped later as an edit would be.
    const bool small = GetParam() == 0;
    const std::size_t gridAt = small ? kGrid16Offset : kGrid256Offset;
    const std::size_t gridBytes = small ? kGrid16Bytes : kGrid256Bytes;
    Bytes form = readBytes(home.file(kFileFormFile));
    const Bytes grid = pattern(gridBytes, 5);
    std::copy(grid.begin(), grid.end(), form.begin() + std::ptrdiff_t(gridAt));
    // The new content has the same length, so size cannot reveal the change. The time is taken
    // before the write and then set a second later, because two writes in quick succession may
    // carry the same stamp.
    const auto stamped = std::filesystem::last_write_time(home.file(kFileFormFile));
    kelvo::test_support::writeBytes(home.file(kFileFormFile), form);
    std::filesystem::last_write_time(home.file(kFileFormFile), stamped + std::chrono::seconds(1));
    // The failure is the proof here: the changed stamp made the build open the file again instead
    // of using the old grid.
    EXPECT_THROW(buildTempBitmaps(faulty, pool.fileForm(), doc, table, colourRows, maskRows),
                 platform::FileError);
    faulty.clearFailures();
    buildTempBitmaps(faulty, pool.fileForm(), doc, table, colourRows, maskRows);
    EXPECT_EQ(slice(readBytes(doc.temp.palette), 54 + table.size(), gridBytes), grid);
}

INSTANTIATE_TEST_SUITE_P(EachDetail, TempBitmaps, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace kelvo::document
