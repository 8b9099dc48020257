/*
 * Opens well-formed, damaged, unsupported and foreign icon files and checks the resulting document
 * or the exact refusal. Most cases start from one saved 32x32 16-colour icon whose bytes are
 * patched at fixed offsets. A refused file must leave the document still marked as loading,
 * without temporary names or files. Further tests cover the kind taken from the extension, failing
 * disk writes, and saving files made by other programs without losing their images.
 */
#include <gtest/gtest.h>

#include "real_world_files.h"

#include <filesystem>

#include "document/data_files.h"
#include "document/file_names.h"
#include "document/icon_family.h"
#include "document/icon_file.h"
#include "faulty_file_system.h"
#include "icon_test_support.h"
#include "platform/file_error.h"

namespace kelvo::document {
namespace {

using namespace test_support;

const std::string kFormats =
    " is not a 32x32 16-colour, 32x32 256-colour or 48x48 256-colour icon or cursor.";

// Stores the low byte first, as icon files do. at() throws on a wrong offset, so a mistaken patch
// cannot write outside the buffer.
void put16(Bytes& bytes, std::size_t at, std::uint32_t value) {
    bytes.at(at) = std::uint8_t(value & 0xFF);
    bytes.at(at + 1) = std::uint8_t((value >> 8) & 0xFF);
}

void put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    put16(bytes, at, value & 0xFFFF);
    put16(bytes, at + 2, value >> 16);
}

// A 32x32 image at one bit per pixel: header, two colours, colour rows and mask rows.
Bytes oneBitImage() {
    // Two colours take 8 bytes. A row of 32 pixels at one bit takes 4 bytes, so colour rows and
    // mask rows need 32 * 4 = 128 bytes each.
    Bytes image(40 + 8 + 128 + 128, 0);
    put32(image, 0, 40);
    put32(image, 4, 32);
    // The header's height counts colour and mask rows together, hence 64 for a 32-pixel image.
    put32(image, 8, 64);
    put16(image, 12, 1);
    put16(image, 14, 1);
    return image;
}

// A file listing `images` in order, each right after the directory and the one before.
Bytes fileOf(const std::vector<Bytes>& images) {
    Bytes file(6 + 16 * images.size(), 0);
    put16(file, 2, 1);
    put16(file, 4, std::uint32_t(images.size()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        const std::size_t entry = 6 + 16 * i;
        // The low byte of the header's width serves as both width and height, so the images must
        // be square and below 256 pixels.
        file[entry] = file[entry + 1] = images[i].at(4);
        put32(file, entry + 8, std::uint32_t(images[i].size()));
        // The file's current length is the offset of the image about to be appended, so this must
        // come before the insert. With two images the first starts at 6 + 32 = 38, and if it is
        // 744 bytes long the second starts at 782.
        put32(file, entry + 12, std::uint32_t(file.size()));
        file.insert(file.end(), images[i].begin(), images[i].end());
    }
    return file;
}

Bytes imageOf(const Bytes& file) {
    // 22 is the directory with a single entry, so this suits files of one image whose data follows
    // directly.
    return {file.begin() + 22, file.end()};
}

// A saved 32x32 16-colour icon to damage, and the document it came from.
class OpenFileTest : public IconHomeTest {
  protected:
    void SetUp() override {
        original = paintedDocument(Kind::Icon, 0, home.file("base.ico"));
        saveDocument(original, files, temps, original.fileName);
        // The saved file has 766 bytes: the directory up to 22, the header up to 62, 16 colours up
        // to 126, 512 bytes of colour rows up to 638 and 128 of mask rows. The offsets in the
        // cases below rest on this layout.
        good = readBytes(original.fileName);
    }

    Document original;
    Bytes good;
};

// Damaged files and intact files of another format get different messages. The third outcome is a
// file of several images that opens because one of them is supported.
enum class Expect { Damaged, Unsupported, OpensWithTheOthers };

struct DamageCase {
    const char* name;
    // The bytes are taken by value, so a case can change them freely without touching the
    // fixture's copy.
    std::function<Bytes(Bytes good)> make;
    Expect expect;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

Bytes cut(Bytes bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

Bytes with16(Bytes bytes, std::size_t at, std::uint32_t value) {
    put16(bytes, at, value);
    return bytes;
}

Bytes with32(Bytes bytes, std::size_t at, std::uint32_t value) {
    put32(bytes, at, value);
    return bytes;
}

// Changes the size in the entry and in the header, with the height doubled for the mask, but adds
// no rows. A 48x48 image thus lacks data and is still expected to be called unsupported, so the
// format has to be judged before the length of the rows.
Bytes withSize(Bytes bytes, std::uint32_t width, std::uint16_t bits) {
    bytes[6] = bytes[7] = std::uint8_t(width);
    put32(bytes, 26, width);
    put32(bytes, 30, 2 * width);
    put16(bytes, 36, bits);
    return bytes;
}

Bytes withPng(Bytes bytes) {
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Overwrites the first eight bytes of the image, at 22, which is enough for it to be taken as
    // a PNG. The rest stays bitmap data.
    std::copy(signature.begin(), signature.end(), bytes.begin() + 22);
    return bytes;
}

// Several cases sit right at a limit: 765 bytes is one short of the file, and a size of 745 is one
// more than the image has. The offset 0xFFFFFFF0 plus 744 wraps to 728 in 32 bits, which would
// look inside the file if the sum were not made in a wider type or checked another way.
const DamageCase kDamageCases[] = {
    {"Empty", [](Bytes b) { return cut(b, 0); }, Expect::Damaged},
    {"CutInDirectoryHeader", [](Bytes b) { return cut(b, 5); }, Expect::Damaged},
    {"CutInEntry", [](Bytes b) { return cut(b, 21); }, Expect::Damaged},
    {"CutInInfoHeader", [](Bytes b) { return cut(b, 40); }, Expect::Damaged},
    {"CutInColourRows", [](Bytes b) { return cut(b, 400); }, Expect::Damaged},
    {"LastByteMissing", [](Bytes b) { return cut(b, 765); }, Expect::Damaged},
    {"OffsetPastTheEnd", [](Bytes b) { return with32(b, 18, 5000); }, Expect::Damaged},
    {"OffsetWrapsAround", [](Bytes b) { return with32(b, 18, 0xFFFFFFF0); }, Expect::Damaged},
    {"SizePastTheEnd", [](Bytes b) { return with32(b, 14, 745); }, Expect::Damaged},
    {"SizeShorterThanRows", [](Bytes b) { return with32(b, 14, 700); }, Expect::Damaged},
    {"SizeShorterThanHeader", [](Bytes b) { return with32(b, 14, 3); }, Expect::Damaged},
    {"NoImages", [](Bytes b) { return with16(b, 4, 0); }, Expect::Damaged},
    {"MoreImagesListedThanThere", [](Bytes b) { return with16(b, 4, 2); }, Expect::Damaged},
    {"MoreColoursUsedThanTheDepthHas",
     [](Bytes b) {
         // Room for a 17th entry, so only the count itself is wrong.
         b.insert(b.begin() + 62 + 64, 4, 0);
         // The entry's size grows with the inserted colour, to 748, so the file stays consistent
         // in length. The colours-used field at 22 + 32 = 54 then says 17, one more than 4 bits
         // allow.
         put32(b, 14, 744 + 4);
         put32(b, 54, 17);
         return b;
     },
     Expect::Damaged},
    {"Size16x16", [](Bytes b) { return withSize(b, 16, 4); }, Expect::Unsupported},
    {"Size48x48At16Colours", [](Bytes b) { return withSize(b, 48, 4); }, Expect::Unsupported},
    {"Size64x64At256Colours", [](Bytes b) { return withSize(b, 64, 8); }, Expect::Unsupported},
    {"TrueColour", [](Bytes b) { return with16(b, 36, 24); }, Expect::Unsupported},
    {"OneBit", [](Bytes) { return fileOf({oneBitImage()}); }, Expect::Unsupported},
    {"Png", [](Bytes b) { return withPng(b); }, Expect::Unsupported},
    {"OtherInfoHeader", [](Bytes b) { return with32(b, 22, 108); }, Expect::Unsupported},
    {"Compressed", [](Bytes b) { return with32(b, 38, 2); }, Expect::Unsupported},
    {"HeightNotTwiceTheWidth", [](Bytes b) { return with32(b, 30, 32); }, Expect::Unsupported},
    {"ReservedNotZero", [](Bytes b) { return with16(b, 0, 1); }, Expect::Unsupported},
    {"TypeThree", [](Bytes b) { return with16(b, 2, 3); }, Expect::Unsupported},
    {"SecondImageOutsideTheFile",
     [](Bytes b) {
         Bytes file = fileOf({imageOf(b), oneBitImage()});
         // The second entry's offset is moved to the end of the file, so none of its bytes exist.
         // The supported first image does not save the file from being refused.
         put32(file, 6 + 16 + 12, std::uint32_t(file.size()));
         return file;
     },
     Expect::Damaged},
    {"SupportedImageSecond",
     [](Bytes b) {
         // The supported image is second here and first in the next case, so the choice cannot
         // depend on its place in the directory.
         return fileOf({oneBitImage(), imageOf(b)});
     },
     Expect::OpensWithTheOthers},
    {"SupportedImageFirst",
     [](Bytes b) {
         return fileOf({imageOf(b), oneBitImage()});
     },
     Expect::OpensWithTheOthers},
};

class DamagedFiles : public OpenFileTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFiles, AreRefusedNamingTheFileOrOpenTheSupportedImage) {
    const std::string path = home.file("bad.ico");
    writeBytes(path, GetParam().make(good));
    Document doc;
    if (GetParam().expect == Expect::OpensWithTheOthers) {
        EXPECT_EQ(openDocument(doc, files, temps, path), OpenOutcome::Opened);
        expectSameImage(doc, original);
        // The image that cannot be edited stays in the document beside the opened one.
        EXPECT_EQ(doc.images.size(), 2u);
        EXPECT_FALSE(doc.loading);
        return;
    }
    const std::string message =
        errorText<DocumentError>([&] { openDocument(doc, files, temps, path); });
    if (GetParam().expect == Expect::Unsupported)
        EXPECT_EQ(message, "bad.ico" + kFormats);
    else
        EXPECT_EQ(message.rfind("bad.ico is damaged: ", 0), 0u) << message;
    // Refusal must leave nothing behind: the document has not finished loading, holds no temporary
    // names, and no file built from the icon remains in the home folder.
    EXPECT_TRUE(doc.loading);
    EXPECT_EQ(doc.temp, TempNames{});
    EXPECT_TRUE(homeFilesWith("bad.ico.bmp").empty());
}

INSTANTIATE_TEST_SUITE_P(OpenFile, DamagedFiles, ::testing::ValuesIn(kDamageCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(OpenFileTest, ReadsAShortColourTableAndLeavesTheRestBlack) {
    // Two colours listed: the rows follow a table of 8 bytes instead of 64.
    Bytes file = good;
    // Removes 14 of the 16 colours, 56 bytes, so the rows move up to 70. The size field drops to
    // 744 - 56 = 688 and the count at 54 becomes 2; a reader that assumed a full table would take
    // pixel rows for colours.
    file.erase(file.begin() + 62 + 8, file.begin() + 62 + 64);
    put32(file, 14, 744 - 56);
    put32(file, 54, 2);
    const std::string path = home.file("short.ico");
    writeBytes(path, file);

    const Document doc = opened(path);
    EXPECT_TRUE(std::equal(doc.palette.begin(), doc.palette.begin() + 8, original.palette.begin()));
    EXPECT_TRUE(
        std::all_of(doc.palette.begin() + 8, doc.palette.end(), [](auto b) { return b == 0; }));
    // The pixels keep indices beyond the two listed colours, which now show black. Only the table
    // is short, not the picture.
    EXPECT_EQ(doc.picToUse.bitmap().indices(), original.picToUse.bitmap().indices());
    EXPECT_TRUE(doc.picMask.bitmap() == original.picMask.bitmap());
}

TEST_F(OpenFileTest, KeepsAColourUnderATransparentPixel) {
    ASSERT_EQ(original.picMask.bitmap().index(0, 0), 1);
    Bytes file = good;
    // Rows are stored bottom first, so the top row is the last of 32, at 126 + 31 * 16 = 622. The
    // high half of its first byte is the left pixel; it becomes 9 and the low half keeps the
    // neighbour's index.
    file.at(126 + 31 * 16) = std::uint8_t(0x90 | (file.at(126 + 31 * 16) & 0x0F));
    writeBytes(home.file("under.ico"), file);

    const Document doc = opened(home.file("under.ico"));
    EXPECT_EQ(doc.picToUse.bitmap().index(0, 0), 9);
    EXPECT_EQ(doc.picMask.bitmap().index(0, 0), 1);
}

TEST_F(OpenFileTest, KindComesFromTheExtension) {
    Document cursor = paintedDocument(Kind::Cursor, 0, home.file("ARROW.CUR"));
    cursor.hotSpotX = 5;
    cursor.hotSpotY = 7;
    saveDocument(cursor, files, temps, cursor.fileName);
    const Bytes bytes = readBytes(cursor.fileName);
    // The same cursor bytes go under three more names, so any difference in the results comes from
    // the name. ARROW.CUR and arrow.cur must be separate files here.
    for (const char* name : {"arrow.cur", "arrow.ico", "arrow.bin"})
        writeBytes(home.file(name), bytes);

    struct Case {
        const char* name;
        Kind kind;
        int hotSpotX, hotSpotY;
    };
    // Extensions are matched in either case, and an unknown one such as .bin opens as an icon. An
    // icon has no hot spot, so 5,7 must turn into 0,0 although the file still holds it.
    for (const Case& c :
         {Case{"ARROW.CUR", Kind::Cursor, 5, 7}, Case{"arrow.cur", Kind::Cursor, 5, 7},
          Case{"arrow.ico", Kind::Icon, 0, 0}, Case{"arrow.bin", Kind::Icon, 0, 0}}) {
        Document doc = opened(home.file(c.name));
        EXPECT_EQ(doc.format.kind, c.kind) << c.name;
        EXPECT_EQ(doc.hotSpotX, c.hotSpotX) << c.name;
        EXPECT_EQ(doc.hotSpotY, c.hotSpotY) << c.name;
        expectSameImage(doc, cursor);
    }

    // The cursor read as an icon is saved as one.
    Document asIcon = opened(home.file("arrow.ico"));
    saveDocument(asIcon, files, temps, asIcon.fileName);
    const Bytes saved = readBytes(home.file("arrow.ico"));
    // The type at 2 must change from cursor to icon, and the fields at 10 and 12, which held 5 and
    // 7, must be cleared. Left there, they would be read as planes and bit count.
    EXPECT_EQ(le16(saved, 2), 1);
    EXPECT_EQ(le16(saved, 10), 0);
    EXPECT_EQ(le16(saved, 12), 0);
}

// Another program may name an icon file .cur; its entry's planes and bit count are no hot spot.
TEST_F(OpenFileTest, AnIconFileNamedAsACursorHasItsHotSpotAtTheOrigin) {
    Document icon = paintedDocument(Kind::Icon, 0, home.file("plain.ico"));
    saveDocument(icon, files, temps, icon.fileName);
    Bytes bytes = readBytes(icon.fileName);
    // The type word still says icon while the name says cursor. Trusting the name alone would turn
    // these two fields into a hot spot of 1,4.
    bytes[10] = 1;  // planes and bit count, as other programs write them
    bytes[12] = 4;
    writeBytes(home.file("plain.cur"), bytes);
    Document doc = opened(home.file("plain.cur"));
    EXPECT_EQ(doc.format.kind, Kind::Cursor);
    EXPECT_EQ(doc.hotSpotX, 0);
    EXPECT_EQ(doc.hotSpotY, 0);
    expectSameImage(doc, icon);
}

TEST_F(OpenFileTest, AnimatedCursorIsRefusedWithoutReadingTheFile) {
    // The wrapper counts the file operations, so a count of 0 proves that the extension alone
    // decided. The named file was never created, and an attempt to read it would fail.
    platform::FaultyFileSystem counting(files);
    Document doc;
    EXPECT_EQ(openDocument(doc, counting, temps, home.file("spin.ANI")),
              OpenOutcome::AnimatedCursor);
    EXPECT_EQ(counting.operationCount(), 0);
    EXPECT_EQ(doc.format.kind, Kind::AnimatedCursor);
    EXPECT_TRUE(doc.loading);
    EXPECT_EQ(doc.temp, TempNames{});
}

TEST_F(OpenFileTest, MissingFileAndMissingDataFileAreReported) {
    Document doc;
    EXPECT_EQ(errorText<platform::FileError>(
                  [&] { openDocument(doc, files, temps, home.file("none.ico")); }),
              "File not found");

    // The icon itself still exists, so the missing data file is the only possible cause of the
    // error. The message names that file and not the icon.
    std::filesystem::remove(home.file(kFileFormFile));
    Document other;
    EXPECT_EQ(
        errorText<DocumentError>([&] { openDocument(other, files, temps, original.fileName); }),
        "Cannot locate file \"fileform.dat\". Information reading error.");
    EXPECT_TRUE(other.loading);
    EXPECT_EQ(other.temp, TempNames{});
}

TEST_F(OpenFileTest, AFailedBuildLeavesNoTemporaryFiles) {
    writeBytes(home.file("copy.ico"), good);
    platform::FaultyFileSystem faulty(files);
    // Reading the icon works and only the writes to its temporary bitmaps fail, so the error
    // strikes after the build has begun. The document must then drop its names, and nothing may
    // stay on disk.
    faulty.failWritesTo("copy.ico.bmp", platform::kDiskFull);
    Document doc;
    EXPECT_EQ(errorText<platform::FileError>(
                  [&] { openDocument(doc, faulty, temps, home.file("copy.ico")); }),
              platform::kDiskFull);
    EXPECT_TRUE(doc.loading);
    EXPECT_EQ(doc.temp, TempNames{});
    EXPECT_TRUE(homeFilesWith("copy.ico.bmp").empty());
    EXPECT_TRUE(namesFree("copy.ico"));
}

// Files made by other programs, as their notes say the editor should treat them.
struct RealWorldCase {
    const char* file;
    bool opens;
    OpenOutcome outcome;
};

void PrintTo(const RealWorldCase& c, std::ostream* out) {
    *out << c.file;
}

const RealWorldCase kRealWorld[] = {
    {"main.ico", true, OpenOutcome::Opened},
    {"AddonSample.ico", true, OpenOutcome::Opened},
    {"wfdir.ico", true, OpenOutcome::Opened},
    {"winfile.ico", true, OpenOutcome::Opened},
    {"split.cur", false, OpenOutcome::Opened},
    {"24bipp-6x6.cur", false, OpenOutcome::Opened},
    {"cursor-add-point.cur", false, OpenOutcome::Opened},
};

class RealWorldFiles : public IconHomeTest, public ::testing::WithParamInterface<RealWorldCase> {};

TEST_P(RealWorldFiles, OpenAs32x32With16ColoursOrAreRefused) {
    KELVO_REQUIRE_REAL_WORLD_FILES();
    const std::string path = std::string(KELVO_FIXTURES_DIR) + "/" + GetParam().file;
    const Bytes source = readBytes(path);
    ASSERT_FALSE(source.empty()) << path;
    Document doc;
    if (!GetParam().opens) {
        EXPECT_EQ(errorText<DocumentError>([&] { openDocument(doc, files, temps, path); }),
                  GetParam().file + kFormats);
        return;
    }
    EXPECT_EQ(openDocument(doc, files, temps, path), GetParam().outcome);
    EXPECT_EQ(doc.format.detail, 0);

    // Saving keeps every image: a single one's table and rows as read, from its own offset,
    // and each of several byte for byte.
    const IconImage image = parseIconFile(source, path);
    const std::string copy = home.file("copy.ico");
    saveDocument(doc, files, temps, copy);
    const Bytes saved = readBytes(copy);
    EXPECT_EQ(le16(saved, 4), image.imageCount);
    if (image.imageCount == 1) {
        ASSERT_EQ(saved.size(), 766u);
        // The comparison skips the 40-byte header in both files and covers colour table, colour
        // rows and mask rows. In the saved file they start at 22 + 40 = 62, in the source at the
        // image's own offset plus 40.
        const auto from = source.begin() + std::ptrdiff_t(image.imageOffset + 40);
        EXPECT_TRUE(std::equal(saved.begin() + 62, saved.end(), from));
        return;
    }
    // With several images the offsets may differ between the files, so the entries are compared
    // one by one through the family reader instead of comparing the files as a whole.
    const IconFamily before = readIconFamily(source, path);
    const IconFamily after = readIconFamily(saved, copy);
    ASSERT_EQ(after.images.size(), before.images.size());
    for (std::size_t i = 0; i < before.images.size(); ++i)
        EXPECT_EQ(after.images[i].entry.bytes, before.images[i].entry.bytes) << i;
}

INSTANTIATE_TEST_SUITE_P(OpenFile, RealWorldFiles, ::testing::ValuesIn(kRealWorld),
                         [](const auto& p) {
                             std::string name = p.param.file;
                             // GoogleTest does not accept dots or dashes in parameter names, so
                             // "24bipp-6x6.cur" becomes "24bipp6x6cur". The names left over must
                             // still differ from each other.
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

TEST(RealWorldFixtures, ImageOffsetsAreTheOnesTheNotesGive) {
    KELVO_REQUIRE_REAL_WORLD_FILES();
    const std::string dir = KELVO_FIXTURES_DIR;
    EXPECT_EQ(parseIconFile(readBytes(dir + "/main.ico"), "main.ico").imageOffset, 22u);
    const IconImage wfdir = parseIconFile(readBytes(dir + "/wfdir.ico"), "wfdir.ico");
    // A directory of two entries ends at 38, so an offset of 342 means the chosen image does not
    // directly follow it. The reader must take the offset from the entry and not assume the first
    // position.
    EXPECT_EQ(wfdir.imageOffset, 342u);
    EXPECT_EQ(wfdir.imageCount, 2);
    EXPECT_EQ(parseIconFile(readBytes(dir + "/winfile.ico"), "winfile.ico").imageCount, 18);
}

}  // namespace
}  // namespace kelvo::document
