/*
 * Compares what an icon or cursor file says about an image with what the image is, and words each
 * mismatch as a finding. The checks read raw fields at fixed offsets from the directory entry or
 * the image's information header, and pass them to expect, which records those that are not sound.
 * checkLayout, checkImageLayout and checkFileType combine these checks for an image in one of the
 * editor's formats or for the file's type alone. checkEntryAgainstImage instead takes the true
 * values from an IconEntry, so it needs no such format.
 */
#include "document/icon_check.h"
#include "document/icon_directory.h"
#include "raster/byte_reader.h"
#include "raster/translation.h"

namespace kelvo::document {

using raster::fillIn;
using raster::translate;

namespace {

constexpr std::size_t kDirectoryHeaderBytes = 6;
constexpr std::size_t kEntryBytes = 16;

// Entries follow the 6-byte directory header without gaps: index 0 starts at byte 6, index 2 at
// 38. The index is not checked against the number of entries here.
std::size_t entryAt(int index) {
    return kDirectoryHeaderBytes + std::size_t(index) * kEntryBytes;
}

std::string sizeText(std::uint32_t width, std::uint32_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// Adds a header finding unless the field is sound.
void expect(std::vector<Finding>& out, bool sound, std::string text) {
    // Callers build the text before the call, so the fields it quotes are read even when the field
    // is sound.
    if (!sound)
        out.push_back({FindingCode::HeaderField, std::move(text), {}});
}

// The size the directory should give: header, colour table as stored, colour rows and mask rows. A
// 32x32 image in 16 colours with its full table takes 40 + 64 + 512 + 128 = 744 bytes; with a
// table of 10 colours it takes 720.
std::size_t imageBytes(const IconImage& image) {
    const DetailInfo& info = detailInfo(image.detail);
    return kInfoHeaderBytes + image.colourTableBytes + std::size_t(info.colourRowsBytes) +
           std::size_t(info.maskRowsBytes);
}

// The entry's size, colour count, reserved byte and byte count against the image.
void checkEntrySizes(const raster::ByteReader& file, const IconImage& image,
                     std::vector<Finding>& out) {
    const DetailInfo& info = detailInfo(image.detail);
    const std::size_t entry = entryAt(image.entryIndex);
    const unsigned edge = unsigned(info.imageSize);
    // Width and height are one byte each, side by side at the start of the entry.
    expect(out, file.u8(entry) == edge && file.u8(entry + 1) == edge,
           fillIn(translate("LayoutCheck", "The directory gives the image as %1; it is %2."),
                  {sizeText(file.u8(entry), file.u8(entry + 1)), sizeText(edge, edge)}));
    // The count is a single byte, which cannot hold 256, so a 256-colour image is expected to give
    // 0.
    const unsigned colours = info.colours == 16 ? 16 : 0;
    expect(out, file.u8(entry + 2) == colours,
           fillIn(translate("LayoutCheck",
                            "The directory's colour count is %1; for this image it should be %2."),
                  {std::to_string(file.u8(entry + 2)), std::to_string(colours)}));
    expect(out, file.u8(entry + 3) == 0,
           fillIn(translate("LayoutCheck", "The directory's reserved byte is %1, not 0."),
                  {std::to_string(file.u8(entry + 3))}));
    // The byte count is a 32-bit field at offset 8 of the entry, read whole here.
    expect(out, file.u32(entry + 8) == imageBytes(image),
           fillIn(translate("LayoutCheck", "The directory gives the image %1 bytes; it has %2."),
                  {std::to_string(file.u32(entry + 8)), std::to_string(imageBytes(image))}));
}

// An icon's planes and bit-count words may be 0 (not given) or the image's own; a cursor's
// hot-spot words, of which the editor reads the low bytes, must fit in them.
void checkEntryWords(const raster::ByteReader& file, const IconImage& image,
                     std::vector<Finding>& out) {
    const std::size_t entry = entryAt(image.entryIndex);
    // The type word of the file itself decides how the entry's words are read, not the kind its
    // name suggests; checkFileKind reports when the two differ.
    const bool cursorFile = file.u16(2) == 2;
    if (cursorFile) {
        // The same two words, at offsets 4 and 6, are x and y here and planes and bit count in an
        // icon. Each is tested by itself, so one entry can give two findings; 256 is the first
        // value whose low byte loses something.
        for (const std::size_t at : {entry + 4, entry + 6})
            expect(out, file.u16(at) < 256,
                   fillIn(translate("LayoutCheck",
                                    "A hot-spot word is %1, beyond any image the editor reads."),
                          {std::to_string(file.u16(at))}));
    } else {
        const unsigned bitCount = detailInfo(image.detail).bitCount;
        const std::uint16_t planes = file.u16(entry + 4);
        const std::uint16_t bits = file.u16(entry + 6);
        expect(out, planes <= 1,
               fillIn(translate("LayoutCheck",
                                "The directory's planes word is %1; the image has 1 plane."),
                      {std::to_string(planes)}));
        expect(out, bits == 0 || bits == bitCount,
               fillIn(translate("LayoutCheck",
                                "The directory's bit-count word is %1; the "
                                "image has %2 bits per pixel."),
                      {std::to_string(bits), std::to_string(bitCount)}));
    }
}

// Compares the type word at byte 2 with the kind the caller gives. The message depends on which
// way they differ, because an icon opened as a cursor gains a meaningless hot spot while a cursor
// opened as an icon loses a real one.
void checkFileKind(const raster::ByteReader& file, Kind kind, std::vector<Finding>& out) {
    const bool cursorFile = file.u16(2) == 2;
    expect(out, cursorFile == (kind == Kind::Cursor),
           cursorFile ? translate("LayoutCheck",
                                  "The file is a cursor but its name is an icon's; the editor "
                                  "opens it as an icon and drops its hot spot.")
                      : translate("LayoutCheck",
                                  "The file is an icon but its name is a cursor's; the editor "
                                  "opens it as a cursor, taking its planes and bit-count words "
                                  "for the hot spot."));
}

void checkInfoHeader(const raster::ByteReader& file, const IconImage& image,
                     std::vector<Finding>& out) {
    const DetailInfo& info = detailInfo(image.detail);
    // The offsets below count from the start of the image's information header: planes at 12, size
    // of the rows at 20, colours used at 32.
    const std::size_t at = image.imageOffset;
    expect(out, file.u16(at + 12) == 1,
           fillIn(translate("LayoutCheck", "The image header's planes word is %1, not 1."),
                  {std::to_string(file.u16(at + 12))}));
    const std::uint32_t rows = std::uint32_t(info.colourRowsBytes);
    const std::uint32_t size = file.u32(at + 20);
    // Accepts 0 for not given, the colour rows alone, or colour and mask rows together. For a
    // 32x32 image in 16 colours these are 0, 512 and 640.
    expect(
        out, size == 0 || size == rows || size == rows + std::uint32_t(info.maskRowsBytes),
        fillIn(translate("LayoutCheck",
                         "The image header's size field is %1; its rows take %2 bytes."),
               {std::to_string(size), std::to_string(rows + std::uint32_t(info.maskRowsBytes))}));
    const std::uint32_t used = file.u32(at + 32);
    // Zero stands for the full table. With 10 colours listed in a 4-bit image the table takes 40
    // bytes, so a reader that skips 64 starts the rows 24 bytes too late.
    expect(out, used == 0 || used == std::uint32_t(info.colours),
           fillIn(translate("LayoutCheck",
                            "The image header lists %1 colours; a %2-bit image has %3, and "
                            "readers that take the full table misplace its rows."),
                  {std::to_string(used), std::to_string(info.bitCount),
                   std::to_string(info.colours)}));
}

}  // namespace

// Runs every check for the image the editor would open. `image` must have been found in these same
// `bytes`, since its entry index and offset are used as they stand.
std::vector<Finding> checkLayout(std::span<const std::uint8_t> bytes, const IconImage& image,
                                 Kind kind) {
    const raster::ByteReader file(bytes);
    std::vector<Finding> findings;
    checkEntrySizes(file, image, findings);
    checkEntryWords(file, image, findings);
    checkFileKind(file, kind, findings);
    checkInfoHeader(file, image, findings);
    return findings;
}

// Needs only the directory's type word, so it serves a file without any image having been chosen
// from it.
std::vector<Finding> checkFileType(std::span<const std::uint8_t> bytes, Kind kind) {
    std::vector<Finding> findings;
    checkFileKind(raster::ByteReader(bytes), kind, findings);
    return findings;
}

// The same as checkLayout without the comparison of file type and name, which concerns the file as
// a whole and would otherwise be repeated for each image checked.
std::vector<Finding> checkImageLayout(std::span<const std::uint8_t> bytes, const IconImage& image) {
    const raster::ByteReader file(bytes);
    std::vector<Finding> findings;
    checkEntrySizes(file, image, findings);
    checkEntryWords(file, image, findings);
    checkInfoHeader(file, image, findings);
    return findings;
}

// Takes the width, height and bit count from `entry`, which must be the one listed at `index`, and
// compares only these; colour count, byte count and information header are left alone.
std::vector<Finding> checkEntryAgainstImage(std::span<const std::uint8_t> bytes, int index,
                                            const IconEntry& entry) {
    const raster::ByteReader file(bytes);
    const std::size_t at = entryAt(index);
    std::vector<Finding> findings;
    // 0 stands for 256, and for larger images, which only their own header can give.
    const auto edgeByte = [](int edge) { return unsigned(edge >= 256 ? 0 : edge); };
    // An edge of 48 must be stored as 48, while 256 and 300 must both be stored as 0.
    expect(findings,
           file.u8(at) == edgeByte(entry.width) && file.u8(at + 1) == edgeByte(entry.height),
           fillIn(translate("LayoutCheck", "The directory gives the image as %1; it is %2."),
                  {sizeText(file.u8(at), file.u8(at + 1)),
                   sizeText(unsigned(entry.width), unsigned(entry.height))}));
    // In a cursor this word is half of the hot spot, so there is no bit count to compare.
    if (file.u16(2) != 2) {
        const std::uint16_t bits = file.u16(at + 6);
        expect(findings, bits == 0 || bits == entry.bitCount,
               fillIn(translate("LayoutCheck",
                                "The directory's bit-count word is %1; the "
                                "image has %2 bits per pixel."),
                      {std::to_string(bits), std::to_string(entry.bitCount)}));
    }
    return findings;
}

}  // namespace kelvo::document
