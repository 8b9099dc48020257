/*
 * Exports the open cursor document as an X cursor file. The document's kind is checked first, then
 * a name is asked for, and only once one is chosen are the images built and written.
 */
#include "document/xcursor_export.h"

#include "document/document_cursor_images.h"
#include "document/error_report.h"
#include "document/file_names.h"
#include "document/xcursor_file.h"
#include "raster/translation.h"

namespace kelvo::document {

namespace {

// X cursor files go without an extension, under the names desktops look them up by.
std::string xcursorFilter() {
    return raster::translate("XcursorExport", "X cursor (any name)|*");
}

// Cuts only the extension's length off the end, so a folder in front of the name stays in what the
// dialog is offered.
std::string offeredName(const std::string& fileName) {
    const std::string extension = extensionOf(fileName);
    return fileName.substr(0, fileName.size() - extension.size());
}

}  // namespace

void exportXcursorFile(platform::UserInterface& ui, platform::FileSystem& files,
                       const Document& doc) {
    if (doc.format.kind != Kind::Cursor) {
        ui.message(
            platform::MessageKind::Error,
            raster::fillIn(
                raster::translate("XcursorExport",
                                  "%1 is an icon. Only a cursor can be exported as an X cursor."),
                {fileNamePart(doc.fileName)}),
            unsigned(platform::Button::Ok));
        return;
    }
    const std::optional<std::string> chosen =
        ui.saveFileName({raster::translate("XcursorExport", "Export to X cursor"), xcursorFilter(),
                         offeredName(doc.fileName)});
    // The images are built inside the lambda too, so a failure there is reported like one in the
    // writing.
    if (chosen)
        reportingErrors(ui, [&] { writeXcursorFile(files, *chosen, cursorImages(doc)); });
}

}  // namespace kelvo::document
