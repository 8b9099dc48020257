/*
 * Words what an icon or cursor file holds, as sentences for messages that refuse the file. Size
 * and depth are worded apart, so entryDescription can join them for one image while contentsText
 * gathers the sizes that share a depth text. Both rely on the storage, fault and layout already
 * worked out for each entry, whereas notIconContents looks at raw bytes, because such a file
 * yields no entries.
 */
#include "document/icon_contents.h"

#include <algorithm>
#include <vector>

#include "raster/byte_order.h"
#include "raster/png_codec.h"
#include "raster/translation.h"

namespace kelvo::document {

using raster::fillIn;
using raster::translate;

namespace {

std::string depthText(int bitCount) {
    // Depths of 1 to 8 are told by their number of colours, 1 << 4 giving "16-colour", and others
    // by bits, such as "24-bit". The range also keeps the shift defined for a depth taken
    // unchecked from a header.
    if (bitCount >= 1 && bitCount <= 8)
        return fillIn(translate("IconContents", "%1-colour"), {std::to_string(1 << bitCount)});
    return fillIn(translate("IconContents", "%1-bit"), {std::to_string(bitCount)});
}

std::string bitmapDepth(const IconEntry& entry) {
    switch (entry.layout.compression) {
        case 1:
        case 2:
            return fillIn(translate("IconContents", "%1 run-length compressed"),
                          {depthText(entry.bitCount)});
        case 4:
            return translate("IconContents", "JPEG-compressed");
        case 5:
            return translate("IconContents", "PNG-in-bitmap");
        default:
            return entry.bitCount == 0 ? "0-bit" : depthText(entry.bitCount);
    }
}

std::string pngDepth(const IconEntry& entry) {
    // The fault comes first: an entry that readPngHeader rejects keeps colour type -1 and bit
    // count 0, and would otherwise come out as "0-bit PNG".
    if (entry.fault != EntryFault::None)
        return translate("IconContents", "damaged PNG");
    if (entry.pngColourType == 3)
        return fillIn(translate("IconContents", "%1 PNG"), {depthText(entry.bitCount)});
    if (entry.pngColourType == 0 || entry.pngColourType == 4)
        return translate("IconContents", "grey PNG");
    return fillIn(translate("IconContents", "%1-bit PNG"), {std::to_string(entry.bitCount)});
}

// Everything but the size.
std::string depthOf(const IconEntry& entry) {
    switch (entry.storage) {
        case EntryStorage::Bitmap:
            return bitmapDepth(entry);
        case EntryStorage::Png:
            return pngDepth(entry);
        case EntryStorage::Unknown:
            break;
    }
    return translate("IconContents", "unknown-format");
}

std::string sizeOf(const IconEntry& entry) {
    return std::to_string(entry.width) + "x" + std::to_string(entry.height);
}

// "a, b and c".
std::string listed(const std::vector<std::string>& items) {
    std::string text;
    // The first item is tested before the last, so a single item gets no "and" in front of it.
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0                  ? ""
                 : i + 1 == items.size() ? translate("IconContents", " and ")
                                         : ", ") +
                items[i];
    return text;
}

bool soundsLikeVowel(const std::string& text) {
    // Picks "an" for numbers spoken with a vowel: 8, 80 and 800 all qualify, but 11 and 18 need
    // the "x" after them, since 110 and 180 take "a".
    return text.starts_with("8") || text.starts_with("11x") || text.starts_with("18x");
}

}  // namespace

std::string entryDescription(const IconEntry& entry) {
    return sizeOf(entry) + " " + depthOf(entry);
}

std::string contentsText(const IconDirectory& directory) {
    const std::vector<IconEntry>& entries = directory.entries;
    if (entries.size() == 1) {
        const std::string what = entryDescription(entries.front());
        return fillIn(soundsLikeVowel(what) ? translate("IconContents", "It holds an %1 image.")
                                            : translate("IconContents", "It holds a %1 image."),
                      {what});
    }
    // The two lists run in parallel: sizes[i] belongs to depths[i], in order of first appearance.
    // Images 16x16 32-bit, 48x48 16-colour and 32x32 32-bit thus become "16x16 and 32x32 32-bit;
    // 48x48 16-colour", although the two 32-bit ones are not neighbours.
    std::vector<std::string> depths;
    std::vector<std::vector<std::string>> sizes;
    for (const IconEntry& entry : entries) {
        const std::string depth = depthOf(entry);
        const auto at = std::find(depths.begin(), depths.end(), depth);
        if (at == depths.end()) {
            depths.push_back(depth);
            sizes.push_back({sizeOf(entry)});
        } else {
            sizes[std::size_t(at - depths.begin())].push_back(sizeOf(entry));
        }
    }
    std::string groups;
    for (std::size_t i = 0; i < depths.size(); ++i)
        groups += (i == 0 ? "" : "; ") + listed(sizes[i]) + " " + depths[i];
    return fillIn(translate("IconContents", "It holds %1 images: %2."),
                  {std::to_string(entries.size()), groups});
}

std::string notIconContents(std::span<const std::uint8_t> bytes) {
    if (raster::isPng(bytes))
        return translate("IconContents", "It is a PNG picture, not an icon or cursor file.");
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return translate("IconContents", "It is a Windows bitmap, not an icon or cursor file.");
    // The two words take four bytes; checkFileHeader calls this only after making sure of six.
    return fillIn(translate("IconContents",
                            "Its header gives the reserved word %1 and the type "
                            "%2; an icon file has 0 and 1, a cursor file 0 and 2."),
                  {std::to_string(raster::le16(bytes, 0)), std::to_string(raster::le16(bytes, 2))});
}

}  // namespace kelvo::document
