/*
 * Reads all images of an icon or cursor file into one family, in the file's order, or throws and
 * returns nothing. The directory is checked first, then the total number of pixels, and only then
 * is each image decoded. An image that cannot be decoded for editing stays in the family with its
 * stored bytes and no picture.
 */
#include "document/icon_family.h"

#include "document/document_io.h"
#include "document/file_names.h"
#include "document/icon_entry_decode.h"
#include "raster/png_codec.h"
#include "raster/translation.h"

namespace kelvo::document {

using raster::fillIn;
using raster::translate;

namespace {

// Goes by the sizes in the headers, so a small file that claims huge images is refused before
// memory is taken for their pixels.
void checkTotalPixels(const IconDirectory& directory, const std::string& fileName) {
    std::uint64_t pixels = 0;
    for (const IconEntry& entry : directory.entries)
        pixels += std::uint64_t(entry.width) * std::uint64_t(entry.height);
    if (pixels > kLargestFamilyPixels)
        throw UnsupportedFileError(
            fillIn(translate("FileRefusal",
                             "%1 holds %2 images of %3 pixels in all, more than the "
                             "editor reads in one file."),
                   {fileNamePart(fileName), std::to_string(directory.entries.size()),
                    std::to_string(pixels)}));
}

}  // namespace

IconFamily readIconFamily(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    IconDirectory directory = readIconDirectory(bytes, fileName);
    checkTotalPixels(directory, fileName);
    IconFamily family;
    family.type = directory.type;
    family.images.reserve(directory.entries.size());
    const std::size_t count = directory.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        IconEntry& entry = directory.entries[i];
        try {
            // Decoded before the entry is moved into the family, since decoding reads the entry's
            // bytes.
            std::optional<raster::IconPicture> picture = decodeIconEntry(entry);
            family.images.push_back({std::move(entry), std::move(picture)});
        } catch (const raster::PngFormatError& e) {
            // Names the image counted from 1, so index 0 of three reads "image 1 of 3". One
            // unreadable PNG refuses the whole file.
            throw DamagedFileError(fillIn(
                translate("FileRefusal", "%1 is damaged: image %2 of %3 cannot be read. %4"),
                {fileNamePart(fileName), std::to_string(i + 1), std::to_string(count), e.what()}));
        }
    }
    return family;
}

}  // namespace kelvo::document
