/*
 * Turns a picture into an icon or cursor file from the command line, then checks the file it
 * wrote. Both modes enter through runMakeMode, which collects the typed options; makeRequest turns
 * them into a complete MakeRequest or a message, before the picture is read. runMake then has
 * makeFile build the bytes, saves them, and runs the check on the saved file. Faults in the
 * options travel as returned strings, faults in reading, making or saving as exceptions caught in
 * runMake. Both end in status 2, while findings of the check give 1 at most.
 */
#include "app/cli/make_command.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <variant>

#include "document/check_report.h"
#include "document/document_io.h"
#include "document/file_names.h"
#include "document/icon_check.h"
#include "document/locations.h"
#include "document/made_file.h"
#include "document/picture_file.h"
#include "document/whole_file_save.h"
#include "platform/file_error.h"

namespace kelvo::app {

namespace {

// What --make-icon or --make-cursor is asked to make.
struct MakeRequest {
    std::string picture;
    std::string output;  // with its kind's extension forced, as a save forces it
    // Starts as the mode's preset; the options then replace its images, hot spot and dithering.
    document::PictureSet set;
};

// The options of the two modes as typed; empty where not given.
struct MakeOptions {
    std::string sizes;    // "16,32,48,256"
    std::string depths;   // "32,8,4"
    std::string hotSpot;  // "X,Y" in the picture's pixels
    bool dither = false;
};

// These objects serve twice: the modes list them for the parser, and runMakeMode looks up their
// values with the same objects, so the names cannot drift apart.
const QCommandLineOption kSizes("sizes",
                                "With --make-icon or --make-cursor: the sizes to make, 1 to 256.",
                                "16,32,...");
const QCommandLineOption kDepths(
    "depths", "With --make-icon: the depths to make, of 32 (alpha), 8 and 4 bits.", "32,8,4");
const QCommandLineOption kDither(
    "dither", "With --make-icon: 8- and 4-bit images dithered (Floyd-Steinberg).");
const QCommandLineOption kHotSpot("hot-spot",
                                  "With --make-cursor: the hot spot, a pixel of the picture.",
                                  "X,Y");

// "16,32,48": whole numbers between commas, nothing else.
std::optional<std::vector<int>> numberList(const std::string& text) {
    std::vector<int> numbers;
    const char* at = text.data();
    const char* end = at + text.size();
    while (true) {
        int n = 0;
        // from_chars skips no blanks and takes no plus sign, but it does take a minus, so callers
        // must check the range. A number too large for int is an error like any other.
        const auto [next, error] = std::from_chars(at, end, n);
        if (error != std::errc() || next == at)
            return std::nullopt;
        numbers.push_back(n);
        if (next == end)
            return numbers;
        if (*next != ',')
            return std::nullopt;
        // After a comma another number must follow: "16," arrives here with nothing left, and the
        // next round refuses it.
        at = next + 1;
    }
}

// Replaces the set's images when sizes or depths are given and returns a message when either
// cannot be read. With neither option the preset's images stay as they are. With --sizes 16,32
// alone, both sizes are made at 32 bits; with --depths 8,4 alone, the preset's sizes are each
// asked for at 8 and 4 bits.
std::optional<std::string> readSizes(const MakeOptions& options, document::PictureSet& set) {
    if (options.sizes.empty() && options.depths.empty())
        return std::nullopt;
    std::vector<int> sizes;
    std::vector<int> depths{32};
    // The preset may hold a size at several depths; each size is kept once, in the order of its
    // first appearance, because imagesOf is given sizes and depths as separate lists.
    for (const document::ImageRequest r : set.images)
        if (std::find(sizes.begin(), sizes.end(), r.size) == sizes.end())
            sizes.push_back(r.size);
    if (!options.sizes.empty()) {
        const auto given = numberList(options.sizes);
        if (!given)
            return "--sizes takes sizes between commas, such as 16,32,48,256; not \"" +
                   options.sizes + "\".";
        sizes = *given;
    }
    if (!options.depths.empty()) {
        const auto given = numberList(options.depths);
        if (!given)
            return "--depths takes depths between commas, such as 32,8,4; not \"" + options.depths +
                   "\".";
        depths = *given;
    }
    // Ranges are not looked at here; makeRequest puts the finished set through pictureSetFault.
    set.images = document::imagesOf(sizes, depths);
    return std::nullopt;
}

// An icon passes through untouched. For a cursor exactly two numbers are needed, neither negative:
// "3,5" is column 3, row 5, while "3" and "3,-5" are refused. Whether the pixel lies inside the
// picture can only be told in makeFile, once the picture is read.
std::optional<std::string> readHotSpot(const MakeOptions& options, document::PictureSet& set) {
    if (set.kind != document::Kind::Cursor)
        return std::nullopt;
    const auto spot = numberList(options.hotSpot);
    if (!spot || spot->size() != 2 || (*spot)[0] < 0 || (*spot)[1] < 0)
        return "--hot-spot takes the column and row of a pixel of the picture, such as 3,5; not "
               "\"" +
               options.hotSpot + "\".";
    set.hotSpot = {(*spot)[0], (*spot)[1]};
    return std::nullopt;
}

// For the line that says what was made, such as "32x32 32-bit, 256x256 32-bit PNG".
std::string imageList(const std::vector<document::MadeImage>& images) {
    std::string list;
    for (const document::MadeImage& image : images) {
        const document::ImageRequest r = image.request;
        list += (list.empty() ? "" : ", ") + std::to_string(r.size) + "x" + std::to_string(r.size) +
                " " + std::to_string(r.bitCount) + "-bit" + (image.storedAsPng ? " PNG" : "");
    }
    return list;
}

// The picture and the data files, made into the file's bytes.
std::vector<std::uint8_t> makeFile(const MakeRequest& request, platform::FileSystem& files,
                                   platform::PictureDecoder& decoder,
                                   std::vector<document::MadeImage>& images) {
    const std::unique_ptr<platform::Picture> picture =
        document::readPicture(files, decoder, request.picture);
    // Thrown as a PictureError so that runMake reports it in the same way as a picture that cannot
    // be used.
    if (const auto fault = document::hotSpotFault(*picture, request.set))
        throw platform::PictureError(*fault);
    const document::Environment env = document::Environment::ofProcess(files.currentDirectory());
    const document::DefaultPalettes palettes =
        document::readDefaultPalettes(files, document::findHomeDir(env, files));
    // Handed back through the parameter because runMake lists the images after the save, when only
    // the bytes would be left.
    images = document::makeImages(*picture, request.set, palettes);
    return document::madeFileBytes(images, request.set.kind);
}

// The request for a picture and an output file of `kind`, the preset's sizes and depths
// where the options give none; a message saying what is wrong when an option is.
std::variant<MakeRequest, std::string> makeRequest(document::Kind kind, const std::string& picture,
                                                   const std::string& output,
                                                   const MakeOptions& options) {
    const bool cursor = kind == document::Kind::Cursor;
    MakeRequest request{picture, document::forceExtension(output, kind),
                        document::presetSet(cursor ? document::Preset::Cursor
                                                   : document::Preset::WindowsApplicationIcon)};
    // Asked before the other options are read, so that a missing hot spot gets its own message and
    // not the one for a malformed value.
    if (cursor && options.hotSpot.empty())
        return std::string("--make-cursor needs --hot-spot X,Y.");
    if (const auto fault = readSizes(options, request.set))
        return *fault;
    if (const auto fault = readHotSpot(options, request.set))
        return *fault;
    // Comes after the options are applied, so it judges the sizes and depths that will really be
    // made.
    if (const auto fault = document::pictureSetFault(request.set))
        return *fault;
    request.set.dithering =
        options.dither ? raster::Dithering::FloydSteinberg : raster::Dithering::None;
    return request;
}

// Makes the file, prints what was written and its check; returns the exit status.
int runMake(const MakeRequest& request, platform::FileSystem& files,
            platform::PictureDecoder& decoder, std::ostream& out, std::ostream& err) {
    // Declared outside the try block because the report after it still needs the list.
    std::vector<document::MadeImage> images;
    try {
        const std::vector<std::uint8_t> bytes = makeFile(request, files, decoder, images);
        const document::Environment env =
            document::Environment::ofProcess(files.currentDirectory());
        // Reached only when all the bytes are ready, so a fault in the picture leaves the output
        // file untouched.
        document::saveWholeFile(files, request.output, bytes, document::backupFolder(env));
    } catch (const platform::PictureError& e) {
        err << "KelvoEdit: " << e.what() << "\n";
        return kUsageError;
    } catch (const document::DocumentError& e) {
        err << "KelvoEdit: " << e.what() << "\n";
        return kUsageError;
    } catch (const platform::FileError& e) {
        err << "KelvoEdit: Cannot write \"" << request.output << "\": " << e.what() << "\n";
        return kUsageError;
    }
    out << "Made " << request.output << ": " << imageList(images) << ".\n";
    // The file is made whatever its check says; one the check cannot open is a finding.
    const document::CheckReport report = document::checkIconFile(files, request.output);
    out << document::reportText(report);
    // Status 2 means that nothing was made, so a higher status from the check is brought down to 1
    // here: 0 stays 0, 1 stays 1, 2 becomes 1.
    return std::min(document::checkStatus({report}), 1);
}

int runMakeMode(const ModeRun& run, document::Kind kind, const ProgramMode& mode) {
    // The mode's leastArguments sets only a lower limit; this refuses a third argument as well.
    if (run.arguments.size() != 2) {
        run.err << "KelvoEdit: --" << mode.name.toStdString()
                << " takes a picture and the file to make.\n"
                << usageLine(mode).toStdString() << "\n";
        return kUsageError;
    }
    const auto value = [&](const QCommandLineOption& option) {
        return run.options.value(option).toStdString();
    };
    // The values follow the field order of MakeOptions. The first three are all strings, so a swap
    // would compile and go unnoticed.
    const auto request =
        makeRequest(kind, run.arguments[0], run.arguments[1],
                    {value(kSizes), value(kDepths), value(kHotSpot), run.options.isSet(kDither)});
    if (const auto* refusal = std::get_if<std::string>(&request)) {
        run.err << "KelvoEdit: " << *refusal << "\n" << usageLine(mode).toStdString() << "\n";
        return kUsageError;
    }
    // The decoder is used without a test for null: drawsPictures, set on both modes, is what has
    // them run in the editor's program, where there is one.
    return runMake(std::get<MakeRequest>(request), run.files, *run.pictures, run.out, run.err);
}

}  // namespace

// The function given as run captures nothing and builds the mode afresh for its name and usage
// line. That happens when the mode runs, not while it is being made, so the call does not repeat
// itself endlessly.
ProgramMode makeIconMode() {
    return {
        "make-icon",
        "Makes an icon of every usual size from a picture (PNG, JPEG, BMP, GIF, WebP or "
        "SVG), then checks it. Exit status 0: nothing found, 1: findings, 2: not made.",
        "PICTURE OUT.ico [--sizes 16,32,...] [--depths 32,8,4] [--dither]",
        2,
        {kSizes, kDepths, kDither},
        [](const ModeRun& run) { return runMakeMode(run, document::Kind::Icon, makeIconMode()); },
        true};
}

ProgramMode makeCursorMode() {
    return {"make-cursor",
            "Makes a cursor of every usual size from a picture, the hot spot scaled to each, "
            "then checks it.",
            "PICTURE OUT.cur --hot-spot X,Y [--sizes 32,48,...]",
            2,
            {kSizes, kHotSpot},
            [](const ModeRun& run) {
                // The kind passed here decides the preset, the forced extension and whether a hot
                // spot is needed.
                return runMakeMode(run, document::Kind::Cursor, makeCursorMode());
            },
            true};
}

}  // namespace kelvo::app
