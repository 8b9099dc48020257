/*
 * Writes the header of a one-image icon or cursor file and finds the editable image in an existing
 * one. Reading first proves that the directory and every listed image lie inside the file, then
 * tries the images in order until one has a supported format. An image in another format is passed
 * over, while a damaged one met on the way refuses the whole file. The byte readers do no range
 * checks of their own and depend on those made before them.
 */
#include "document/icon_file.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "document/document_io.h"
#include "document/file_names.h"

namespace kelvo::document {

namespace {

constexpr std::size_t kDirectoryHeaderBytes = 6;
constexpr std::size_t kEntryBytes = 16;

// Reads bytes at and at + 1, low byte first: 0x28, 0x00 gives 40. The caller must know that both
// exist.
std::uint16_t le16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t(le16(bytes, at)) | std::uint32_t(le16(bytes, at + 2)) << 16;
}

// Writes two bytes of a field that is four bytes wide; the upper two keep the template's values.
// For example, 744 is 0x02E8 and is stored as 0xE8, 0x02.
void setLow16(IconHeader& header, std::size_t at, std::size_t value) {
    header[at] = std::uint8_t(value & 0xFF);
    header[at + 1] = std::uint8_t((value >> 8) & 0xFF);
}

std::size_t pixelBytes(const DetailInfo& info) {
    return std::size_t(info.colourRowsBytes + info.maskRowsBytes);
}

[[noreturn]] void refuseUnsupported(const std::string& fileName) {
    throw UnsupportedFileError(fileNamePart(fileName) + " is not a " + formatDescription(0) + ", " +
                               formatDescription(1) + " or " + formatDescription(2) +
                               " icon or cursor.");
}

[[noreturn]] void refuseDamaged(const std::string& fileName, const std::string& why) {
    throw UnsupportedFileError(fileNamePart(fileName) + " is damaged: " + why + ".");
}

struct Entry {
    std::size_t offset;
    std::size_t size;
    int hotSpotX;
    int hotSpotY;
};

// Valid only once the directory is known to fit. Entry 1 starts at 6 + 16 = 22, so its size is
// read at 30 and its offset at 34.
Entry readEntry(std::span<const std::uint8_t> bytes, std::size_t index) {
    const std::size_t at = kDirectoryHeaderBytes + index * kEntryBytes;
    return {le32(bytes, at + 12), le32(bytes, at + 8), bytes[at + 4], bytes[at + 6]};
}

struct ImageFormat {
    int detail;
    std::size_t colourTableBytes;
};

// The format of one image if it is one the editor edits; throws if its bytes cannot hold
// what its header promises.
std::optional<ImageFormat> formatOf(std::span<const std::uint8_t> image,
                                    const std::string& fileName) {
    // Four bytes are enough to read the header's size field; the full 40 are required only once
    // that field says 40.
    if (image.size() < 4)
        refuseDamaged(fileName, "an image is too short for its header");
    // A PNG image's signature is no information header size either.
    if (le32(image, 0) != kInfoHeaderBytes)
        return std::nullopt;
    if (image.size() < kInfoHeaderBytes)
        refuseDamaged(fileName, "an image is too short for its header");
    // Read as signed, so a negative height, which marks rows stored top down, fails the comparison
    // with twice the width and the image is passed over.
    const auto width = std::int32_t(le32(image, 4));
    const auto height = std::int32_t(le32(image, 8));
    const std::optional<int> detail = detailFor(width, le16(image, 14));
    // The header's height counts the colour rows and the mask rows together, so a 32-pixel image
    // says 64. Doubling in 64 bits keeps a huge width from overflowing.
    if (!detail || le32(image, 16) != 0 || std::int64_t(height) != 2 * std::int64_t(width))
        return std::nullopt;

    const DetailInfo& info = detailInfo(*detail);
    const std::uint32_t coloursUsed = le32(image, 32);
    // This bound also keeps the table size computed next small enough not to overflow.
    if (coloursUsed > std::uint32_t(info.colours))
        refuseDamaged(fileName, "an image lists more colours than its bit depth allows");
    // Zero means the full table; otherwise each colour takes four bytes, so 10 colours give 40.
    const std::size_t tableBytes =
        coloursUsed == 0 ? std::size_t(info.colourTableBytes) : 4 * std::size_t(coloursUsed);
    // Bytes beyond the needed ones are accepted, since the sizes come from the format and not from
    // the entry.
    if (kInfoHeaderBytes + tableBytes + pixelBytes(info) > image.size())
        refuseDamaged(fileName, "an image is shorter than its pixel rows");
    return ImageFormat{*detail, tableBytes};
}

}  // namespace

IconHeader makeIconHeader(std::span<const std::uint8_t> templateBytes, Kind kind, int detail,
                          int hotSpotX, int hotSpotY) {
    // The copy below fills a fixed array, so a template of any other size must be stopped here.
    if (templateBytes.size() != kIconHeaderBytes || kind == Kind::AnimatedCursor)
        throw std::invalid_argument("no icon header for this template or kind");
    const DetailInfo& info = detailInfo(detail);
    const bool cursor = kind == Kind::Cursor;
    const auto edge = std::uint8_t(info.imageSize);

    IconHeader header{};
    std::copy(templateBytes.begin(), templateBytes.end(), header.begin());
    // The type word is 1 for an icon and 2 for a cursor, one more than the value of Kind.
    header[2] = std::uint8_t(int(kind) + 1);
    header[6] = edge;
    header[7] = edge;
    // The entry's colour count is a single byte in which 256 does not fit; 0 stands for it.
    header[8] = std::uint8_t(info.colours == 16 ? 16 : 0);
    header[10] = std::uint8_t(cursor ? hotSpotX & 0xFF : 0);
    header[12] = std::uint8_t(cursor ? hotSpotY & 0xFF : 0);
    // The entry's size covers the image from its information header to the end of its mask. The
    // information header starts at byte 22, so the writes from 26 on are its fields at 4, 8, 14,
    // 20 and 33.
    setLow16(header, 14, kInfoHeaderBytes + std::size_t(info.colourTableBytes) + pixelBytes(info));
    header[26] = edge;
    header[30] = std::uint8_t(2 * edge);
    header[36] = info.bitCount;
    setLow16(header, 42, pixelBytes(info));
    // Second byte of the colours-used field: 1 here makes the field 256, given zeros in its other
    // bytes.
    header[55] = std::uint8_t(info.colours == 256 ? 1 : 0);
    return header;
}

IconImage parseIconFile(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    if (bytes.size() < kDirectoryHeaderBytes)
        refuseDamaged(fileName, "it is too short to be an icon or cursor");
    const std::uint16_t type = le16(bytes, 2);
    if (le16(bytes, 0) != 0 || (type != 1 && type != 2))
        refuseUnsupported(fileName);
    const std::size_t count = le16(bytes, 4);
    if (count == 0)
        refuseDamaged(fileName, "it lists no image");
    // Two images need 6 + 32 = 38 bytes before any image data.
    if (kDirectoryHeaderBytes + count * kEntryBytes > bytes.size())
        refuseDamaged(fileName, "its list of images runs past the end of the file");

    // All entries are checked before any is used, so a bad later entry refuses the file even if
    // the first image is good.
    for (std::size_t i = 0; i < count; ++i) {
        const Entry entry = readEntry(bytes, i);
        // Testing the offset first keeps the subtraction from wrapping. In a 100-byte file, offset
        // 90 leaves 10 bytes, so size 20 is refused.
        if (entry.offset > bytes.size() || entry.size > bytes.size() - entry.offset)
            refuseDamaged(fileName, "an image lies outside the file");
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Entry entry = readEntry(bytes, i);
        const std::optional<ImageFormat> format =
            formatOf(bytes.subspan(entry.offset, entry.size), fileName);
        // An icon's entry holds its planes and bit count where a cursor's holds its hot spot.
        const bool cursor = type == 2;
        if (format)
            return {format->detail,
                    entry.offset,
                    format->colourTableBytes,
                    cursor ? entry.hotSpotX : 0,
                    cursor ? entry.hotSpotY : 0,
                    int(count),
                    int(i)};
    }
    refuseUnsupported(fileName);
}

}  // namespace kelvo::document
