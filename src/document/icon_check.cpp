#include "document/icon_check.h"

#include <algorithm>

#include "document/document_io.h"
#include "document/file_names.h"
#include "document/icon_pixels.h"
#include "platform/file_error.h"

namespace kelvo::document {

const char* findingCodeName(FindingCode code) {
    switch (code) {
        case FindingCode::HotSpotOnTransparent:
            return "hot-spot-on-transparent";
        case FindingCode::HotSpotOutsideShape:
            return "hot-spot-outside-shape";
        case FindingCode::ScreenInvertingPixels:
            return "screen-inverting-pixels";
        case FindingCode::FullyTransparent:
            return "fully-transparent";
        case FindingCode::NoTransparentPixel:
            return "no-transparent-pixel";
        case FindingCode::SeveralImages:
            return "several-images";
        case FindingCode::HeaderField:
            return "header-field";
        case FindingCode::NonStandardColours:
            return "non-standard-colours";
        case FindingCode::HotSpotMovesAcrossSizes:
            return "hot-spot-moves-across-sizes";
        case FindingCode::SizeMissingForScale:
            return "size-missing-for-scale";
        case FindingCode::RoleMissingFromTheme:
            return "role-missing-from-theme";
    }
    return "unknown";
}

namespace {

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

// Opening a folder fails as any unopenable file does; the check says what it is.
constexpr const char* kFolderText = "This is a folder, not a file: it cannot be checked.";

bool isFolder(platform::FileSystem& files, const std::string& path) {
    return files.fileId(path).has_value() && !files.fileExists(path);
}

}  // namespace

CheckReport checkIconFile(platform::FileSystem& files, const std::string& fileName) {
    CheckReport report;
    report.fileName = fileName;
    report.kind = kindFromExtension(fileName);
    if (report.kind == Kind::AnimatedCursor) {
        report.error = "Function not available in this version";
        return report;
    }
    try {
        checkBytes(report, files.readAll(fileName));
    } catch (const platform::FileError& e) {
        report.error = isFolder(files, fileName) ? kFolderText : e.what();
    } catch (const DocumentError& e) {
        report.error = shownText(e);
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
        const std::vector<std::uint8_t> bytes = files.readAll(doc.fileName);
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
