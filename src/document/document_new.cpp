/*
 * Builds a blank one-image document in the Document passed in. Name, kind and format are set
 * first, then the default palette for that depth is read, and the temporary bitmaps are built from
 * both. The image list is made and the loading mark cleared only once the bitmaps stand.
 */
#include <algorithm>
#include <vector>

#include "document/data_files.h"
#include "document/document_images.h"
#include "document/document_io.h"
#include "document/temp_bitmaps.h"
#include "raster/translation.h"

namespace kelvo::document {

namespace {

// Builds the temporary bitmaps and loads a blank, fully transparent image from them.
void buildBlankImage(Document& doc, platform::FileSystem& files, FileForm& fileForm) {
    const DetailInfo& info = detailInfo(doc.format.detail);
    // The pixel areas written are overwritten as soon as the bitmaps are loaded.
    const std::vector<std::uint8_t> colourRows(std::size_t(info.colourRowsBytes), 0);
    const std::vector<std::uint8_t> maskRows(std::size_t(info.maskRowsBytes), 0);
    buildTempBitmaps(files, fileForm, doc, doc.palette, colourRows, maskRows);
    // Black under a white mask leaves the background as it is; another colour there could alter
    // what shows through.
    doc.picToUse.bitmap().fill(raster::kBlack);
    doc.picMask.bitmap().fill(raster::kWhite);
}

}  // namespace

void createNewDocument(Document& doc, platform::FileSystem& files, TempNamePool& temps, Kind kind,
                       int detail, const std::string& fileName) {
    doc.fileName = fileName;
    doc.format.kind = kind;
    doc.hotSpotX = 0;
    doc.hotSpotY = 0;
    doc.format.setDetail(detail);

    const std::string palettePath = dataFilePath(temps.homeDir(), kDefaultPaletteFile);
    // Checked before temporary names are taken, so this throw has none to give back.
    if (!files.fileExists(palettePath))
        throw DocumentError(raster::translate(
            "DocumentFiles", "Cannot locate file \"defpal.dat\". Palette initial error."));
    doc.palette = readDefaultPalette(files, palettePath, doc.format.bitCount);

    // Stays outside the try: the handler discards names, and a failed acquire has given none.
    doc.temp = temps.acquire(fileName);
    try {
        buildBlankImage(doc, files, temps.fileForm());
    } catch (...) {
        discardTempBitmaps(doc, files, temps);
        throw;
    }
    doc.images = oneMadeImage(doc);
    doc.currentImage = 0;
    doc.loading = false;
}

}  // namespace kelvo::document
