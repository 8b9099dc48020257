/*
 * Reads the directory of an icon or cursor file and the header of each image in it, without
 * decoding pixels. The file's own header is checked first, then listIconDirectory makes sure that
 * the table and each image's range lie inside the file, and only then does readEntry copy the
 * bytes and read their headers, with no range test of its own. Faults of the file throw at once,
 * while a fault of an image is stored in its entry. readIconDirectory turns the first stored fault
 * into a refusal, worded by entryFaultText.
 */
#include "document/icon_directory.h"

#include <algorithm>

#include "document/document_io.h"
#include "document/file_names.h"
#include "document/file_refusal.h"
#include "document/icon_contents.h"
#include "raster/byte_order.h"
#include "raster/png_codec.h"
#include "raster/translation.h"

namespace kelvo::document {

using raster::fillIn;
using raster::translate;

namespace {

// Three 16-bit words: the reserved word, the type and the number of images. The entries follow
// without a gap.
constexpr std::size_t kDirectoryHeaderBytes = 6;
constexpr std::size_t kEntryBytes = 16;
// Signature, the header chunk's length and type, and its 13 bytes.
constexpr std::size_t kPngHeaderBytes = 8 + 8 + 13;

using raster::be32;
using raster::le16;
using raster::le32;

// Does no range check, so the caller must know that the whole table lies in the file. Entry 1
// starts at 6 + 16 = 22, which puts its image offset field at 34.
DirectoryFields fieldsAt(std::span<const std::uint8_t> bytes, std::size_t index) {
    const std::size_t at = kDirectoryHeaderBytes + index * kEntryBytes;
    return {bytes[at],           bytes[at + 1],       bytes[at + 2],       bytes[at + 3],
            le16(bytes, at + 4), le16(bytes, at + 6), le32(bytes, at + 8), le32(bytes, at + 12)};
}

// The pairs of bit depth and colour type that PNG allows.
bool pngDepthAllowed(int depth, int colourType) {
    switch (colourType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

// Samples stored per pixel, which readPngHeader multiplies by the bits per sample. A palette image
// has one, its index, whatever colours the palette holds.
int samplesOf(int colourType) {
    switch (colourType) {
        case 2:
            return 3;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            return 1;
    }
}

// Carries the bitmap reader's faults over one by one, so that bitmap and PNG entries report
// through the same type. The switch has no default; a fault added to the raster side needs its own
// case here, or it ends as UnknownFormat.
EntryFault fromBitmap(raster::IconBitmapFault fault) {
    using F = raster::IconBitmapFault;
    switch (fault) {
        case F::None:
            return EntryFault::None;
        case F::HeaderTooShort:
            return EntryFault::HeaderTooShort;
        case F::BadSize:
            return EntryFault::BadSize;
        case F::TooLarge:
            return EntryFault::TooLarge;
        case F::UnknownCompression:
            return EntryFault::UnknownCompression;
        case F::BadDepth:
            return EntryFault::BadDepth;
        case F::TooManyColours:
            return EntryFault::TooManyColours;
        case F::RowsTooShort:
            return EntryFault::RowsTooShort;
    }
    return EntryFault::UnknownFormat;
}

// The size and depth of a PNG from its header chunk, read where it must be.
void readPngHeader(IconEntry& entry) {
    const std::span<const std::uint8_t> png = entry.bytes;
    // Comes before the reads below, which use fixed positions up to byte 25.
    if (png.size() < kPngHeaderBytes) {
        entry.fault = EntryFault::HeaderTooShort;
        return;
    }
    // The signature takes 8 bytes and the chunk's length and type 4 each, so the width lies at 16,
    // the height at 20, the depth at 24 and the colour type at 25.
    const std::uint32_t width = be32(png, 16);
    const std::uint32_t height = be32(png, 20);
    const int colourType = png[25];
    if (be32(png, 8) != 13 || !std::equal(png.begin() + 12, png.begin() + 16, "IHDR") ||
        width == 0 || height == 0 || !pngDepthAllowed(png[24], colourType)) {
        entry.fault = EntryFault::BadPngHeader;
        return;
    }
    // Compared while still unsigned: a width of 2147483648 turned into an int first would be
    // negative and pass as small.
    if (width > std::uint32_t(raster::kLargestIconEdge) ||
        height > std::uint32_t(raster::kLargestIconEdge)) {
        entry.fault = EntryFault::TooLarge;
        return;
    }
    // Set only after every test, so a PNG with a fault keeps the size its directory entry gave.
    // For the bit count, 8 bits of colour type 6 make 8 * 4 = 32, and 8 bits of a palette 8 * 1 =
    // 8.
    entry.width = int(width);
    entry.height = int(height);
    entry.pngColourType = colourType;
    entry.bitCount = png[24] * samplesOf(colourType);
}

void readImageHeader(IconEntry& entry) {
    // The signature decides, not the directory entry. Bytes without it go to the bitmap reader,
    // whose faults then describe them.
    if (raster::isPng(entry.bytes)) {
        entry.storage = EntryStorage::Png;
        readPngHeader(entry);
        return;
    }
    entry.layout = raster::iconBitmapLayout(entry.bytes);
    entry.fault = fromBitmap(entry.layout.fault);
    // A layout can be read without a fault from a header whose length is not one of an icon
    // bitmap. Such an image is taken for no bitmap at all: its storage stays Unknown, and its size
    // stays that of the directory.
    if (entry.fault == EntryFault::None && !raster::isIconBitmapHeader(entry.layout.headerBytes)) {
        entry.fault = EntryFault::UnknownFormat;
        return;
    }
    entry.storage = EntryStorage::Bitmap;
    // Without a positive width from the header, the directory's size stays, so a damaged entry
    // still has a size to show.
    if (entry.layout.width > 0) {
        entry.width = entry.layout.width;
        entry.height = entry.layout.height;
    }
    entry.bitCount = entry.layout.bitCount;
}

IconEntry readEntry(std::span<const std::uint8_t> bytes, std::size_t index, bool cursor) {
    IconEntry entry;
    entry.fields = fieldsAt(bytes, index);
    // One byte cannot hold 256, so 0 stands for it. This is the starting value, which
    // readImageHeader replaces when the image gives its own size.
    entry.width = entry.fields.width ? entry.fields.width : 256;
    entry.height = entry.fields.height ? entry.fields.height : 256;
    // The same two words mean planes and bit count in an icon file, so they are taken as a hot
    // spot for cursors only.
    if (cursor) {
        entry.hotSpotX = entry.fields.planes;
        entry.hotSpotY = entry.fields.bitCount;
    }
    // The range must already have been checked, as subspan does not check it. The copy lets the
    // entry outlive `bytes`, and has to be made before readImageHeader, which reads entry.bytes.
    const auto image = bytes.subspan(entry.fields.offset, entry.fields.size);
    entry.bytes.assign(image.begin(), image.end());
    readImageHeader(entry);
    return entry;
}

bool isAnimatedCursor(std::span<const std::uint8_t> bytes) {
    // Bytes 4 to 7 hold the length of the RIFF data and are not compared; the form type after them
    // tells an animated cursor from other RIFF files.
    return bytes.size() >= 12 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF") &&
           std::equal(bytes.begin() + 8, bytes.begin() + 12, "ACON");
}

void checkFileHeader(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    if (bytes.size() < kDirectoryHeaderBytes)
        refuseDamaged(fileName,
                      QT_TRANSLATE_NOOP("FileRefusal", "it is too short to be an icon or cursor"));
    // Has to come before the test of the reserved word: "RI" makes that word nonzero, and the file
    // would get the general message instead of this one.
    if (isAnimatedCursor(bytes))
        throw UnsupportedFileError(
            fillIn(translate("FileRefusal",
                             "%1 holds an animated cursor (RIFF data), not an icon or cursor. "
                             "Animated cursors are not available in this version."),
                   {fileNamePart(fileName)}));
    const std::uint16_t type = le16(bytes, 2);
    if (le16(bytes, 0) != 0 || (type != 1 && type != 2))
        refuseUnsupported(fileName, notIconContents(bytes));
}

}  // namespace

IconDirectory listIconDirectory(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    checkFileHeader(bytes, fileName);
    const std::size_t count = le16(bytes, 4);
    if (count == 0)
        refuseDamaged(fileName, QT_TRANSLATE_NOOP("FileRefusal", "it lists no image"));
    // The count is a 16-bit word, so the table takes at most 6 + 65535 * 16 = 1048566 bytes and
    // the sum cannot overflow.
    if (kDirectoryHeaderBytes + count * kEntryBytes > bytes.size())
        refuseDamaged(
            fileName,
            QT_TRANSLATE_NOOP("FileRefusal", "its list of images runs past the end of the file"));
    // Each entry's bytes are copied, so entries that share them could make a small file
    // take gigabytes; no writer shares them.
    std::uint64_t imageBytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const DirectoryFields fields = fieldsAt(bytes, i);
        // Subtracting avoids a 32-bit sum that could wrap: in a file of 100 bytes, offset 90 plus
        // size 4294967290 would come to 84 and pass. The first test keeps the subtraction from
        // going below zero.
        if (fields.offset > bytes.size() || fields.size > bytes.size() - fields.offset)
            refuseDamaged(fileName,
                          QT_TRANSLATE_NOOP("FileRefusal", "an image lies outside the file"));
        imageBytes += fields.size;
    }
    // Three entries that each name the same 40000 bytes of a 100000-byte file add up to 120000 and
    // are refused, though each lies inside the file.
    if (imageBytes > bytes.size())
        refuseDamaged(fileName,
                      QT_TRANSLATE_NOOP("FileRefusal",
                                        "its images together take more bytes than the file holds"));
    IconDirectory directory;
    directory.type = le16(bytes, 2);
    directory.entries.reserve(count);
    // A loop of its own, so that nothing is copied before every range and the total have passed.
    for (std::size_t i = 0; i < count; ++i)
        directory.entries.push_back(readEntry(bytes, i, directory.type == 2));
    return directory;
}

IconDirectory readIconDirectory(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    IconDirectory directory = listIconDirectory(bytes, fileName);
    // The first damaged image in the file's order names the fault, and one is enough to refuse the
    // whole file. Entries that are returned therefore all have fault None, which decodeIconEntry
    // demands.
    for (const IconEntry& entry : directory.entries)
        if (entry.fault != EntryFault::None)
            refuseDamaged(fileName, entryFaultText(entry));
    return directory;
}

std::string entryFaultText(const IconEntry& entry) {
    const raster::IconBitmapLayout& l = entry.layout;
    switch (entry.fault) {
        case EntryFault::None:
            return "";
        case EntryFault::HeaderTooShort:
            return QT_TRANSLATE_NOOP("FileRefusal", "an image is too short for its header");
        case EntryFault::BadSize:
            // The width is tested first, so when both are 0 or less the message names the width.
            return l.headerWidth <= 0
                       ? fillIn(translate("FileRefusal", "an image's header gives a width of %1"),
                                {std::to_string(l.headerWidth)})
                       : fillIn(translate("FileRefusal", "an image's header gives a height of %1"),
                                {std::to_string(l.headerHeight)});
        case EntryFault::TooLarge:
            // A PNG never gets a bitmap layout, so there are no header numbers in `l` to quote for
            // it.
            if (entry.storage == EntryStorage::Png)
                return QT_TRANSLATE_NOOP(
                    "FileRefusal",
                    "a PNG image's header gives a size larger than any icon or cursor has");
            // A width within the limit leaves the height as the cause. The number quoted is the
            // header's own, which counts the mask rows too: an image 300 pixels high would show
            // 600.
            return l.headerWidth > raster::kLargestIconEdge
                       ? fillIn(translate("FileRefusal",
                                          "an image's header gives a width of %1, "
                                          "more than any icon or cursor has"),
                                {std::to_string(l.headerWidth)})
                       : fillIn(translate("FileRefusal",
                                          "an image's header gives a height of %1 (colour and "
                                          "mask rows), more than any icon or cursor has"),
                                {std::to_string(l.headerHeight)});
        case EntryFault::UnknownCompression:
            return fillIn(translate("FileRefusal",
                                    "an image's compression field is %1, which no bitmap uses"),
                          {std::to_string(l.compression)});
        case EntryFault::BadDepth:
            return fillIn(
                translate("FileRefusal",
                          "an image's header gives %1 bits per pixel, which no bitmap has"),
                {std::to_string(l.bitCount)});
        case EntryFault::TooManyColours:
            return QT_TRANSLATE_NOOP("FileRefusal",
                                     "an image lists more colours than its bit depth allows");
        case EntryFault::RowsTooShort:
            return QT_TRANSLATE_NOOP("FileRefusal", "an image is shorter than its pixel rows");
        case EntryFault::BadPngHeader:
            return QT_TRANSLATE_NOOP("FileRefusal", "a PNG image's header chunk is damaged");
        case EntryFault::UnknownFormat:
            return QT_TRANSLATE_NOOP("FileRefusal", "an image is neither a bitmap nor a PNG image");
    }
    return QT_TRANSLATE_NOOP("FileRefusal", "an image is damaged");
}

}  // namespace kelvo::document
