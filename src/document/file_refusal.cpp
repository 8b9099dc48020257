/*
 * Turns the refusal of a file into an exception with translated text, and an exception back into
 * the text shown to the user. The refusals name the file without its folder, and shownText adds
 * the contents that an UnsupportedFileError carries beside its message.
 */
#include "document/file_refusal.h"

#include "document/detail.h"
#include "document/document_io.h"
#include "document/file_names.h"
#include "platform/file_error.h"
#include "raster/translation.h"

namespace kelvo::document {

void refuseDamaged(const std::string& fileName, const std::string& why) {
    throw DamagedFileError(
        raster::fillIn(raster::translate("FileRefusal", "%1 is damaged: %2."),
                       {fileNamePart(fileName), raster::translate("FileRefusal", why.c_str())}));
}

void refuseUnsupported(const std::string& fileName, std::string contents) {
    throw UnsupportedFileError(
        raster::fillIn(raster::translate("FileRefusal", "%1 is not a %2, %3 or %4 icon or cursor."),
                       {fileNamePart(fileName), formatDescription(0), formatDescription(1),
                        formatDescription(2)}),
        std::move(contents));
}

std::string shownText(const std::exception& e) {
    const auto* refusal = dynamic_cast<const UnsupportedFileError*>(&e);
    if (const auto* failure = dynamic_cast<const platform::FileError*>(&e))
        return platform::shownFileErrorText(*failure);
    // The cast gives null for other exceptions, so that test must come before contents() is
    // called; those show their own message alone.
    if (refusal == nullptr || refusal->contents().empty())
        return e.what();
    return std::string(e.what()) + " " + refusal->contents();
}

}  // namespace kelvo::document
