#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/detail.h"
#include "document/document.h"
#include "document/icon_file.h"
#include "platform/file_system.h"
#include "raster/bitmap.h"
#include "raster/geometry.h"

namespace kelvo::document {

struct IconEntry;

enum class FindingCode {
    HotSpotOnTransparent,
    HotSpotOutsideShape,
    ScreenInvertingPixels,
    FullyTransparent,
    NoTransparentPixel,
    SameSizeAndDepth,
    HeaderField,
    NonStandardColours,
    HotSpotMovesAcrossSizes,
    SizeMissingForScale,
    RoleMissingFromTheme,
};

// How much a finding matters: an error keeps the image from showing as drawn in other
// programs, a warning shows it in some of them otherwise than meant, a note is worth knowing.
enum class Severity { Error, Warning, Note };

// "error", "warning" or "note", as scripts and code-scanning tools name them.
const char* severityName(Severity severity);

// What every finding of one code shares.
struct FindingKind {
    const char* name;     // the stable name scripts match on, such as "hot-spot-on-transparent"
    const char* summary;  // one sentence on what such a finding means
    FindingCode code;
    Severity severity;
};

// Every kind of finding the check reports, in the order of FindingCode.
std::span<const FindingKind> findingKinds();
const FindingKind& findingKind(FindingCode code);
const char* findingCodeName(FindingCode code);

// Why a file could not be checked, for scripts that act on it.
enum class CheckFailure {
    NotFound,
    AccessDenied,
    Folder,
    NotAFile,  // a device or a pipe
    ReadError,
    Damaged,
    Unsupported,
    AnimatedCursor,
};

// The stable name of a failure, such as "not-found" or "damaged".
const char* checkFailureName(CheckFailure failure);

// One fault of a file, with the pixels it concerns (image columns and rows from the top
// left; none for faults of the file's header or directory).
struct Finding {
    FindingCode code;
    std::string text;
    std::vector<raster::Point> pixels;
    // The image it concerns, counted from 0 in the file's order; -1 for the file as a whole.
    int image = -1;
};

// One image of a checked file.
struct ImageFacts {
    std::string description;  // "48x48 256-colour", "256x256 32-bit PNG"
    int width = 0;
    int height = 0;
    int bitCount = 0;
    bool png = false;
    int hotSpotX = 0;  // cursors only
    int hotSpotY = 0;
};

// What the check found in one file. Without an error, the kind follows the name's
// extension as when the editor opens the file, and the hot spot counts for cursors only.
// The detail and the hot spot are those of the image the editor opens (or shows, for an
// open document); every image is in `images`, and a file of several prefixes each of its
// findings with the image it concerns.
struct CheckReport {
    std::string fileName;
    std::optional<std::string> error;  // the message the editor shows when it cannot open it
    CheckFailure failure = CheckFailure::ReadError;  // what the error is, when there is one
    Kind kind = Kind::Icon;
    int detail = 0;
    int hotSpotX = 0;
    int hotSpotY = 0;
    std::vector<ImageFacts> images;
    std::vector<Finding> findings;
};

// An image as drawn: the colour bitmap, its mask (1 transparent) and, for a cursor, the
// hot spot. `detail` is its format in the detail table, -1 for another size and depth.
struct CheckedImage {
    const raster::Bitmap& colour;
    const raster::Bitmap& mask;
    Kind kind;
    int detail;
    int hotSpotX;
    int hotSpotY;
};

// The faults of the pixels and colours: hot spot, screen-inverting pixels, transparency
// and, at 16 colours, colours other than the standard ones.
std::vector<Finding> checkImage(const CheckedImage& image);

// The faults of the directory and the headers around an image in one of the three formats,
// read as parseIconFile found it in `bytes`: fields other readers trip over, and a file
// whose type is not its name's.
std::vector<Finding> checkLayout(std::span<const std::uint8_t> bytes, const IconImage& image,
                                 Kind kind);
// Whether the file's type (icon or cursor) is its name's.
std::vector<Finding> checkFileType(std::span<const std::uint8_t> bytes, Kind kind);
// The same as checkLayout for another image of the file, the file's type left out.
std::vector<Finding> checkImageLayout(std::span<const std::uint8_t> bytes, const IconImage& image);
// An image in no format of the three: the directory entry at `index` against its own
// header, its size and its depth.
std::vector<Finding> checkEntryAgainstImage(std::span<const std::uint8_t> bytes, int index,
                                            const IconEntry& entry);

// Reads and checks one file with the reader that opens files; a file the editor would
// refuse gets its message as the report's error.
CheckReport checkIconFile(platform::FileSystem& files, const std::string& fileName);
// The same for a file's bytes not written yet, as if they were the file `fileName`.
CheckReport checkIconBytes(std::span<const std::uint8_t> bytes, const std::string& fileName);

// The rectangle around a finding's pixels; empty when it names none. A hot spot beyond the
// image is shown at the nearest edge pixel, where Try cursor puts it.
raster::Rect findingBlock(const Finding& finding, int imageSize);

// Checks an open document: its image as it is now, and the layout of its file as last
// saved, if there is one. A saved file that can no longer be read gives its message as the
// error beside the image's findings.
CheckReport checkDocument(const Document& doc, platform::FileSystem& files);

}  // namespace kelvo::document
