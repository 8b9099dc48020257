/*
 * Checks icon and cursor files, or an open document, and reports what other programs would show
 * badly. checkIconFile reads a file and hands its bytes to checkIconBytes, while checkDocument
 * works from the images as they are being edited and reads the saved file just for its headers.
 * Both ways gather facts and pixel findings image by image, add the findings on layout and those
 * on the images together, and call nameTheImages last. A finding's image index ties it to an
 * image, with -1 for the file as a whole. File and document errors end up as text in the report.
 */
#include "document/icon_check.h"

#include <algorithm>

#include "document/document_images.h"
#include "document/document_io.h"
#include "document/family_check.h"
#include "document/file_names.h"
#include "document/icon_contents.h"
#include "document/icon_directory.h"
#include "document/icon_family.h"
#include "document/icon_file_bytes.h"
#include "document/icon_pixels.h"
#include "platform/file_error.h"
#include "raster/translation.h"

namespace kelvo::document {

namespace {

// One row for each finding code: its name, a general description, the code and its severity. The
// rows stand in the numeric order of FindingCode, because findingKind uses the code as an index.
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
    {"same-size-and-depth",
     "Two images of the file have the same size and depth, so programs show only one of them.",
     FindingCode::SameSizeAndDepth, Severity::Warning},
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

// Runs while compiling, so a row out of place stops the build. It walks the rows, not the
// enumerators: a code added at the end needs its row here as well.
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
    // No range check is made, so the code must have a row. The reference points into the static
    // table and stays valid for the whole run.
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
    // Reached only by a value that is none of the enumerators; it is told as a read error.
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
        // Failures without a name of their own in the report are told as read errors.
        default:
            return CheckFailure::ReadError;
    }
}

// What the check says of an image read from a file: a cursor's hot spot as the editor
// reads it for an image it edits (the low bytes), as stored for any other.
ImageFacts factsOf(const IconEntry& entry, Kind kind) {
    const bool cursor = kind == Kind::Cursor;
    const bool edited = editableDetail(entry).has_value();
    return {entryDescription(entry),
            entry.width,
            entry.height,
            entry.bitCount,
            entry.storage == EntryStorage::Png,
            cursor ? (edited ? entry.hotSpotX & 0xFF : entry.hotSpotX) : 0,
            cursor ? (edited ? entry.hotSpotY & 0xFF : entry.hotSpotY) : 0};
}

// Where an image in one of the three formats lies in its file, as parseIconFile finds the
// first.
IconImage placeOf(const IconEntry& entry, int detail, const ImageFacts& facts, int index,
                  std::size_t count) {
    // The third value is the table's size in bytes, four for each entry: 256 entries give 1024.
    // The hot spot comes from the facts, so it is already cut to its low bytes or set to 0 for an
    // icon.
    return {detail,         entry.fields.offset, 4 * entry.layout.tableEntries,
            facts.hotSpotX, facts.hotSpotY,      int(count),
            index};
}

// Appends the findings after setting the image each belongs to, overwriting any index they came
// with; -1 marks the file itself.
void add(std::vector<Finding>& to, std::vector<Finding> findings, int image) {
    for (Finding& finding : findings) {
        finding.image = image;
        to.push_back(std::move(finding));
    }
}

// The directory and headers of a file's images, as read from `bytes`: one image as it was
// always checked, its file's type told for the file as a whole; several each on its own.
std::vector<Finding> checkFileLayout(std::span<const std::uint8_t> bytes,
                                     const std::vector<IconEntry>& entries, const IconImage& first,
                                     Kind kind) {
    std::vector<Finding> findings;
    const std::vector<Finding> fileType = checkFileType(bytes, kind);
    if (entries.size() == 1) {
        for (Finding& finding : checkLayout(bytes, first, kind)) {
            // checkLayout's findings may include the one on the file's type, which is recognized
            // by having exactly the text checkFileType gives. It gets -1 and the others image 0,
            // so the two functions must go on wording it alike.
            const bool ofFile = !fileType.empty() && finding.text == fileType.front().text;
            finding.image = ofFile ? -1 : 0;
            findings.push_back(std::move(finding));
        }
        return findings;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IconEntry& entry = entries[i];
        // An image in one of the editor's three formats has its headers checked in full at its own
        // place in the file; any other is only compared with its directory entry.
        if (const std::optional<int> detail = editableDetail(entry))
            add(findings,
                checkImageLayout(
                    bytes, placeOf(entry, *detail, factsOf(entry, kind), int(i), entries.size())),
                int(i));
        else
            add(findings, checkEntryAgainstImage(bytes, int(i), entry), int(i));
    }
    // With several images the file's type is checked once, apart from the loop, so that it is not
    // repeated for each image.
    add(findings, fileType, -1);
    return findings;
}

void checkBytes(CheckReport& report, std::span<const std::uint8_t> bytes) {
    // Both parsers run before the report is filled in, so an exception from either leaves it with
    // just its name and kind. checkIconBytes catches it and adds the error.
    const IconImage image = parseIconFile(bytes, report.fileName);
    const IconFamily family = readIconFamily(bytes, report.fileName);
    const bool cursor = report.kind == Kind::Cursor;
    report.detail = image.detail;
    report.hotSpotX = cursor ? image.hotSpotX : 0;
    report.hotSpotY = cursor ? image.hotSpotY : 0;
    std::vector<IconEntry> entries;
    for (std::size_t i = 0; i < family.images.size(); ++i) {
        const FamilyImage& member = family.images[i];
        const ImageFacts facts = factsOf(member.entry, report.kind);
        report.images.push_back(facts);
        entries.push_back(member.entry);
        const std::optional<int> detail = editableDetail(member.entry);
        // Pixels are checked only where a picture could be had. An image without one still has its
        // facts in the report and takes part in the layout checks and the comparison below.
        if (detail && member.picture) {
            const IconImage place =
                placeOf(member.entry, *detail, facts, int(i), family.images.size());
            const IconPixels pixels = decodeIconPixels(bytes, place);
            add(report.findings,
                checkImage({pixels.colour, pixels.mask, report.kind, *detail, facts.hotSpotX,
                            facts.hotSpotY}),
                int(i));
        } else if (member.picture) {
            add(report.findings,
                checkPicture(*member.picture, report.kind, facts.hotSpotX, facts.hotSpotY), int(i));
        }
    }
    const std::vector<Finding> layout = checkFileLayout(bytes, entries, image, report.kind);
    const std::vector<Finding> together = checkImagesTogether(report.images, report.kind);
    report.findings.insert(report.findings.end(), layout.begin(), layout.end());
    report.findings.insert(report.findings.end(), together.begin(), together.end());
    // This comes last because it orders and names the findings of the whole report; any added
    // later would stay unnamed.
    nameTheImages(report);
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
    // The extension alone decides this, before the file is opened, so the answer is the same for a
    // file that does not exist.
    if (report.kind == Kind::AnimatedCursor) {
        report.error =
            raster::translate("DocumentSession", "Function not available in this version");
        report.failure = CheckFailure::AnimatedCursor;
        return report;
    }
    try {
        // checkIconBytes turns document errors into a report itself, so the DocumentError handler
        // below is for those thrown while the file is read.
        return checkIconBytes(readIconFileBytes(files, fileName), fileName);
    } catch (const platform::FileError& e) {
        // The failure is set first because the choice of text below depends on it.
        report.failure = failureOf(e);
        report.error = report.failure == CheckFailure::Folder
                           ? raster::translate("IconCheck", kFolderText)
                           : platform::shownFileErrorText(e);
    } catch (const DocumentError& e) {
        // Too large to be read.
        report.error = shownText(e);
        report.failure = CheckFailure::Unsupported;
    }
    return report;
}

CheckReport checkIconBytes(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    CheckReport report;
    report.fileName = fileName;
    report.kind = kindFromExtension(fileName);
    try {
        checkBytes(report, bytes);
    } catch (const DamagedFileError& e) {
        report.error = shownText(e);
        report.failure = CheckFailure::Damaged;
    } catch (const DocumentError& e) {
        report.error = shownText(e);
        report.failure = CheckFailure::Unsupported;
    }
    return report;
}

namespace {

// An image of an open document as it is now.
ImageFacts factsOf(const Document& doc, std::size_t index) {
    ImageFacts facts;
    facts.description = imageDescription(doc, index);
    const bool cursor = doc.format.kind == Kind::Cursor;
    if (const std::optional<int> detail = imageDetail(doc, index)) {
        const DetailInfo& info = detailInfo(*detail);
        facts.width = facts.height = info.imageSize;
        facts.bitCount = info.bitCount;
        // The current image's hot spot is kept in the document itself, while the other editable
        // images keep theirs in their state. Reading the state for the current one could miss the
        // latest edit.
        const raster::Point hot = index == doc.currentImage
                                      ? raster::Point{doc.hotSpotX, doc.hotSpotY}
                                      : doc.images[index].state->hotSpot;
        facts.hotSpotX = cursor ? hot.x : 0;
        facts.hotSpotY = cursor ? hot.y : 0;
        return facts;
    }
    // An image without a detail must have `stored` set, since its facts are read from there
    // unchecked. Its hot spot is taken whole, as for such an image read from a file.
    const IconEntry& entry = doc.images[index].stored->entry;
    facts.width = entry.width;
    facts.height = entry.height;
    facts.bitCount = entry.bitCount;
    facts.png = entry.storage == EntryStorage::Png;
    facts.hotSpotX = cursor ? entry.hotSpotX : 0;
    facts.hotSpotY = cursor ? entry.hotSpotY : 0;
    return facts;
}

std::vector<Finding> pixelFindings(const Document& doc, std::size_t index,
                                   const ImageFacts& facts) {
    const Kind kind = doc.format.kind;
    // The pixels have three sources: the document's own bitmaps for the current image, the kept
    // state for another editable one, and the picture read from the file for the rest. An image
    // with no picture gives no findings.
    if (index == doc.currentImage)
        return checkImage({doc.picToUse.bitmap(), doc.picMask.bitmap(), kind, doc.format.detail,
                           facts.hotSpotX, facts.hotSpotY});
    const DocumentImage& image = doc.images[index];
    if (image.editable()) {
        const WholePicture& picture = image.state->picture;
        return checkImage({picture.colour, picture.mask, kind, picture.format.detail,
                           facts.hotSpotX, facts.hotSpotY});
    }
    if (image.stored->picture)
        return checkPicture(*image.stored->picture, kind, facts.hotSpotX, facts.hotSpotY);
    return {};
}

// The headers of the file as last saved, where they are still those of the document's
// images: a save writes a new directory for images added or removed since.
std::vector<Finding> savedLayout(const Document& doc, std::span<const std::uint8_t> bytes) {
    const IconImage first = parseIconFile(bytes, doc.fileName);
    const std::vector<IconEntry> entries = listIconDirectory(bytes, doc.fileName).entries;
    // Findings are numbered by position in the file, so with another number of images they would
    // be pinned to the wrong ones. In that case the layout is left out altogether.
    if (entries.size() != imageCount(doc))
        return {};
    return checkFileLayout(bytes, entries, first, doc.format.kind);
}

}  // namespace

CheckReport checkDocument(const Document& doc, platform::FileSystem& files) {
    CheckReport report;
    report.fileName = doc.fileName;
    report.kind = doc.format.kind;
    report.detail = doc.format.detail;
    report.hotSpotX = doc.hotSpotX;
    report.hotSpotY = doc.hotSpotY;
    for (std::size_t i = 0; i < imageCount(doc); ++i) {
        report.images.push_back(factsOf(doc, i));
        add(report.findings, pixelFindings(doc, i, report.images.back()), int(i));
    }
    // A document not saved yet has only its images to check.
    if (files.fileExists(doc.fileName)) {
        try {
            // Parsing or reading may throw here. The pixel findings gathered above are already in
            // the report and stay there.
            const std::vector<Finding> layout =
                savedLayout(doc, readIconFileBytes(files, doc.fileName));
            report.findings.insert(report.findings.end(), layout.begin(), layout.end());
        } catch (const std::runtime_error& e) {
            // The file changed on disk since it was opened; the images are still checked.
            report.error = e.what();
        }
    }
    // Outside the file test, since it needs only the facts gathered above: an unsaved document and
    // one whose file failed to read are compared too.
    const std::vector<Finding> together = checkImagesTogether(report.images, report.kind);
    report.findings.insert(report.findings.end(), together.begin(), together.end());
    nameTheImages(report);
    return report;
}

raster::Rect findingBlock(const Finding& finding, int imageSize) {
    raster::Rect block;
    // Each pixel counts as a 1x1 square, moved to the nearest edge if it lies outside: in a
    // 32-pixel image (40, -3) becomes (31, 0). Pixels (3, 4) and (10, 6) give a block 8 wide and 3
    // high. imageSize must be at least 1, as std::clamp needs its lower bound not above the upper,
    // and a finding without pixels gives the default Rect.
    for (const raster::Point p : finding.pixels)
        block = block.united(raster::Rect::sized(std::clamp(p.x, 0, imageSize - 1),
                                                 std::clamp(p.y, 0, imageSize - 1), 1, 1));
    return block;
}

}  // namespace kelvo::document
