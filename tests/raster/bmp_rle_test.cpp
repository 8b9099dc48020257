/*
 * Checks decoding of run-length compressed bitmaps at 8 and 4 bits. Two real compressed files are
 * compared with their uncompressed copies, and the remaining files are built in memory. For those,
 * compressedFile borrows header and palette from encodeBmp and puts hand-written run bytes in
 * place of the rows, while expected builds the same picture through setIndex. Both use the same
 * palette, since bitmaps are only equal when their palettes are too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "raster/bmp_codec.h"

namespace kelvo::raster {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector, not an error, so the caller has to check for
// that.
Bytes fileBytes(const std::string& name) {
    std::ifstream in(std::string(KELVO_BMP_FILES) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Files ImageMagick writes by default for 256 colours (RLE8 with a version 5 header), and
// the same pictures uncompressed.
TEST(DecodeRle, ImageMagicksCompressedBitmapsReadAsTheirUncompressedCopies) {
    for (const char* name : {"im-rle8-32", "im-rle8-48"}) {
        const Bytes compressed = fileBytes(std::string(name) + ".bmp");
        ASSERT_FALSE(compressed.empty()) << name;
        // Byte 30 holds the compression kind, and 1 means RLE8. Without this check, a file saved
        // uncompressed would pass and prove nothing about runs.
        ASSERT_EQ(compressed[30], 1) << name;
        EXPECT_EQ(decodeBmp(compressed), decodeBmp(fileBytes(std::string(name) + "-raw.bmp")))
            << name;
    }
}

// A bottom-up file of `width` x `height` pixels at `bits` with the compressed rows given.
Bytes compressedFile(int width, int height, int bits, const Bytes& rows) {
    std::vector<Colour> palette;
    // Each index gets its own shade of red, so no two entries look alike.
    for (int i = 0; i < (1 << bits); ++i) palette.push_back(rgb(std::uint8_t(i), 0, 0));
    Bytes file = encodeBmp(Bitmap(width, height, bits, palette));
    // The palette is full, so this is also the pixel offset already in the header. The size fields
    // at offsets 2 and 34 keep their uncompressed values.
    const std::size_t offset = 54 + 4 * palette.size();
    file.resize(offset);
    file.insert(file.end(), rows.begin(), rows.end());
    file[30] = bits == 8 ? 1 : 2;
    return file;
}

// The rows from the bottom up as index strings, one hexadecimal digit per pixel.
Bitmap expected(int bits, std::vector<std::string> rowsFromBottom) {
    std::vector<Colour> palette;
    for (int i = 0; i < (1 << bits); ++i) palette.push_back(rgb(std::uint8_t(i), 0, 0));
    const int height = int(rowsFromBottom.size());
    Bitmap b(int(rowsFromBottom[0].size()), height, bits, palette);
    // String 0 is the bottom row, so it goes to y = height - 1.
    for (int r = 0; r < height; ++r)
        for (int x = 0; x < b.width(); ++x)
            b.setIndex(
                x, height - 1 - r,
                std::uint8_t(std::stoi(
                    std::string(1, rowsFromBottom[std::size_t(r)][std::size_t(x)]), nullptr, 16)));
    return b;
}

struct RleCase {
    const char* name;
    int bits;
    Bytes rows;
    std::vector<std::string> pixels;  // from the bottom row up
};
void PrintTo(const RleCase& c, std::ostream* out) {
    *out << c.name;
}

class DecodeRleRuns : public ::testing::TestWithParam<RleCase> {};

TEST_P(DecodeRleRuns, PutEveryPixelInItsPlace) {
    const RleCase& c = GetParam();
    const int width = int(c.pixels[0].size());
    EXPECT_EQ(decodeBmp(compressedFile(width, int(c.pixels.size()), c.bits, c.rows)),
              expected(c.bits, c.pixels));
}

// A pair is a count and a value; a count of 0 starts an escape. In Rle8RunsAndLines 3 5 and 1 7
// give 5557, 0 0 ends the row and 0 1 ends the bitmap. In Rle8MoveSkipsPixels 0 2 2 1 moves from
// column 1 to column 3 and one row up, and skipped pixels keep index 0. Copied pixels are padded
// to an even number of bytes.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeRleRuns,
    ::testing::Values(
        RleCase{"Rle8RunsAndLines", 8, {3, 5, 1, 7, 0, 0, 4, 2, 0, 1}, {"5557", "2222"}},
        RleCase{"Rle8OddCopyIsPadded", 8, {0, 3, 1, 2, 3, 0, 1, 9, 0, 1}, {"1239"}},
        RleCase{"Rle8MoveSkipsPixels", 8, {1, 4, 0, 2, 2, 1, 1, 6, 0, 1}, {"4000", "0006"}},
        RleCase{"Rle8EndsEarly", 8, {2, 8, 0, 1}, {"88", "00"}},
        RleCase{"Rle4RunAlternates", 4, {5, 0xAB, 0, 1}, {"ABABA"}},
        RleCase{"Rle4CopyIsPaddedToAWord", 4, {0, 3, 0x12, 0x30, 1, 0xF0, 0, 1}, {"123F"}}),
    [](const auto& p) { return std::string(p.param.name); });

struct DamagedRun {
    const char* name;
    int bits;
    Bytes rows;
};
void PrintTo(const DamagedRun& c, std::ostream* out) {
    *out << c.name;
}

class DecodeRleDamaged : public ::testing::TestWithParam<DamagedRun> {};

// A 4 x 2 picture whose runs reach outside it or outside the data.
TEST_P(DecodeRleDamaged, IsRefusedWithAClearMessage) {
    try {
        decodeBmp(compressedFile(4, 2, GetParam().bits, GetParam().rows));
        FAIL() << "accepted";
    } catch (const BmpFormatError& e) {
        EXPECT_STREQ(e.what(), "The bitmap's compressed pixel data is damaged.");
    }
}

// The picture is 4 wide, so a run of 5 is one too long. Three line ends lead above its 2 rows, and
// the run after them has nowhere to go. Data that stops without 0 1 is refused even when the
// pixels before it were valid.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeRleDamaged,
    ::testing::Values(DamagedRun{"RunPastTheRightEdge", 8, {5, 1, 0, 1}},
                      DamagedRun{"Rle4RunPastTheRightEdge", 4, {5, 0x11, 0, 1}},
                      DamagedRun{"CopyPastTheRightEdge", 8, {0, 5, 1, 2, 3, 4, 5, 0, 0, 1}},
                      DamagedRun{"CopyPastTheData", 8, {0, 4, 1, 2}},
                      DamagedRun{"MovePastTheRightEdge", 8, {0, 2, 5, 0, 0, 1}},
                      DamagedRun{"MovePastTheTop", 8, {0, 2, 0, 3, 0, 1}},
                      DamagedRun{"LinesPastTheTop", 8, {0, 0, 0, 0, 0, 0, 1, 1, 0, 1}},
                      DamagedRun{"NoEndOfBitmap", 8, {2, 1}}, DamagedRun{"CutInsideARun", 8, {2}},
                      DamagedRun{"NoData", 8, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DecodeRle, IsOnlyForItsOwnDepthAndBottomUp) {
    Bytes rle8AtFour = compressedFile(4, 1, 4, {4, 1, 0, 1});
    // The data is sound for 4 bits; only the compression kind is changed to the one for 8 bits.
    rle8AtFour[30] = 1;
    EXPECT_THROW(decodeBmp(rle8AtFour), BmpFormatError);
    Bytes topDown = compressedFile(4, 1, 8, {4, 1, 0, 1});
    // Four bytes of 0xFF turn the height into -1, which marks a top-down picture.
    for (std::size_t i = 0; i < 4; ++i) topDown[22 + i] = 0xFF;
    EXPECT_THROW(decodeBmp(topDown), BmpFormatError);
}

// A few bytes that end the bitmap at once may still claim a huge picture.
TEST(DecodeRle, ClaimsOfAHugePictureAreRefused) {
    // Puts the claimed width and height into a small file whose only data is the end marker. Run
    // data may end early and leave the rest at index 0, so its length cannot show that a claimed
    // size is false. That is why compressed files need a size limit of their own.
    const auto claiming = [](std::uint32_t width, std::uint32_t height) {
        Bytes file = compressedFile(4, 1, 8, {0, 1});
        for (std::size_t i = 0; i < 4; ++i) {
            file[18 + i] = std::uint8_t(width >> (8 * i));
            file[22 + i] = std::uint8_t(height >> (8 * i));
        }
        return file;
    };
    // 16384 is the limit for uncompressed files, so the first pair shows that the lower limit
    // applies here. The other two exceed it by one in a single direction.
    for (const auto& [width, height] : {std::pair{16384u, 16384u}, {4097u, 1u}, {1u, 4097u}}) {
        try {
            decodeBmp(claiming(width, height));
            ADD_FAILURE() << width << " x " << height << " accepted";
        } catch (const BmpFormatError& e) {
            EXPECT_STREQ(e.what(), "The compressed bitmap is more than 4096 pixels wide or high.");
        }
    }
    // The limit itself is allowed: two data bytes give a picture of 4096 x 4096.
    EXPECT_EQ(decodeBmp(claiming(4096, 4096)).width(), 4096);
}

}  // namespace
}  // namespace kelvo::raster
