/*
 * Saves painted documents and checks the resulting bytes against literal offsets and values,
 * without going through the program's own reader. The fixture writes a document and reads the raw
 * file back; those bytes then pass through separate checks of the header fields, the colour table
 * and the pixel rows. The last test needs no file: it builds headers from a template filled with
 * one marker value and looks for bytes that changed when they should not.
 */
#include <gtest/gtest.h>

#include <set>

#include "document/data_files.h"
#include "document/icon_file.h"
#include "icon_test_support.h"

namespace kelvo::document {
namespace {

using namespace test_support;

struct Field {
    std::size_t offset;
    int size;  // 1, 2 or 4 bytes
    std::uint32_t value;
};

// Reads one little-endian field; a size other than 1 or 2 is read as four bytes.
std::uint32_t fieldAt(const Bytes& bytes, Field f) {
    if (f.size == 1)
        return bytes.at(f.offset);
    return f.size == 2 ? le16(bytes, f.offset) : le32(bytes, f.offset);
}

// The colour and mask rows of `bytes` decoded pixel by pixel against the document.
void expectRows(const Bytes& bytes, const Document& doc, std::size_t rowsAt, std::size_t maskAt) {
    const int edge = doc.format.imageSize;
    const int bits = doc.format.bitCount;
    const std::size_t rowBytes = std::size_t(edge * bits / 8);
    // Mask rows are padded to a multiple of four bytes: 32 pixels fill exactly 4, while 48 pixels
    // need 6 and take up 8.
    const std::size_t maskRowBytes = edge == 32 ? 4 : 8;
    for (int y = 0; y < edge; ++y) {
        // Rows are stored bottom up, so the top row of a 32-pixel image is stored row 31.
        const std::size_t stored = std::size_t(edge - 1 - y);
        for (int x = 0; x < edge; ++x) {
            const std::uint8_t packed =
                bytes.at(rowsAt + stored * rowBytes + std::size_t(x * bits / 8));
            // At four bits the left pixel of a pair sits in the high half: x = 5 reads byte 2 of
            // the row and takes its low half.
            const int index = bits == 8 ? packed : (x % 2 == 0 ? packed >> 4 : packed & 0xF);
            const std::uint8_t maskByte =
                bytes.at(maskAt + stored * maskRowBytes + std::size_t(x / 8));
            // The leftmost pixel is the top bit: x = 10 reads mask byte 1 shifted right by 5.
            const int bit = (maskByte >> (7 - x % 8)) & 1;
            ASSERT_EQ(index, doc.picToUse.bitmap().index(x, y)) << x << "," << y;
            ASSERT_EQ(bit, doc.picMask.bitmap().index(x, y)) << x << "," << y;
        }
        // Runs only for 48 pixels, where bytes 6 and 7 of each mask row are padding.
        for (std::size_t pad = std::size_t(edge / 8); pad < maskRowBytes; ++pad)
            ASSERT_EQ(bytes.at(maskAt + stored * maskRowBytes + pad), 0) << "row " << y;
    }
}

class WrittenLayout : public IconHomeTest {
  protected:
    Bytes saved(Document& doc) {
        saveDocument(doc, files, temps, doc.fileName);
        return readBytes(doc.fileName);
    }
    void expectFields(const Bytes& bytes, std::initializer_list<Field> fields) {
        for (Field f : fields) EXPECT_EQ(fieldAt(bytes, f), f.value) << "at offset " << f.offset;
        const Bytes form = readBytes(home.file(kFileFormFile));
        // These eight bytes have no literal here: they must equal the template inside the data
        // file.
        for (std::size_t at = 46; at < 54; ++at)
            EXPECT_EQ(bytes.at(at), form.at(kIconHeaderTemplateOffset + at)) << "resolution";
    }
    // The table starts after 22 directory bytes and 40 header bytes. The length is in bytes, four
    // per colour, so 16 colours take 64.
    void expectTable(const Bytes& bytes, const Document& doc, std::size_t length) {
        const Bytes table(bytes.begin() + 62, bytes.begin() + 62 + std::ptrdiff_t(length));
        EXPECT_TRUE(std::equal(table.begin(), table.end(), doc.palette.begin()));
    }
};

TEST_F(WrittenLayout, Icon32With16Colours) {
    Document doc = paintedDocument(Kind::Icon, 0, home.file("smile.ico"));
    const Bytes bytes = saved(doc);
    // 22 + 40 + 64 table bytes put the colour rows at 126; 512 bytes of rows put the mask at 638,
    // and its 128 bytes end at 766.
    ASSERT_EQ(bytes.size(), 766u);
    expectFields(bytes, {{0, 2, 0},   {2, 2, 1},   {4, 2, 1},    {6, 1, 32},  {7, 1, 32},
                         {8, 1, 16},  {9, 1, 0},   {10, 2, 0},   {12, 2, 0},  {14, 4, 744},
                         {18, 4, 22}, {22, 4, 40}, {26, 4, 32},  {30, 4, 64}, {34, 2, 1},
                         {36, 2, 4},  {38, 4, 0},  {42, 4, 640}, {54, 4, 0},  {58, 4, 0}});
    expectTable(bytes, doc, 64);
    expectRows(bytes, doc, 126, 638);
}

TEST_F(WrittenLayout, Cursor48With256ColoursAndHotSpotAtTheRightEdge) {
    Document doc = paintedDocument(Kind::Cursor, 2, home.file("big.cur"));
    doc.hotSpotX = 47;
    doc.hotSpotY = 0;
    const Bytes bytes = saved(doc);
    ASSERT_EQ(bytes.size(), 3774u);
    // The colour count at byte 8 is 0 because 256 does not fit in one byte; the full count is at
    // 54. The size at 14 is 3774 - 22, and the height at 30 is twice 48 because it covers the mask
    // as well.
    expectFields(bytes, {{0, 2, 0},   {2, 2, 2},   {4, 2, 1},     {6, 1, 48},   {7, 1, 48},
                         {8, 1, 0},   {9, 1, 0},   {10, 2, 47},   {12, 2, 0},   {14, 4, 3752},
                         {18, 4, 22}, {22, 4, 40}, {26, 4, 48},   {30, 4, 96},  {34, 2, 1},
                         {36, 2, 8},  {38, 4, 0},  {42, 4, 2688}, {54, 4, 256}, {58, 4, 0}});
    expectTable(bytes, doc, 1024);
    expectRows(bytes, doc, 1086, 3390);
}

TEST_F(WrittenLayout, IconWritesNoHotSpotEvenIfOneIsSet) {
    Document doc = paintedDocument(Kind::Icon, 1, home.file("mid.ico"));
    doc.hotSpotX = 31;
    doc.hotSpotY = 2;
    const Bytes bytes = saved(doc);
    ASSERT_EQ(bytes.size(), 2238u);
    EXPECT_EQ(le16(bytes, 10), 0);
    EXPECT_EQ(le16(bytes, 12), 0);
    EXPECT_EQ(bytes[8], 0);
    EXPECT_EQ(le32(bytes, 14), 2216u);
    EXPECT_EQ(le16(bytes, 36), 8);
    EXPECT_EQ(le32(bytes, 42), 1152u);
    EXPECT_EQ(le32(bytes, 54), 256u);
}

// The template's other bytes are the shipped file's business: only these may change.
TEST(IconHeader, SetsOnlyTheBytesThatDependOnTheDocument) {
    // Multi-byte fields appear here only by the bytes that vary: 256 colours is 0x0100, so of that
    // field just byte 55 changes.
    const std::set<std::size_t> allowed{2, 6, 7, 8, 10, 12, 14, 15, 26, 30, 36, 42, 43, 55};
    const Bytes templateBytes(kIconHeaderBytes, 0xAA);
    for (int detail = 0; detail < kDetailCount; ++detail) {
        for (Kind kind : {Kind::Icon, Kind::Cursor}) {
            // Both hot spot values exceed one byte, which shows that only the low bytes, 0xFE and
            // 0x03, are written and that bytes 11 and 13 keep the template's value.
            const IconHeader header = makeIconHeader(templateBytes, kind, detail, 0x1FE, 0x203);
            for (std::size_t at = 0; at < kIconHeaderBytes; ++at) {
                if (!allowed.contains(at)) {
                    EXPECT_EQ(header[at], 0xAA) << "byte " << at << " detail " << detail;
                }
            }
            EXPECT_EQ(header[2], kind == Kind::Cursor ? 2 : 1);
            EXPECT_EQ(header[10], kind == Kind::Cursor ? 0xFE : 0);
            EXPECT_EQ(header[12], kind == Kind::Cursor ? 0x03 : 0);
            EXPECT_EQ(header[55], detail == 0 ? 0 : 1);
        }
    }
}

}  // namespace
}  // namespace kelvo::document
