#include "document/icon_check.h"

#include <algorithm>

#include "document/document_io.h"
#include "document/file_names.h"
#include "document/icon_file_bytes.h"
#include "document/icon_pixels.h"
#include "platform/file_error.h"
#include "raster/translation.h"

namespace kelvo::document {

namespace {

constexpr FindingKind kFindingKinds[] = {
    {"hot-spot-on-transparent", "The cursor's hot spot lies on a transparent pixel.",
     FindingCode::HotSpotOnTransparent, Severity::Warning},
    {"hot-spot-outside-shape", "The cursor's hot spot lies outside the drawn shape.",
     FindingCode::HotSpotOutsideShape, Severity::Warning},
    {"screen-inverting-pixels",
     "Transparent pixels with a colour invert the screen on Windows and show black or their "
     "colour elsewhere.",
     FindingCode::ScreenInvertingPixels, Severity::Warning},
    {"fully-transparent", "The image is fully transparent, so nothing shows.",
     FindingCode::FullyTransparent, Severity::Error},
    {"no-transparent-pixel", "The image has no transparent pixel and shows as a full square.",
     FindingCode::NoTransparentPixel, Severity::Note},
    {"several-images", "The file holds several images; the editor keeps one.",
     FindingCode::SeveralImages, Severity::Note},
    {"header-field", "A header field holds a value other readers trip over.",
     FindingCode::HeaderField, Severity::Warning},
    {"non-standard-colours", "A 16-colour image uses colours other than the standard 16.",
     FindingCode::NonStandardColours, Severity::Note},
    {"hot-spot-moves-across-sizes",
     "A cursor's hot spot is not at the same place in each of its sizes, so the pointer jumps "
     "when the size changes.",
     FindingCode::HotSpotMovesAcrossSizes, Severity::Warning},
    {"size-missing-for-scale",
     "A cursor has no image for a common screen scale, so desktops blur a scaled one.",
     FindingCode::SizeMissingForScale, Severity::Note},
    {"role-missing-from-theme",
     "A cursor theme has no cursor for a role, so desktops show their own there.",
     FindingCode::RoleMissingFromTheme, Severity::Note},
};

constexpr bool inCodeOrder() {
    for (std::size_t i = 0; i < std::size(kFindingKinds); ++i)
        if (std::size_t(kFindingKinds[i].code) != i)
            return false;
    return true;
}
static_assert(inCodeOrder(), "findingKind() looks a code up by its number");

}  // namespace

const char* severityName(Severity severity) {
    switch (severity) {
        case Severity::Error:
            return "error";
        case Severity::Warning:
            return "warning";
        case Severity::Note:
            return "note";
    }
    return "note";
}

std::span<const FindingKind> findingKinds() {
    return kFindingKinds;
}

const FindingKind& findingKind(FindingCode code) {
    return kFindingKinds[std::size_t(code)];
}

const char* findingCodeName(FindingCode code) {
    return findingKind(code).name;
}

const char* checkFailureName(CheckFailure failure) {
    switch (failure) {
        case CheckFailure::NotFound:
            return "not-found";
        case CheckFailure::AccessDenied:
            return "access-denied";
        case CheckFailure::Folder:
            return "folder";
        case CheckFailure::NotAFile:
            return "not-a-file";
        case CheckFailure::ReadError:
            return "read-error";
        case CheckFailure::Damaged:
            return "damaged";
        case CheckFailure::Unsupported:
            return "unsupported";
        case CheckFailure::AnimatedCursor:
            return "animated-cursor";
    }
    return "read-error";
}

namespace {

CheckFailure failureOf(const platform::FileError& e) {
    switch (e.failure()) {
        case platform::FileFailure::NotFound:
            return CheckFailure::NotFound;
        case platform::FileFailure::AccessDenied:
            return CheckFailure::AccessDenied;
        case platform::FileFailure::Folder:
            return CheckFailure::Folder;
        case platform::FileFailure::NotAFile:
            return CheckFailure::NotAFile;
        default:
            return CheckFailure::ReadError;
    }
}

void checkBytes(CheckReport& report, std::span<const std::uint8_t> bytes) {
    const IconImage image = parseIconFile(bytes, report.fileName);
    const bool cursor = report.kind == Kind::Cursor;
    report.detail = image.detail;
    report.hotSpotX = cursor ? image.hotSpotX : 0;
    report.hotSpotY = cursor ? image.hotSpotY : 0;
    const IconPixels pixels = decodeIconPixels(bytes, image);
    report.findings = checkImage(
        {pixels.colour, pixels.mask, report.kind, report.detail, report.hotSpotX, report.hotSpotY});
    const std::vector<Finding> layout = checkLayout(bytes, image, report.kind);
    report.findings.insert(report.findings.end(), layout.begin(), layout.end());
}

// Opening a folder fails as any unopenable file does; the check says what it is (and a pipe
// or a device is not one).
constexpr const char* kFolderText =
    QT_TRANSLATE_NOOP("IconCheck", "This is a folder, not a file: it cannot be checked.");

}  // namespace

CheckReport checkIconFile(platform::FileSystem& files, const std::string& fileName) {
    CheckReport report;
    report.fileName = fileName;
    report.kind = kindFromExtension(fileName);
    if (report.kind == Kind::AnimatedCursor) {
        report.error =
            raster::translate("DocumentSession", "Function not available in this version");
        report.failure = CheckFailure::AnimatedCursor;
        return report;
    }
    try {
        checkBytes(report, readIconFileBytes(files, fileName));
    } catch (const platform::FileError& e) {
        report.failure = failureOf(e);
        report.error = report.failure == CheckFailure::Folder
                           ? raster::translate("IconCheck", kFolderText)
                           : platform::shownFileErrorText(e);
    } catch (const DamagedFileError& e) {
        report.error = shownText(e);
        report.failure = CheckFailure::Damaged;
    } catch (const DocumentError& e) {
        report.error = shownText(e);
        report.failure = CheckFailure::Unsupported;
    }
    return report;
}

CheckReport checkDocument(const Document& doc, platform::FileSystem& files) {
    CheckReport report;
    report.fileName = doc.fileName;
    report.kind = doc.format.kind;
    report.detail = doc.format.detail;
    report.hotSpotX = doc.hotSpotX;
    report.hotSpotY = doc.hotSpotY;
    report.findings = checkImage({doc.picToUse.bitmap(), doc.picMask.bitmap(), report.kind,
                                  report.detail, report.hotSpotX, report.hotSpotY});
    // A document not saved yet has only its image to check.
    if (!files.fileExists(doc.fileName))
        return report;
    try {
        const std::vector<std::uint8_t> bytes = readIconFileBytes(files, doc.fileName);
        const std::vector<Finding> layout =
            checkLayout(bytes, parseIconFile(bytes, doc.fileName), report.kind);
        report.findings.insert(report.findings.end(), layout.begin(), layout.end());
    } catch (const std::runtime_error& e) {
        // The file changed on disk since it was opened; the image is still checked.
        report.error = e.what();
    }
    return report;
}

raster::Rect findingBlock(const Finding& finding, int imageSize) {
    raster::Rect block;
    for (const raster::Point p : finding.pixels)
        block = block.united(raster::Rect::sized(std::clamp(p.x, 0, imageSize - 1),
                                                 std::clamp(p.y, 0, imageSize - 1), 1, 1));
    return block;
}

}  // namespace kelvo::document
