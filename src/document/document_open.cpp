#include <algorithm>
#include <vector>

#include "document/data_files.h"
#include "document/document_images.h"
#include "document/document_io.h"
#include "document/file_names.h"
#include "document/icon_family.h"
#include "document/icon_file.h"
#include "document/icon_file_bytes.h"
#include "document/temp_bitmaps.h"
#include "platform/file_error.h"
#include "raster/translation.h"

namespace kelvo::document {

namespace {

// Builds the temporary bitmaps from the image's own colour table and rows and loads them.
// Pixels stay as read, so another program's colour under a transparent pixel is kept.
void buildFromImage(Document& doc, platform::FileSystem& files, FileForm& fileForm,
                    std::span<const std::uint8_t> bytes, const IconImage& image) {
    const DetailInfo& info = detailInfo(image.detail);
    const std::size_t tableAt = image.imageOffset + kInfoHeaderBytes;
    const std::size_t rowsAt = tableAt + image.colourTableBytes;
    const std::size_t maskAt = rowsAt + std::size_t(info.colourRowsBytes);

    // A shorter table than the depth allows leaves the rest of the entries black.
    doc.palette = {};
    const std::span<const std::uint8_t> table = bytes.subspan(tableAt, image.colourTableBytes);
    std::copy(table.begin(), table.end(), doc.palette.begin());
    buildTempBitmaps(files, fileForm, doc, doc.palette,
                     bytes.subspan(rowsAt, std::size_t(info.colourRowsBytes)),
                     bytes.subspan(maskAt, std::size_t(info.maskRowsBytes)));
}

}  // namespace

OpenOutcome openDocument(Document& doc, platform::FileSystem& files, TempNamePool& temps,
                         const std::string& fileName) {
    doc.fileName = fileName;
    doc.format.kind = kindFromExtension(fileName);
    if (doc.format.kind == Kind::AnimatedCursor)
        return OpenOutcome::AnimatedCursor;
    openDocumentBytes(doc, files, temps, fileName, readIconFileBytes(files, fileName));
    return OpenOutcome::Opened;
}

void openDocumentBytes(Document& doc, platform::FileSystem& files, TempNamePool& temps,
                       const std::string& fileName, std::span<const std::uint8_t> bytes) {
    doc.fileName = fileName;
    doc.format.kind = kindFromExtension(fileName);
    // The image opened is the one the editor has always opened, refused as it always was;
    // every other image is read too, and anything damaged in them refuses the file.
    const IconImage image = parseIconFile(bytes, fileName);
    IconFamily family = readIconFamily(bytes, fileName);
    doc.format.setDetail(image.detail);
    // The kind follows the name: a cursor's hot spot in a file named .ico is ignored.
    const bool cursor = doc.format.kind == Kind::Cursor;
    doc.hotSpotX = cursor ? image.hotSpotX : 0;
    doc.hotSpotY = cursor ? image.hotSpotY : 0;

    if (!files.fileExists(dataFilePath(temps.homeDir(), kFileFormFile)))
        throw DocumentError(raster::translate(
            "DocumentFiles", "Cannot locate file \"fileform.dat\". Information reading error."));
    doc.temp = temps.acquire(fileName);
    try {
        buildFromImage(doc, files, temps.fileForm(), bytes, image);
    } catch (...) {
        discardTempBitmaps(doc, files, temps);
        throw;
    }
    doc.images =
        familyImages(std::move(family), doc.format.kind, std::size_t(image.entryIndex), doc);
    doc.currentImage = std::size_t(image.entryIndex);
    doc.loading = false;
}

}  // namespace kelvo::document
