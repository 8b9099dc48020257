#include "document/file_refusal.h"

#include "document/detail.h"
#include "document/document_io.h"
#include "document/file_names.h"

namespace kelvo::document {

void refuseDamaged(const std::string& fileName, const std::string& why) {
    throw DamagedFileError(fileNamePart(fileName) + " is damaged: " + why + ".");
}

void refuseUnsupported(const std::string& fileName, std::string contents) {
    throw UnsupportedFileError(fileNamePart(fileName) + " is not a " + formatDescription(0) + ", " +
                                   formatDescription(1) + " or " + formatDescription(2) +
                                   " icon or cursor.",
                               std::move(contents));
}

std::string shownText(const std::exception& e) {
    const auto* refusal = dynamic_cast<const UnsupportedFileError*>(&e);
    if (refusal == nullptr || refusal->contents().empty())
        return e.what();
    return std::string(e.what()) + " " + refusal->contents();
}

}  // namespace kelvo::document
