/*
 * Builds the bytes of an icon or cursor file in memory: a 6-byte header, one 16-byte entry for
 * each image, then the images' own bytes in the same order. writeIconFamily checks the image count
 * and the total size before it allocates, so the narrowing casts of counts, sizes and offsets lose
 * nothing. The directory is laid out at its full length first and filled in while the images are
 * appended behind it.
 */
#include "document/family_writer.h"

#include <limits>
#include <stdexcept>

#include "raster/byte_order.h"

namespace kelvo::document {

namespace {

using raster::putLe16;
using raster::putLe32;

constexpr std::size_t kDirectoryHeaderBytes = 6;
constexpr std::size_t kEntryBytes = 16;

// The directory's byte for an edge: 0 stands for 256.
std::uint8_t edgeByte(int edge) {
    return std::uint8_t(edge >= kLargestEntryEdge ? 0 : edge);
}

// Readers take a palette image's colour count from here: 2, 4 or 16; 0 from 256 up.
std::uint8_t colourCount(int bitCount) {
    return std::uint8_t(bitCount >= 1 && bitCount < 8 ? 1 << bitCount : 0);
}

void writeEntry(std::vector<std::uint8_t>& out, std::size_t at, const FamilyEntry& entry,
                bool cursor, std::size_t offset) {
    out[at] = edgeByte(entry.width);
    out[at + 1] = edgeByte(entry.height);
    out[at + 2] = colourCount(entry.bitCount);
    out[at + 3] = 0;
    putLe16(out, at + 4, std::uint16_t(cursor ? entry.hotSpotX : 1));
    putLe16(out, at + 6, std::uint16_t(cursor ? entry.hotSpotY : entry.bitCount));
    putLe32(out, at + 8, std::uint32_t(entry.bytes.size()));
    putLe32(out, at + 12, std::uint32_t(offset));
}

}  // namespace

FamilyEntry keptEntry(const IconEntry& entry) {
    return {entry.bytes, entry.width, entry.height, entry.bitCount, entry.hotSpotX, entry.hotSpotY};
}

std::vector<std::uint8_t> writeIconFamily(Kind kind, std::span<const FamilyEntry> entries) {
    if (entries.empty() || entries.size() > 0xFFFF || kind == Kind::AnimatedCursor)
        throw std::invalid_argument("a family holds 1 to 65535 images of an icon or cursor");
    const bool cursor = kind == Kind::Cursor;
    std::size_t total = kDirectoryHeaderBytes + entries.size() * kEntryBytes;
    for (const FamilyEntry& entry : entries) total += entry.bytes.size();
    if (total > std::numeric_limits<std::uint32_t>::max())
        throw std::invalid_argument("an icon file is smaller than 4 GiB");

    std::vector<std::uint8_t> out(kDirectoryHeaderBytes + entries.size() * kEntryBytes, 0);
    out.reserve(total);
    putLe16(out, 2, cursor ? 2 : 1);
    putLe16(out, 4, std::uint16_t(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The offset is the output's length before this image is appended, so the entry must be
        // written ahead of the insert. With two images the directory takes 6 + 2 * 16 = 38 bytes:
        // the first image starts at 38 and, if it has 1000 bytes, the second at 1038.
        writeEntry(out, kDirectoryHeaderBytes + i * kEntryBytes, entries[i], cursor, out.size());
        out.insert(out.end(), entries[i].bytes.begin(), entries[i].bytes.end());
    }
    return out;
}

}  // namespace kelvo::document
