/*
 * Saves and loads bitmaps through the file system layer, checking that the content survives and
 * that a missing file, a file of another format and a full disk can be told apart. The failure
 * test also relies on saves going through a sibling file first, so the old picture survives a
 * failed write.
 */
#include <gtest/gtest.h>

#include "document/bitmap_files.h"
#include "faulty_file_system.h"
#include "platform/file_error.h"
#include "raster/bmp_codec.h"
#include "temp_home.h"

namespace kelvo::document {
namespace {

using test_support::TempHome;

raster::Bitmap sampleBitmap() {
    raster::Bitmap bitmap(5, 3, 4, {raster::kBlack, raster::rgb(0x80, 0, 0), raster::kWhite});
    // The marked pixels are in opposite corners, so rows stored upside down or mirrored would be
    // noticed.
    bitmap.setIndex(0, 0, 1);
    bitmap.setIndex(4, 2, 2);
    return bitmap;
}

TEST(BitmapFiles, SavedBitmapLoadsBackWithItsDepthAndColourTable) {
    TempHome home;
    platform::PosixFileSystem files;
    const std::string path = home.file("picture.bmp");
    saveBitmapFile(files, path, sampleBitmap());
    const raster::Bitmap loaded = loadBitmapFile(files, path);
    EXPECT_EQ(loaded.bitCount(), 4);
    EXPECT_EQ(loaded.index(0, 0), 1);
    EXPECT_EQ(loaded.index(4, 2), 2);
    EXPECT_EQ(loaded.palette()[1], raster::rgb(0x80, 0, 0));
}

TEST(BitmapFiles, FailuresKeepTheirOwnErrors) {
    TempHome home;
    platform::PosixFileSystem files;
    EXPECT_THROW(
        {
            try {
                loadBitmapFile(files, home.file("missing.bmp"));
            } catch (const platform::FileError& e) {
                EXPECT_STREQ(e.what(), platform::kFileNotFound);
                // Rethrown so that EXPECT_THROW still sees the exception; the inner catch is there
                // to compare the message.
                throw;
            }
        },
        platform::FileError);
    EXPECT_THROW(loadBitmapFile(files, home.file("defpal.dat")), raster::BmpFormatError);

    // A write that fails leaves the file it would replace as it was, and no copy beside it.
    saveBitmapFile(files, home.file("full.bmp"), sampleBitmap());
    const std::vector<std::uint8_t> before = files.readAll(home.file("full.bmp"));
    platform::FaultyFileSystem faulty(files);
    // Matches the sibling file that the save writes before replacing the target, here
    // .full.bmp.saving.
    faulty.failWritesTo(".saving", platform::kDiskFull);
    raster::Bitmap other = sampleBitmap();
    // All white, so its bytes would differ from the saved sample if they reached the target.
    other.fill(raster::kWhite);
    EXPECT_THROW(saveBitmapFile(faulty, home.file("full.bmp"), other), platform::FileError);
    EXPECT_EQ(files.readAll(home.file("full.bmp")), before);
    EXPECT_FALSE(files.fileExists(home.file(".full.bmp.saving")));
}

}  // namespace
}  // namespace kelvo::document
