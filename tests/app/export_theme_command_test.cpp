/*
 * Exports cursor themes and reads them back with libXcursor and the program's own icon reader. One
 * test starts the real program as a process; the others call the same export inside the test
 * through exportTheme(), which hands back the status and both output streams. ExportFolder gives
 * each test a temporary directory: inputs are written beside an "out" folder, and the themes go
 * into that folder.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/cli/command_line.h"
#include "document/entry_encode.h"
#include "document/family_writer.h"
#include "document/icon_family.h"
#include "document/xcursor_file.h"
#include "icon_samples.h"
#include "platform/file_system.h"
// Xlib's macros (None, Bool) would break the headers above if they came first.
#include <X11/Xcursor/Xcursor.h>

namespace kelvo::testing {
namespace {

namespace fs = std::filesystem;
using test_support::Bytes;
using test_support::iconFile;
using test_support::squareSpec;

// Owns a temporary directory and deletes it with everything in it at the end of the test. It can't
// be copied, because the first copy to be destroyed would remove the folder under the other.
class ExportFolder {
  public:
    ExportFolder() {
        // mkdtemp writes the name it chose over the six X's, so it needs a buffer it may change,
        // not a literal.
        std::string pattern = (fs::temp_directory_path() / "kelvo-theme-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        fs::create_directory(path_ / "out");
    }
    ~ExportFolder() { fs::remove_all(path_); }
    ExportFolder(const ExportFolder&) = delete;
    ExportFolder& operator=(const ExportFolder&) = delete;

    // Makes the parent folders too, so a name may be "a/link.cur". The stream is a temporary that
    // closes at the end of its statement, so the bytes are in the file before the path is
    // returned.
    std::string write(const std::string& name, const Bytes& bytes) const {
        const fs::path path = path_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }
    std::string out() const { return (path_ / "out").string(); }
    std::string path(const std::string& name) const { return (path_ / name).string(); }

  private:
    fs::path path_;
};

Bytes cursorFile(int edge = 32, int bitCount = 4) {
    return iconFile(squareSpec(2, edge, bitCount));
}

// The status starts at -1, which is neither the 0 of a success nor the 2 of a refusal, so a run
// that set nothing can't pass for either.
struct ExportRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Puts the program's name and the option in front, so callers give just the theme's name, the
// output folder and the cursors. The list is taken by value because it is changed here.
ExportRun exportTheme(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"KelvoEdit", "--export-theme"});
    platform::PosixFileSystem files;
    std::ostringstream out;
    std::ostringstream err;
    ExportRun run;
    run.status = app::runWithoutWindow(app::readCommandLine(arguments), files, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Lets unique_ptr free what libXcursor allocated. unique_ptr skips the deleter for null, so a
// failed load needs no extra care.
struct ImagesFree {
    void operator()(XcursorImages* images) const { XcursorImagesDestroy(images); }
};

// The program, started without a display, writes a theme libXcursor reads: the red square
// of each cursor, opaque, on clear pixels, the hot spot where the .cur has it.
TEST(ExportThemeCommand, TheProgramWritesAThemeWithoutADisplayThatLibXcursorReads) {
    ExportFolder folder;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these left in, the program could find the display of whoever runs the tests, and the
    // test would no longer show that none is needed.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    program.setProcessEnvironment(environment);
    // The first two cursors get their roles from their file names; "hourglass.cur" is given its
    // role with "busy=".
    program.start(KELVO_EDIT_PROGRAM,
                  {"--export-theme", "Red", QString::fromStdString(folder.out()),
                   QString::fromStdString(folder.write("arrow.cur", cursorFile())),
                   QString::fromStdString(folder.write("aero_helpsel.cur", cursorFile(48, 8))),
                   "busy=" + QString::fromStdString(folder.write("hourglass.cur", cursorFile()))});
    // Waits up to 20 seconds. Without a finished process the exit code and the output checked
    // below mean nothing, so the test stops here.
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const std::string said = program.readAllStandardOutput().toStdString();
    EXPECT_NE(said.find("Wrote the X cursor theme " + folder.out() +
                        "/Red and the Windows "
                        "scheme " +
                        folder.out() + "/Red-windows (3 cursors)."),
              std::string::npos)
        << said;
    // The arrow has a 32x32 image only, and 150% of 32 is 48. Such remarks go to standard output
    // and leave the exit code at 0.
    EXPECT_NE(said.find("/arrow.cur: There is no 48x48 image for screens at 150%"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("  - The theme has no Working in background cursor"), std::string::npos);

    const std::unique_ptr<XcursorImages, ImagesFree> images(
        XcursorFilenameLoadAllImages((folder.out() + "/Red/cursors/question_arrow").c_str()));
    ASSERT_TRUE(images);
    ASSERT_EQ(images->nimage, 1);
    const XcursorImage& help = *images->images[0];
    EXPECT_EQ(help.size, 48u);
    EXPECT_EQ(help.xhot, 10u);
    EXPECT_EQ(help.yhot, 10u);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            // The square covers 4 to 19 both ways, 16 pixels a side: (4,4) is opaque red, (3,4)
            // and (20,4) are 0. Pixels lie row by row, hence y * 48 + x.
            const bool inSquare = x >= 4 && x <= 19 && y >= 4 && y <= 19;
            ASSERT_EQ(help.pixels[y * 48 + x], inSquare ? 0xFFFF0000u : 0u) << x << "," << y;
        }
    EXPECT_TRUE(fs::is_symlink(folder.out() + "/Red/cursors/wait"));
    EXPECT_EQ(fs::file_size(folder.out() + "/Red-windows/busy.cur"), cursorFile().size());
}

// Feeds the Windows folder of the first export to a second one, so what the program writes must
// also be something it reads. The first run is an ASSERT because the second has no input without
// it.
TEST(ExportThemeCommand, AWindowsSchemeFolderAndAnXCursorFileBecomeATheme) {
    ExportFolder folder;
    folder.write("a/link.cur", cursorFile());
    folder.write("a/unavailable.cur", cursorFile(48, 8));
    ASSERT_EQ(exportTheme({"First", folder.out(), folder.path("a/link.cur"),
                           folder.path("a/unavailable.cur")})
                  .status,
              0);
    // The extension tells nothing about this file, so its content must show that it is an X
    // cursor; the role comes from "move=" below.
    const std::string pointer = folder.path("pointer.bin");
    platform::PosixFileSystem files;
    // The hot spot has different x and y, so swapping them would show in the checks below.
    const document::CursorImage image{raster::RgbaImage(24, 24, 0xFFFFFFFF), 3, 4};
    document::writeXcursorFile(files, pointer, {&image, 1});

    const ExportRun run =
        exportTheme({"Second", folder.out(), folder.out() + "/First-windows", "move=" + pointer});
    ASSERT_EQ(run.status, 0) << run.err;
    // is_regular_file follows links, so a name that is a symbolic link passes as long as its
    // target is there.
    for (const char* name : {"hand2", "not-allowed", "fleur"})
        EXPECT_TRUE(fs::is_regular_file(folder.out() + "/Second/cursors/" + name)) << name;
    const std::unique_ptr<XcursorImages, ImagesFree> moved(
        XcursorFilenameLoadAllImages((folder.out() + "/Second/cursors/size_all").c_str()));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->images[0]->yhot, 4u);
    EXPECT_TRUE(fs::exists(folder.out() + "/Second-windows/link.cur"));
    // The X cursor goes into the Windows scheme as a 32-bit .cur with its hot spot.
    const document::IconFamily moveCur = document::readIconFamily(
        files.readAll(folder.out() + "/Second-windows/move.cur"), "move.cur");
    ASSERT_EQ(moveCur.images.size(), 1u);
    EXPECT_EQ(moveCur.images[0].entry.bitCount, 32);
    EXPECT_EQ(moveCur.images[0].entry.hotSpotX, 3);
    EXPECT_EQ(moveCur.images[0].entry.hotSpotY, 4);
    EXPECT_EQ(moveCur.images[0].picture->rgba, image.picture);
}

// A cursor of several sizes and depths gives the theme every size, each with its own hot spot.
TEST(ExportThemeCommand, EveryImageOfACursorFamilyGoesIntoTheTheme) {
    ExportFolder folder;
    std::vector<document::FamilyEntry> entries;
    // The hot spot depends on the size: 8,16 for 32, then 12,24 for 48 and 16,32 for 64. An image
    // that got another's hot spot fails.
    for (const int edge : {32, 48, 64}) {
        document::EditedImage image;
        image.rgba = raster::RgbaImage(edge, edge, 0x80FF0000);
        image.alpha = true;
        image.hotSpotX = edge / 4;
        image.hotSpotY = edge / 2;
        entries.push_back(document::encodedEntry(image));
    }
    const std::string arrow =
        folder.write("arrow.cur", document::writeIconFamily(document::Kind::Cursor, entries));
    ASSERT_EQ(exportTheme({"Sizes", folder.out(), arrow}).status, 0);

    const std::unique_ptr<XcursorImages, ImagesFree> images(
        XcursorFilenameLoadAllImages((folder.out() + "/Sizes/cursors/left_ptr").c_str()));
    ASSERT_TRUE(images);
    ASSERT_EQ(images->nimage, 3);
    for (int i = 0; i < 3; ++i) {
        // Each image is checked against its own size, so the order in which libXcursor returns
        // them doesn't matter.
        const XcursorImage& shown = *images->images[i];
        EXPECT_EQ(shown.xhot, shown.size / 4);
        EXPECT_EQ(shown.yhot, shown.size / 2);
        // X cursor pixels hold colours already multiplied by alpha: red 0xFF at alpha 0x80 becomes
        // 0x80, so 0x80FF0000 is stored as 0x80800000.
        EXPECT_EQ(shown.pixels[0], 0x80800000u);
    }
}

// Each case pairs arguments with a piece of the message they must give. The inputs written inside
// the table exist before the first run, because the whole table is built first.
TEST(ExportThemeCommand, RefusesWhatItCannotExportWithAClearMessageAndStatusTwo) {
    ExportFolder folder;
    const std::string good = folder.write("arrow.cur", cursorFile());
    Bytes cutShort = cursorFile();
    // 100 bytes keep the start of the file but not the whole image it announces.
    cutShort.resize(100);
    const std::string broken = folder.write("broken.cur", cutShort);
    fs::create_directory(folder.path("empty"));
    folder.write("notes/readme.txt", {'x'});
    // Begins as an X cursor file does, but ends after six bytes, before the header is complete.
    const std::string cut = folder.write("help", {'X', 'c', 'u', 'r', 16, 0});
    Bytes pixelsCut = document::encodeXcursor(
        std::vector<document::CursorImage>{{raster::RgbaImage(24, 24), 2, 2}});
    // The 24x24 image has 2304 bytes of pixels at the end of the file, so losing 100 cuts into
    // them.
    pixelsCut.resize(pixelsCut.size() - 100);
    const std::string shortPixels = folder.write("watch", pixelsCut);
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"T", folder.out(), "pointy=" + good}, "KelvoEdit: unknown role \"pointy\" in pointy="},
        {{"T", folder.out(), "--force", good}, "KelvoEdit: Unknown option 'force'.\n"},
        {{"T", folder.out()}, "KelvoEdit: no cursor files\nUsage:"},
        {{"T", folder.out(), folder.path("missing.cur")},
         "KelvoEdit: the name of " + folder.path("missing.cur")},
        {{"T", folder.out(), "arrow=" + folder.path("missing.cur")},
         "KelvoEdit: " + folder.path("missing.cur") + ": File not found\n"},
        {{"T", folder.out(), "arrow=" + broken},
         "KelvoEdit: broken.cur is damaged: an image lies outside the file."},
        {{"T", folder.out(), cut}, "KelvoEdit: help is damaged: the file ends inside its header."},
        {{"T", folder.out(), good, shortPixels},
         "KelvoEdit: watch is damaged: the file ends inside an image's pixels."},
        {{"T", folder.out(), folder.path("empty")},
         "KelvoEdit: The folder " + folder.path("empty") + " holds no cursors.\n"},
        {{"T", folder.out(), folder.path("notes")},
         "KelvoEdit: The folder " + folder.path("notes") + " holds no cursors.\n"},
        {{"T", folder.out(), folder.write("logo.cur", cursorFile())},
         "does not tell its role; give it as ROLE="},
        {{"T", folder.out(), "busy=" + folder.write("spin.ani", {1})},
         "KelvoEdit: spin.ani: Function not available in this version\n"},
        {{"../T", folder.out(), good}, "KelvoEdit: The theme's name \"../T\" may hold only"},
        {{"T", folder.path("nowhere"), good},
         "KelvoEdit: The folder " + folder.path("nowhere") + " does not exist.\n"},
    };
    for (const auto& [arguments, message] : cases) {
        const ExportRun run = exportTheme(arguments);
        EXPECT_EQ(run.status, 2) << message;
        // A search, not a comparison: the text may go on after the given part, as with the usage
        // after "no cursor files". A "\n" in the table pins the end of a line.
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    // The cases share one output folder, so a file left behind by any refused export is caught
    // here.
    EXPECT_TRUE(fs::is_empty(folder.out()));
    // After "--" the option's name is an ordinary argument, so the program goes on to edit.
    EXPECT_EQ(app::readCommandLine({"KelvoEdit", "--", "--export-theme"}).action,
              app::CommandLine::Action::Edit);
}

}  // namespace
}  // namespace kelvo::testing
