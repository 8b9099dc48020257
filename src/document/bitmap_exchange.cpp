/*
 * Leads the user through importing and exporting a bitmap, leaving the reading, checking and
 * writing to the import functions. An import picks a file, reads it, asks for confirmation and
 * only then changes the document, so giving up at an earlier step leaves the image as it was. The
 * file work runs inside reportingErrors, which gets the user interface to report through.
 */
#include "document/bitmap_exchange.h"

#include <optional>

#include "document/bitmap_import.h"
#include "document/error_report.h"
#include "raster/translation.h"

namespace kelvo::document {

using platform::Button;
using platform::MessageKind;

namespace {

std::string bitmapFilter() {
    return raster::translate("BitmapExchange", "Windows Bitmap (bmp)|*.bmp");
}

// Empty both when the dialog is cancelled and when the file cannot be read or is refused, as the
// assignment is then never reached. `path` is set once a file is chosen, for the caller to name it
// in its question.
std::optional<raster::Bitmap> askPicture(platform::UserInterface& ui, platform::FileSystem& files,
                                         std::string& path) {
    platform::FileDialogRequest request{raster::translate("BitmapExchange", "Import from BMP"),
                                        bitmapFilter(), ""};
    request.mustExist = true;
    const std::optional<std::string> chosen = ui.openFileName(request);
    if (!chosen)
        return std::nullopt;
    path = *chosen;
    std::optional<raster::Bitmap> picture;
    reportingErrors(ui, [&] { picture = readImportPicture(files, path); });
    return picture;
}

}  // namespace

bool importBitmapFile(platform::UserInterface& ui, platform::FileSystem& files, FileForm& fileForm,
                      Document& doc) {
    std::string path;
    std::optional<raster::Bitmap> picture = askPicture(ui, files, path);
    if (!picture)
        return false;
    // Asked after the picture was read, so a refused file never brings up the question. Any answer
    // but Yes keeps the current image.
    if (ui.message(
            MessageKind::Confirm,
            raster::fillIn(
                raster::translate("BitmapExchange", "Replace current image with \r\n%1?"), {path}),
            Button::Yes | Button::No) != Button::Yes)
        return false;
    // A failure part-way still leaves the imported format in the document.
    reportingErrors(ui, [&] { importPicture(doc, files, fileForm, std::move(*picture)); });
    return true;
}

void exportBitmapFile(platform::UserInterface& ui, platform::FileSystem& files,
                      const Document& doc) {
    const std::optional<std::string> chosen =
        ui.saveFileName({raster::translate("BitmapExchange", "Export to BMP"), bitmapFilter(), ""});
    // A cancelled dialog gives no name, and nothing is written.
    if (chosen)
        reportingErrors(ui, [&] { exportPicture(doc, files, *chosen); });
}

}  // namespace kelvo::document
