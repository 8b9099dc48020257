/*
 * Picks the one image of an icon or cursor file that the editor can load, and builds the bytes
 * that stand before the colour table of a file it writes. parseIconFile takes the directory's
 * entries in file order: refusesFile decides whether an entry's fault ends the reading, then
 * editableDetail decides whether the entry fits a format, and the first fit is returned as offsets
 * and numbers, with no pixels decoded. makeIconHeader goes the other way, from a format to header
 * bytes, and shares no state with the reader.
 */
#include "document/icon_file.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "document/file_refusal.h"
#include "document/icon_contents.h"
#include "document/icon_directory.h"
#include "raster/byte_order.h"

namespace kelvo::document {

namespace {

std::size_t pixelBytes(const DetailInfo& info) {
    return std::size_t(info.colourRowsBytes) + std::size_t(info.maskRowsBytes);
}

// Damage that no reading of the image could get past, and, for an image the editor would
// take, a colour table or rows that its bytes cannot hold. Other images are only skipped.
bool refusesFile(const IconEntry& entry) {
    switch (entry.fault) {
        case EntryFault::HeaderTooShort:
        case EntryFault::BadSize:
        case EntryFault::TooLarge:
        case EntryFault::UnknownCompression:
            return true;
        case EntryFault::TooManyColours:
        case EntryFault::RowsTooShort:
            return editableDetail(entry).has_value();
        default:
            return false;
    }
}

}  // namespace

std::optional<int> editableDetail(const IconEntry& entry) {
    const raster::IconBitmapLayout& l = entry.layout;
    // The stored height counts the colour rows and the mask rows together, so a 32x32 image says
    // 64. Both sides are widened before the doubling, so that an extreme width from the file
    // cannot overflow.
    if (entry.storage != EntryStorage::Bitmap || l.headerBytes != kInfoHeaderBytes ||
        l.compression != 0 || std::int64_t(l.headerHeight) != 2 * std::int64_t(l.headerWidth))
        return std::nullopt;
    return detailFor(int(l.headerWidth), l.bitCount);
}

IconHeader makeIconHeader(std::span<const std::uint8_t> templateBytes, Kind kind, int detail,
                          int hotSpotX, int hotSpotY) {
    if (templateBytes.size() != kIconHeaderBytes || kind == Kind::AnimatedCursor)
        throw std::invalid_argument("no icon header for this template or kind");
    const DetailInfo& info = detailInfo(detail);
    const bool cursor = kind == Kind::Cursor;
    const auto edge = std::uint8_t(info.imageSize);

    IconHeader header{};
    std::copy(templateBytes.begin(), templateBytes.end(), header.begin());
    header[2] = std::uint8_t(int(kind) + 1);
    header[6] = edge;
    header[7] = edge;
    header[8] = std::uint8_t(info.colours == 16 ? 16 : 0);
    header[10] = std::uint8_t(cursor ? hotSpotX & 0xFF : 0);
    header[12] = std::uint8_t(cursor ? hotSpotY & 0xFF : 0);
    // Counts from the information header to the last mask row: a 32x32 image in 16 colours gives
    // 40 + 64 + 512 + 128 = 744.
    raster::putLe16(
        header, 14,
        std::uint16_t(kInfoHeaderBytes + std::size_t(info.colourTableBytes) + pixelBytes(info)));
    header[26] = edge;
    header[30] = std::uint8_t(2 * edge);
    header[36] = info.bitCount;
    raster::putLe16(header, 42, std::uint16_t(pixelBytes(info)));
    // The second byte of the little-endian colours-used field, so 1 here adds 256.
    header[55] = std::uint8_t(info.colours == 256 ? 1 : 0);
    return header;
}

IconImage parseIconFile(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    const IconDirectory directory = listIconDirectory(bytes, fileName);
    // An icon's entry holds its planes and bit count where a cursor's holds its hot spot,
    // of which the editor takes the low bytes.
    const bool cursor = directory.type == 2;
    // The fault test comes before the format test, so damage ahead of the chosen image refuses the
    // file, while entries after it are not looked at.
    for (std::size_t i = 0; i < directory.entries.size(); ++i) {
        const IconEntry& entry = directory.entries[i];
        if (refusesFile(entry))
            refuseDamaged(fileName, entryFaultText(entry));
        if (const std::optional<int> detail = editableDetail(entry))
            return {*detail,
                    entry.fields.offset,
                    4 * entry.layout.tableEntries,
                    cursor ? entry.hotSpotX & 0xFF : 0,
                    cursor ? entry.hotSpotY & 0xFF : 0,
                    int(directory.entries.size()),
                    int(i)};
    }
    refuseUnsupported(fileName, contentsText(directory));
}

}  // namespace kelvo::document
