/*
 * Builds icon and cursor files in memory, reads them back and compares directory fields, stored
 * bytes and decoded pixels. Images go through the encoder and the family writer, then through
 * either the directory reader, which lists entries, or the family reader, which also decodes
 * pictures. Damage is made by patching a well-formed file at offsets taken from its own directory,
 * so the expected message points to one changed field. The directory takes 6 bytes plus 16 for
 * each entry, which is where offsets such as 22 + 12 come from.
 */
#include <gtest/gtest.h>

#include <functional>

#include "document/document_io.h"
#include "document/entry_encode.h"
#include "document/family_writer.h"
#include "document/icon_directory.h"
#include "document/icon_family.h"
#include "family_samples.h"
#include "icon_samples.h"
#include "raster/png_codec.h"

namespace kelvo::document {
namespace {

using namespace test_support;
using Bytes = std::vector<std::uint8_t>;

using kelvo::test_support::put16;
using kelvo::test_support::put32;

// Reads four bytes, lowest first. The top byte is widened before its shift because a promoted int
// would carry a value of 128 or more into the sign bit. A position past the end throws from at()
// instead of reading stray memory.
std::uint32_t le32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16) |
           std::uint32_t(b.at(at + 3)) << 24;
}

// Gives the text shown for a refused file, or "no error" when the action succeeds, so a missing
// refusal fails as a plain text mismatch. Exceptions of other types pass through and fail the
// test.
std::string refusal(const std::function<void()>& action) {
    try {
        action();
    } catch (const UnsupportedFileError& e) {
        return shownText(e);
    }
    return "no error";
}

// A cursor of four images: sizes, depths, storage and hot spots all differ.
std::vector<EditedImage> cursorImages() {
    return {editedImage(EntryStorage::Bitmap, 4, 16, 16, 1, 2),
            editedImage(EntryStorage::Png, 32, 256, 256, 200, 100),
            editedImage(EntryStorage::Bitmap, 8, 48, 20, 47, 19),
            editedImage(EntryStorage::Bitmap, 24, 24, 24, 3, 4)};
}

TEST(IconDirectory, ListsEveryImageInTheFilesOrderWithItsOwnFields) {
    const std::vector<EditedImage> images = cursorImages();
    const Bytes file = familyFile(Kind::Cursor, images);
    const IconDirectory directory = readIconDirectory(file, "family.cur");
    EXPECT_EQ(directory.type, 2);
    ASSERT_EQ(directory.entries.size(), 4u);

    // The width byte cannot hold 256, so a 256-pixel image stores 0 there. The colour count is 16
    // at 4 bits and 0 at 8 bits and above, where the number does not fit or there is no palette.
    struct Expected {
        int width, height, bitCount;
        EntryStorage storage;
        int hotSpotX, hotSpotY;
        std::uint8_t widthByte, colourCount;
    };
    const Expected expected[] = {{16, 16, 4, EntryStorage::Bitmap, 1, 2, 16, 16},
                                 {256, 256, 32, EntryStorage::Png, 200, 100, 0, 0},
                                 {48, 20, 8, EntryStorage::Bitmap, 47, 19, 48, 0},
                                 {24, 24, 24, EntryStorage::Bitmap, 3, 4, 24, 0}};
    // The first image follows the directory of four entries, at 6 + 4 * 16 = 70. Each later one
    // must start where the one before it ended, so the running sum also proves there are no gaps.
    std::size_t offset = 6 + 4 * 16;
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const IconEntry& entry = directory.entries[i];
        const Expected& e = expected[i];
        EXPECT_EQ(entry.width, e.width);
        EXPECT_EQ(entry.height, e.height);
        EXPECT_EQ(entry.bitCount, e.bitCount);
        EXPECT_EQ(entry.storage, e.storage);
        EXPECT_EQ(entry.hotSpotX, e.hotSpotX);
        EXPECT_EQ(entry.hotSpotY, e.hotSpotY);
        EXPECT_EQ(entry.fields.width, e.widthByte);
        EXPECT_EQ(entry.fields.colourCount, e.colourCount);
        // In a cursor file the planes field of an entry holds the hot spot's x, so the same two
        // bytes are checked under both meanings.
        EXPECT_EQ(entry.fields.planes, e.hotSpotX);
        EXPECT_EQ(entry.fields.offset, offset);
        EXPECT_EQ(entry.fields.size, entry.bytes.size());
        EXPECT_EQ(entry.bytes, encodedEntry(images[i]).bytes);
        EXPECT_EQ(entry.fault, EntryFault::None);
        offset += entry.bytes.size();
    }
}

// Readers go by the image; the directory's bytes are only what a writer claimed.
TEST(IconDirectory, SizeAndDepthComeFromTheImage) {
    Bytes file = familyFile(Kind::Icon, {editedImage(EntryStorage::Bitmap, 4, 40, 40),
                                         editedImage(EntryStorage::Png, 8, 20, 30)});
    // The two entries start at 6 and 22. Their size bytes and bit counts are overwritten with
    // false values while the images stay as they were.
    for (const std::size_t at : {std::size_t(6), std::size_t(22)}) {
        file[at] = file[at + 1] = 7;
        put16(file, at + 6, 1);
    }
    const IconDirectory directory = readIconDirectory(file, "odd.ico");
    EXPECT_EQ(directory.entries[0].width, 40);
    EXPECT_EQ(directory.entries[0].bitCount, 4);
    EXPECT_EQ(directory.entries[1].width, 20);
    EXPECT_EQ(directory.entries[1].height, 30);
    EXPECT_EQ(directory.entries[1].bitCount, 8);
    // Colour type 3 is PNG's palette type, which an 8-bit indexed image needs.
    EXPECT_EQ(directory.entries[1].pngColourType, 3);
    // The raw fields still report what the directory says, so a caller can see the claim beside
    // the real size.
    EXPECT_EQ(directory.entries[0].fields.width, 7);
}

// One way to break a two-image file, with the exact refusal expected. The function changes the
// bytes in place and finds the second image through its directory entry.
struct DamageCase {
    const char* name;
    std::function<void(Bytes&)> damage;  // of the second image, which starts at 38
    const char* message;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

// A directory of two entries ends at 38, where the first image begins. The second image begins at
// 38 plus the first one's size, which the parameterised test asserts before it does any damage.
constexpr std::size_t kSecond = 6 + 2 * 16;

// The second entry's size, and the file, cut to `size`.
void cutSecond(Bytes& b, std::size_t size) {
    put32(b, 22 + 8, std::uint32_t(size));
    // The file is cut together with the size field so that the image still ends exactly at the end
    // of the file. Otherwise the entry would be at odds with the file's length, and a different
    // check could refuse it.
    b.resize(le32(b, 22 + 12) + size);
}

// The entry's size is at 22 + 8 and its offset at 22 + 12. From that offset, the bitmap header has
// its width at 4, height at 8, bit depth at 14, compression at 16 and colours used at 32. Each
// case breaks one rule: 20 bytes cannot hold a 40-byte header, one byte less cuts the last row,
// and 300 colours exceed the 256 that 8 bits allow.
const DamageCase kDamage[] = {
    {"OutsideTheFile", [](Bytes& b) { put32(b, 22 + 12, std::uint32_t(b.size())); },
     "fam.ico is damaged: an image lies outside the file."},
    {"HeaderCut", [](Bytes& b) { cutSecond(b, 20); },
     "fam.ico is damaged: an image is too short for its header."},
    {"RowsCut", [](Bytes& b) { cutSecond(b, le32(b, 22 + 8) - 1); },
     "fam.ico is damaged: an image is shorter than its pixel rows."},
    {"Compression", [](Bytes& b) { put32(b, le32(b, 22 + 12) + 16, 56832); },
     "fam.ico is damaged: an image's compression field is 56832, which no bitmap uses."},
    {"Height", [](Bytes& b) { put32(b, le32(b, 22 + 12) + 8, 9175072); },
     "fam.ico is damaged: an image's header gives a height of 9175072 (colour and mask rows), "
     "more than any icon or cursor has."},
    {"NoWidth", [](Bytes& b) { put32(b, le32(b, 22 + 12) + 4, 0); },
     "fam.ico is damaged: an image's header gives a width of 0."},
    {"SevenBits", [](Bytes& b) { put16(b, le32(b, 22 + 12) + 14, 7); },
     "fam.ico is damaged: an image's header gives 7 bits per pixel, which no bitmap has."},
    {"TooManyColours", [](Bytes& b) { put32(b, le32(b, 22 + 12) + 32, 300); },
     "fam.ico is damaged: an image lists more colours than its bit depth allows."},
    {"NeitherBitmapNorPng", [](Bytes& b) { put32(b, le32(b, 22 + 12), 77); },
     "fam.ico is damaged: an image is neither a bitmap nor a PNG image."},
};

class DamagedEntries : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedEntries, RefuseTheFamilyButAreListed) {
    Bytes file = familyFile(Kind::Icon, {editedImage(EntryStorage::Bitmap, 4, 32, 32),
                                         editedImage(EntryStorage::Bitmap, 8, 16, 16)});
    ASSERT_EQ(le32(file, 22 + 12), kSecond + le32(file, 6 + 8));
    GetParam().damage(file);
    // Shrinking a vector with resize keeps its old storage, with the cut bytes still behind the
    // end. The copy is built from the shortened contents alone.
    const Bytes exact = file;
    // The path has a folder but the expected message starts with the bare file name.
    EXPECT_EQ(refusal([&] { readIconFamily(exact, "/some/fam.ico"); }), GetParam().message);
    // Damage inside an image still lets the directory be listed, with the fault on the second
    // entry and none on the first. The case whose offset leaves the file is not held to this.
    if (std::string(GetParam().name) != "OutsideTheFile") {
        const IconDirectory listed = listIconDirectory(exact, "fam.ico");
        EXPECT_EQ(listed.entries[0].fault, EntryFault::None);
        EXPECT_NE(listed.entries[1].fault, EntryFault::None);
    }
}

INSTANTIATE_TEST_SUITE_P(Family, DamagedEntries, ::testing::ValuesIn(kDamage),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(IconFamily, ADamagedPngRefusesTheFileSayingWhich) {
    Bytes file = familyFile(Kind::Icon, {editedImage(EntryStorage::Bitmap, 4, 32, 32),
                                         editedImage(EntryStorage::Png, 32, 64, 64)});
    Bytes badHeader = file;
    // The signature takes 8 bytes and the chunk's length 4, so the chunk type starts at 12.
    badHeader[le32(file, 22 + 12) + 12] = 'X';  // the header chunk's type
    EXPECT_EQ(refusal([&] { readIconFamily(badHeader, "fam.ico"); }),
              "fam.ico is damaged: a PNG image's header chunk is damaged.");
    file[le32(file, 22 + 12) + 50] ^= 0xFF;  // inside the pixel data
    const std::string message = refusal([&] { readIconFamily(file, "fam.ico"); });
    // Searching backwards from position 0 can match only at the start, so this compares a prefix.
    // The header is intact here, so the fault appears in decoding, which is why the message can
    // number the image; the detail after the prefix is left open.
    EXPECT_EQ(message.rfind("fam.ico is damaged: image 2 of 2 cannot be read. The PNG image is "
                            "damaged: ",
                            0),
              0u)
        << message;
}

// The listing reads a PNG's depth from its header alone, so "It holds ..." texts would give
// depths no PNG has unless the header's pair of depth and colour type is one PNG allows.
TEST(IconDirectory, APngHeaderWithADepthNoPngHasIsListedAsDamaged) {
    const Bytes file = familyFile(Kind::Icon, {editedImage(EntryStorage::Bitmap, 4, 32, 32),
                                               editedImage(EntryStorage::Png, 32, 64, 64)});
    // The depth follows the 8-byte signature, the chunk's length and type, and the width and
    // height: 8 + 4 + 4 + 4 + 4 = 24. The colour type is the next byte.
    const std::size_t header = le32(file, 22 + 12) + 24;
    // Palette images (type 3) stop at 8 bits, true colour (2 and 6) takes 8 or 16, and grey (0)
    // takes 1, 2, 4, 8 or 16; 5 is no type at all. The chunk's checksum is not updated after the
    // patch, so the cases expecting no fault also show that the listing does not check it.
    const struct {
        std::uint8_t depth, colourType;
        EntryFault fault;
    } cases[] = {{200, 6, EntryFault::BadPngHeader}, {16, 3, EntryFault::BadPngHeader},
                 {4, 2, EntryFault::BadPngHeader},   {8, 5, EntryFault::BadPngHeader},
                 {3, 0, EntryFault::BadPngHeader},   {16, 6, EntryFault::None},
                 {2, 3, EntryFault::None},           {1, 0, EntryFault::None}};
    for (const auto& c : cases) {
        Bytes damaged = file;
        damaged[header] = c.depth;
        damaged[header + 1] = c.colourType;
        EXPECT_EQ(listIconDirectory(damaged, "fam.ico").entries[1].fault, c.fault)
            << int(c.depth) << " bits, colour type " << int(c.colourType);
    }
}

TEST(IconFamily, ImagesSharingTheirBytesCannotMakeASmallFileTakeMuchMemory) {
    const FamilyEntry large = encodedEntry(editedImage(EntryStorage::Png, 32, 1024, 1024));
    // 17 images of 1024 x 1024 make 17 * 1048576 = 17825792 pixels, the number in the message. No
    // single image is at fault; the total is refused.
    const std::vector<FamilyEntry> entries(17, large);
    const Bytes file = writeIconFamily(Kind::Icon, entries);
    EXPECT_EQ(refusal([&] { readIconFamily(file, "big.ico"); }),
              "big.ico holds 17 images of 17825792 pixels in all, more than the editor reads in "
              "one file.");
}

// Every entry's bytes are copied as they are listed: 65535 entries naming one 1 MB file
// would take 64 GB before any image is decoded.
TEST(IconDirectory, EntriesSharingTheirBytesAreRefusedBeforeTheyAreCopied) {
    Bytes file = familyFile(Kind::Icon, {editedImage(EntryStorage::Bitmap, 4, 32, 32),
                                         editedImage(EntryStorage::Bitmap, 4, 32, 32)});
    // Cuts the file where the second image began, leaving one image and two entries. Both images
    // had the same size and depth, so the second entry's size still fits the bytes it is about to
    // name. Each entry then lies inside the file, and only the sum of their sizes gives them away.
    file.resize(le32(file, 22 + 12));
    put32(file, 22 + 12, le32(file, 6 + 12));  // the second entry names the first's bytes
    EXPECT_EQ(refusal([&] { listIconDirectory(file, "/some/fam.ico"); }),
              "fam.ico is damaged: its images together take more bytes than the file holds.");
}

// The stored depth is separate from the depth asked for, because a palette PNG that needs a
// transparent entry may have to be written with more bits.
struct DepthCase {
    const char* name;
    EntryStorage storage;
    int bitCount;
    int width, height;
    int storedBits;           // in the directory and the image
    bool everyIndex = false;  // every palette entry under an opaque pixel
};

void PrintTo(const DepthCase& c, std::ostream* out) {
    *out << c.name;
}

// With all 2 or all 16 indices in use there is no entry left for transparency, so the 1-bit and
// 4-bit PNGs are stored at 8 bits. With all 256 in use no wider palette exists, and the image is
// stored as 32-bit colour with alpha.
const DepthCase kDepths[] = {
    {"Bitmap1", EntryStorage::Bitmap, 1, 17, 9, 1},
    {"Bitmap4", EntryStorage::Bitmap, 4, 16, 16, 4},
    {"Bitmap8", EntryStorage::Bitmap, 8, 40, 12, 8},
    {"Bitmap24", EntryStorage::Bitmap, 24, 5, 7, 24},
    {"Bitmap32", EntryStorage::Bitmap, 32, 33, 20, 32},
    {"Png24", EntryStorage::Png, 24, 20, 20, 24},
    {"Png32", EntryStorage::Png, 32, 256, 256, 32},
    // Every index is taken by an opaque pixel, so transparency needs a wider palette.
    {"Png1Widened", EntryStorage::Png, 1, 9, 9, 8},
    {"Png4Widened", EntryStorage::Png, 4, 16, 16, 8},
    {"Png8AllTakenAsRgba", EntryStorage::Png, 8, 32, 32, 32, true},
};

class EveryDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(EveryDepth, ReadsBackAsItWasEncoded) {
    const DepthCase& c = GetParam();
    EditedImage image = editedImage(c.storage, c.bitCount, c.width, c.height);
    // Numbering the pixels row by row modulo 256 gives each index four times in a 32 x 32 image,
    // so one lost to a transparent pixel can still occur under an opaque one.
    if (c.everyIndex)
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                image.colour.setIndex(x, y, std::uint8_t((x + c.width * y) % 256));
    const Bytes file = familyFile(Kind::Icon, {image});
    const IconFamily family = readIconFamily(file, "depth.ico");
    ASSERT_EQ(family.images.size(), 1u);
    const FamilyImage& read = family.images[0];
    EXPECT_EQ(read.entry.bitCount, c.storedBits);
    EXPECT_EQ(read.entry.fields.bitCount, c.storedBits);
    EXPECT_EQ(read.entry.fields.planes, 1);
    ASSERT_TRUE(read.picture.has_value());
    const raster::IconPicture& picture = *read.picture;
    EXPECT_TRUE(picture.editable);
    // A 32-bit image keeps its transparency in its alpha, so the whole picture is compared at once
    // and the mask and palette checks below do not apply.
    if (c.bitCount == 32) {
        EXPECT_TRUE(picture.rgba == image.rgba);
        return;
    }
    EXPECT_TRUE(picture.mask == image.mask);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            // Pixels under the mask are skipped, since the colour there need not survive. Opaque
            // ones must come back with full alpha.
            if (image.mask.index(x, y))
                continue;
            ASSERT_EQ(picture.rgba.pixel(x, y), raster::argb(image.colour.pixel(x, y), 0xFF));
        }
    // A PNG may have been widened or turned into 32-bit colour, so the indexed picture is required
    // to match only for bitmaps.
    if (c.storage == EntryStorage::Bitmap) {
        EXPECT_TRUE(picture.colour == image.colour);
    }
}

INSTANTIATE_TEST_SUITE_P(Family, EveryDepth, ::testing::ValuesIn(kDepths),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(IconFamily, APalettePngWithAFreeEntryKeepsItsDepthAndIndices) {
    EditedImage image = editedImage(EntryStorage::Png, 4, 16, 16);
    // Modulo 15 uses indices 0 to 14 and leaves 15 free. The encoder can then mark transparency
    // without changing the depth, and masked pixels must read back as 15.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) image.colour.setIndex(x, y, std::uint8_t((x + y) % 15));
    const IconFamily family = readIconFamily(familyFile(Kind::Icon, {image}), "p.ico");
    const raster::IconPicture& picture = *family.images[0].picture;
    EXPECT_EQ(picture.bitCount, 4);
    EXPECT_EQ(picture.colour.palette(), image.colour.palette());
    EXPECT_TRUE(picture.mask == image.mask);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(picture.colour.index(x, y), image.mask.index(x, y) ? 15 : (x + y) % 15);
}

TEST(FamilyWriter, KeepsEveryEntryByteForByteWithItsOwnFields) {
    const Bytes first = familyFile(Kind::Cursor, cursorImages());
    const IconDirectory directory = readIconDirectory(first, "c.cur");
    std::vector<FamilyEntry> kept;
    for (const IconEntry& entry : directory.entries) kept.push_back(keptEntry(entry));
    // Reading and writing again must give the identical file, hot spots included, even for images
    // the caller never decoded.
    EXPECT_EQ(writeIconFamily(Kind::Cursor, kept), first);

    // The same images as an icon: planes 1 and the bit count in place of the hot spot.
    const Bytes icon = writeIconFamily(Kind::Icon, kept);
    const IconDirectory asIcon = readIconDirectory(icon, "c.ico");
    EXPECT_EQ(asIcon.type, 1);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(asIcon.entries[i].bytes, directory.entries[i].bytes);
        EXPECT_EQ(asIcon.entries[i].fields.reserved, 0);
        EXPECT_EQ(asIcon.entries[i].fields.planes, 1);
        EXPECT_EQ(asIcon.entries[i].fields.bitCount, directory.entries[i].bitCount);
        // The hot spot shares its bytes with planes and bit count, so an icon's entries must not
        // show those numbers as a hot spot.
        EXPECT_EQ(asIcon.entries[i].hotSpotX, 0);
    }
}

TEST(FamilyWriter, RefusesWhatNoFileCanHold) {
    EXPECT_THROW(writeIconFamily(Kind::Icon, {}), std::invalid_argument);
    // This entry is valid in itself, so the next call can fail only because of the kind it is
    // given.
    const std::vector<FamilyEntry> one{
        keptEntry(readIconDirectory(
                      familyFile(Kind::Icon, {editedImage(EntryStorage::Bitmap, 4, 8, 8)}), "a.ico")
                      .entries[0])};
    EXPECT_THROW(writeIconFamily(Kind::AnimatedCursor, one), std::invalid_argument);
    // A default image has nothing to encode. These are mistakes of the caller and throw
    // std::invalid_argument, unlike a bad file, which is refused with its name.
    EXPECT_THROW(encodedEntry(EditedImage{}), std::invalid_argument);
}

}  // namespace
}  // namespace kelvo::document
