/*
 * Runs the editor as a separate process to make icons and cursors from pictures, then reads the
 * results back with independent programs and with the project's own reader. Each test owns a
 * temporary folder for its pictures and output, which also serves as the home of programs started
 * through runProgram. The picture cases join an input, its options, the images expected in file
 * order and a pixel check, and one parameterized test takes them all through the same steps. The
 * other tests cover scaled hot spots, refused arguments and several runs writing at once.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "document/icon_family.h"

namespace kelvo::testing {
namespace {

namespace fs = std::filesystem;

// A fresh folder for the pictures and files of a test, which is also the home and every XDG
// folder of the programs it starts; removed afterwards.
class MakeFolder {
  public:
    // The X's are replaced in place by mkdtemp, which also creates the folder.
    MakeFolder() {
        std::string pattern = (fs::temp_directory_path() / "kelvo-make-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    // Everything inside goes too, so the paths handed out by the helpers below are good for the
    // lifetime of this object.
    ~MakeFolder() { fs::remove_all(path_); }

    std::string path(const std::string& name) const { return (path_ / name).string(); }
    QString qPath(const std::string& name) const { return QString::fromStdString(path(name)); }
    const fs::path& folder() const { return path_; }

    // The format is given explicitly and not taken from the name. A failed save is recorded as a
    // test failure, yet the path is still returned and the test goes on.
    std::string save(const std::string& name, const QImage& image, const char* format) const {
        EXPECT_TRUE(image.save(qPath(name), format));
        return path(name);
    }
    std::string write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is returned. Binary mode keeps the bytes exact, which the damaged PNG needs.
        std::ofstream(path_ / name, std::ios::binary) << text;
        return path(name);
    }

  private:
    fs::path path_;
};

// The status is the exit code of a program that ended normally, -2 after a crash, and -1 if it did
// not start or finish in time.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The program started in the build's run folder, beside its data files, with no display:
// the platform asked for is one that needs it, so only one forced offscreen can draw.
// Who runs: the editor sees only the test run's folders; a peer reads the system's MIME
// database, which the test run's own system data folder would hide.
enum class Runner { Editor, Peer };

ProgramRun runProgram(const std::string& program, const QStringList& arguments,
                      const MakeFolder& home, Runner runner = Runner::Editor,
                      const QString& folder = KELVO_RUN_DIR) {
    QProcess process;
    // A copy of this process's environment, so the changes below reach the child alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
    if (runner == Runner::Peer)
        environment.remove("XDG_DATA_DIRS");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(name, QString::fromStdString(home.folder().string()));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QString::fromStdString(program), arguments);
    ProgramRun run;
    // This also fails when the program cannot be started. The result then keeps its status of -1
    // and empty output, and the QProcess destructor ends a child that is still running.
    if (!process.waitForFinished(60000))
        return run;
    // An exit code means nothing after a crash, so the way the program ended is looked at first.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

ProgramRun runEditor(const QStringList& arguments, const MakeFolder& home) {
    return runProgram(KELVO_EDIT_PROGRAM, arguments, home);
}

// A made file's status is its check's, so a script makes and verifies in one step; a file
// the check cannot open is made all the same, which is a finding.
int checkStatusOf(const std::string& file, const MakeFolder& home) {
    // A check status of 2 counts as 1 here, while 0 and 1 stay as they are. Negative values pass
    // through, so a crash of the check at -2 still differs from any made file's status.
    return std::min(runEditor({"--check", QString::fromStdString(file)}, home).status, 1);
}

// The stream buffer is read directly, so no whitespace is skipped. A file that cannot be opened
// gives an empty vector.
std::vector<std::uint8_t> bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One image of a file as ImageMagick reads it: its size and its pixels, 0xAARRGGBB.
struct PeerImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // Pixels are stored row by row from the top: in a 16 pixel wide image, (3, 2) is at index 2 *
    // 16 + 3 = 35. Nothing checks the range, so callers must stay inside the image.
    std::uint32_t pixel(int x, int y) const {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

// Two runs are needed because convert writes the raw pixels of all images one after another with
// no sizes between them. The lines from identify say where to split: a 16x16 image takes 1024
// bytes, so the next image begins at byte 1024.
std::vector<PeerImage> readByImageMagick(const std::string& file, const MakeFolder& home) {
    const ProgramRun sizes =
        runProgram("/usr/bin/identify", {"-format", "%w %h\n", QString::fromStdString(file)}, home,
                   Runner::Peer);
    EXPECT_EQ(sizes.status, 0) << sizes.err;
    const ProgramRun rgba =
        runProgram("/usr/bin/convert", {QString::fromStdString(file), "-depth", "8", "rgba:-"},
                   home, Runner::Peer);
    EXPECT_EQ(rgba.status, 0) << rgba.err;
    std::vector<PeerImage> images;
    std::istringstream lines(sizes.out);
    std::size_t at = 0;
    // Resetting the image each time gives the next one an empty pixel list after the move. The
    // loop ends when no further pair of numbers can be read.
    for (PeerImage image; lines >> image.width >> image.height; image = {}) {
        const std::size_t count = std::size_t(image.width) * std::size_t(image.height);
        // If the pixel data runs short the list stays short too, and the callers' comparison of
        // image counts fails.
        if (at + count * 4 > rgba.out.size())
            break;
        for (std::size_t i = 0; i < count; ++i, at += 4) {
            // The cast to an unsigned byte comes first, because a plain char may be signed and
            // 0xFF would otherwise widen to 0xFFFFFFFF and spill over the other channels.
            const auto byte = [&](std::size_t k) {
                return std::uint32_t(std::uint8_t(rgba.out[at + k]));
            };
            // The stream holds red, green, blue, alpha, so the bytes FF 00 00 FF become
            // 0xFFFF0000, opaque red.
            image.pixels.push_back(byte(3) << 24 | byte(0) << 16 | byte(1) << 8 | byte(2));
        }
        images.push_back(std::move(image));
    }
    return images;
}

// Every image's size as Qt's icon reader lists them.
std::vector<int> sizesReadByQt(const std::string& file) {
    QImageReader reader(QString::fromStdString(file));
    std::vector<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (!reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        // A picture that is not square is listed as -1, which matches no expected size. A failed
        // read gives a null image and so a 0.
        sizes.push_back(image.width() == image.height() ? image.width() : -1);
    }
    return sizes;
}

// The one image gdk-pixbuf picks to show, as "width height alpha".
std::string readByGdkPixbuf(const std::string& file, const MakeFolder& home) {
    // The exit status is not looked at: if Python or the loader fails, nothing is printed and the
    // caller's comparison fails. The printed line keeps its newline, which the expected text
    // includes.
    return runProgram("/usr/bin/python3",
                      {"-c",
                       "import sys, gi; gi.require_version('GdkPixbuf', '2.0'); "
                       "from gi.repository import GdkPixbuf; "
                       "p = GdkPixbuf.Pixbuf.new_from_file(sys.argv[1]); "
                       "print(p.get_width(), p.get_height(), p.get_has_alpha())",
                       QString::fromStdString(file)},
                      home, Runner::Peer)
        .out;
}

constexpr std::uint32_t kRed = 0xFFFF0000;

// A red disc on transparency, its edge smoothed, filling `side` square.
QImage redDisc(int side) {
    // This format stores colour without multiplying it by alpha, so half-transparent edge pixels
    // can still hold full red. A new QImage has undefined contents, hence the fill before
    // painting.
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 0, 0));
    painter.drawEllipse(QRectF(0, 0, side, side));
    return image;
}

QImage filled(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// What a made file should hold, image by image, and what its pixels must show.
struct Expected {
    int size;
    int bitCount;
};

struct PictureCase {
    const char* name;
    // A function and not a path, because the picture can be drawn only once the running test has
    // its folder.
    std::function<std::string(const MakeFolder&)> picture;
    QStringList options;
    // In the order of the file, since the test compares image by image at the same index.
    std::vector<Expected> images;
    // Checks one image's pixels as ImageMagick read them.
    std::function<void(const PeerImage&, const std::string& what)> pixels;
};

// What a run with no size or depth options must hold: five sizes at 32 bits, then 16, 32 and 48 at
// 8 bits and again at 4 bits, eleven images in all.
std::vector<Expected> applicationIcon() {
    return {{16, 32}, {24, 32}, {32, 32}, {48, 32}, {256, 32}, {16, 8},
            {32, 8},  {48, 8},  {16, 4},  {32, 4},  {48, 4}};
}

// Every pixel that shows is red: the smoothed edge keeps its colour at every size.
void noDarkFringe(const PeerImage& image, const std::string& what) {
    int shown = 0;
    for (const std::uint32_t p : image.pixels) {
        // The colour of a fully transparent pixel does not show, so it is left out of the check.
        if (p >> 24 == 0)
            continue;
        ++shown;
        ASSERT_EQ(p & 0xFFFFFF, 0xFF0000u) << what;
    }
    // A disc covers about 78 percent of its square, roughly 201 of 256 pixels at size 16, so
    // asking for more than half (128) leaves room for the edge while still catching an empty
    // image.
    EXPECT_GT(shown, image.width * image.height / 2) << what;
    EXPECT_EQ(image.pixel(0, 0) >> 24, 0u) << what;
    EXPECT_EQ(image.pixel(image.width / 2, image.height / 2), kRed) << what;
}

// A 90x60 blue picture lies across the square, rows above and below it transparent.
void letterboxed(const PeerImage& image, const std::string& what) {
    const int side = image.width;
    // Adding 45, half of the divisor, rounds to the nearest row. At side 16 this gives 1005 / 90 =
    // 11 rows starting at row 2, which leaves two clear rows above and three below.
    const int rows = (60 * side + 45) / 90;
    const int top = (side - rows) / 2;
    for (int y = 0; y < side; ++y) {
        const bool inside = y >= top && y < top + rows;
        // One column is enough, as the picture spans the full width and just the rows vary.
        const std::uint32_t p = image.pixel(side / 2, y);
        EXPECT_EQ(p >> 24, inside ? 255u : 0u) << what << " row " << y;
        if (inside) {
            // JPEG is lossy, so the three channels together may stray from pure blue by up to 12:
            // (2, 3, 250) differs by 10 and passes.
            EXPECT_LE(std::abs(int(p & 0xFF) - 255) + int(p >> 8 & 0xFF) + int(p >> 16 & 0xFF), 12)
                << what << " row " << y;
        }
    }
}

// The square from a quarter to three quarters of the drawing, every edge on whole pixels.
void sharpSquare(const PeerImage& image, const std::string& what) {
    const int side = image.width;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The quarters are exact because each side tested divides by 4: at 16 the square
            // covers pixels 4 to 11, at 48 pixels 12 to 35. Outside it the whole value must be 0,
            // colour as well as alpha.
            const bool inside =
                x >= side / 4 && x < side * 3 / 4 && y >= side / 4 && y < side * 3 / 4;
            ASSERT_EQ(image.pixel(x, y), inside ? 0xFF00FF00u : 0u)
                << what << " at " << x << "," << y;
        }
}

void allOf(std::uint32_t colour, const PeerImage& image, const std::string& what) {
    for (const std::uint32_t p : image.pixels) ASSERT_EQ(p, colour) << what;
}

// The rectangle covers units 4 to 12 of a 16 unit view box, so at 16, 32 and 48 pixels its edges
// need no smoothing and even 4 bit images can hold it exactly.
const char* const kSharpSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 16 16">)"
    R"(<rect x="4" y="4" width="8" height="8" fill="#00ff00"/></svg>)";

std::vector<PictureCase> pictureCases() {
    return {
        {"PngWithAlpha",
         [](const MakeFolder& f) { return f.save("disc.png", redDisc(200), "png"); },
         {},
         applicationIcon(),
         noDarkFringe},
        {"Jpeg",
         [](const MakeFolder& f) { return f.save("band.jpg", filled(90, 60, Qt::blue), "jpeg"); },
         {"--sizes", "16,32,48", "--depths", "32,8"},
         {{16, 32}, {32, 32}, {48, 32}, {16, 8}, {32, 8}, {48, 8}},
         letterboxed},
        {"Svg",
         [](const MakeFolder& f) { return f.write("square.svg", kSharpSvg); },
         {"--sizes", "16,32,48", "--depths", "32,4"},
         {{16, 32}, {32, 32}, {48, 32}, {16, 4}, {32, 4}, {48, 4}},
         sharpSquare},
        {"OnePixel",
         [](const MakeFolder& f) {
             // One pixel enlarged to 256 must stay a flat colour. The sizes are given largest
             // first and expected back in that order, and with sizes but no depths just 32 bit
             // images are expected.
             return f.save("dot.png", filled(1, 1, QColor(0, 128, 0)), "png");
         },
         {"--sizes", "256,16"},
         {{256, 32}, {16, 32}},
         [](const PeerImage& i, const std::string& w) { allOf(0xFF008000, i, w); }},
        {"Large",
         [](const MakeFolder& f) {
             // A strong reduction with dithering asked for must leave a flat colour unchanged at
             // 32 bits.
             return f.save("large.png", filled(4096, 4096, QColor(0, 0, 128)), "png");
         },
         {"--sizes", "16,256", "--dither"},
         {{16, 32}, {256, 32}},
         [](const PeerImage& i, const std::string& w) { allOf(0xFF000080, i, w); }},
    };
}

class PictureCases : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureCases, BecomeFilesThatImageMagickReadsWithEveryImage) {
    const PictureCase& c = GetParam();
    const MakeFolder folder;
    const std::string picture = c.picture(folder);
    // The output name has no extension; the file is looked for as made.ico, so the program has to
    // add it.
    QStringList arguments{"--make-icon", QString::fromStdString(picture), folder.qPath("made")};
    arguments << c.options;
    const ProgramRun run = runEditor(arguments, folder);
    const std::string made = folder.path("made.ico");
    // Stops here if nothing was made, since every later step reads this file.
    ASSERT_TRUE(fs::exists(made)) << run.err;
    EXPECT_EQ(run.status, checkStatusOf(made, folder)) << run.out << run.err;
    // Searching backwards from position 0 can match at the very start alone, so this tests how the
    // output begins.
    EXPECT_EQ(run.out.rfind("Made " + made + ": ", 0), 0u) << run.out;
    EXPECT_NE(run.out.find(made + ": "), std::string::npos) << "the check's report: " << run.out;

    std::vector<int> sizes;
    for (const Expected& e : c.images) sizes.push_back(e.size);
    EXPECT_EQ(sizesReadByQt(made), sizes);
    // gdk-pixbuf reads no PNG entry, so it shows the largest image stored as a bitmap.
    int largest = 0;
    // Sizes of 256 leave the running maximum as it is: the default set gives 48, and 256 with 16
    // gives 16.
    for (const int size : sizes) largest = size < 256 ? std::max(largest, size) : largest;
    EXPECT_EQ(readByGdkPixbuf(made, folder),
              std::to_string(largest) + " " + std::to_string(largest) + " True\n");

    const std::vector<PeerImage> read = readByImageMagick(made, folder);
    const document::IconFamily ours = document::readIconFamily(bytesOf(made), made);
    // Both counts must hold before the loop, which uses one index for the expected, peer and own
    // images.
    ASSERT_EQ(read.size(), c.images.size());
    ASSERT_EQ(ours.images.size(), c.images.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        const Expected& e = c.images[i];
        const std::string what =
            std::to_string(e.size) + " at " + std::to_string(e.bitCount) + " bits";
        EXPECT_EQ(read[i].width, e.size) << what;
        EXPECT_EQ(read[i].height, e.size) << what;
        c.pixels(read[i], what);
        const document::IconEntry& entry = ours.images[i].entry;
        EXPECT_EQ(entry.width, e.size) << what;
        EXPECT_EQ(entry.bitCount, e.bitCount) << what;
        EXPECT_EQ(entry.storage,
                  e.size == 256 ? document::EntryStorage::Png : document::EntryStorage::Bitmap)
            << what;
        // Stops before the picture is dereferenced in the next check.
        ASSERT_TRUE(ours.images[i].picture) << what;
        // Two separate decoders must agree on every pixel, alpha included, so a mistake shared by
        // the program's writer and its own reader would still show.
        EXPECT_EQ(ours.images[i].picture->rgba.pixels, read[i].pixels)
            << what << ": ours and ImageMagick's";
    }
}

// The case name becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores and needs each to be unique.
INSTANTIATE_TEST_SUITE_P(Pictures, PictureCases, ::testing::ValuesIn(pictureCases()),
                         [](const auto& p) { return std::string(p.param.name); });

// The spot (10, 20) belongs to a 64 pixel picture and scales with each size: 32 gives (5, 10) and
// 128 gives (20, 40). At 48 the column is 7.5 and comes out as 7, so the fraction is dropped. The
// whole listing is compared, which fixes the number and order of the images too.
TEST(MakeCursor, EachSizeKeepsTheHotSpotScaled) {
    const MakeFolder folder;
    const std::string picture = folder.save("arrow.png", redDisc(64), "png");
    const ProgramRun run = runEditor({"--make-cursor", QString::fromStdString(picture),
                                      folder.qPath("arrow.cur"), "--hot-spot", "10,20"},
                                     folder);
    EXPECT_EQ(run.status, checkStatusOf(folder.path("arrow.cur"), folder)) << run.err;
    const ProgramRun listed =
        runProgram("/usr/bin/icotool", {"-l", folder.qPath("arrow.cur")}, folder, Runner::Peer);
    EXPECT_EQ(listed.out,
              "--cursor --index=1 --width=32 --height=32 --bit-depth=32 --palette-size=0 "
              "--hotspot-x=5 --hotspot-y=10\n"
              "--cursor --index=2 --width=48 --height=48 --bit-depth=32 --palette-size=0 "
              "--hotspot-x=7 --hotspot-y=15\n"
              "--cursor --index=3 --width=64 --height=64 --bit-depth=32 --palette-size=0 "
              "--hotspot-x=10 --hotspot-y=20\n"
              "--cursor --index=4 --width=96 --height=96 --bit-depth=32 --palette-size=0 "
              "--hotspot-x=15 --hotspot-y=30\n"
              "--cursor --index=5 --width=128 --height=128 --bit-depth=32 --palette-size=0 "
              "--hotspot-x=20 "
              "--hotspot-y=40\n");
}

TEST(MakeIcon, BadOptionsAndUnreadablePicturesAreRefusedWithStatusTwo) {
    const MakeFolder folder;
    const QString picture = QString::fromStdString(folder.save("p.png", redDisc(20), "png"));
    QFile png(picture);
    png.open(QIODevice::ReadOnly);
    const QByteArray bytes = png.readAll();
    // The first half of a valid PNG keeps its signature, so the file starts like a picture and
    // then breaks off. The conversion carries the length along, so zero bytes do not cut it short.
    const std::string damaged =
        folder.write("damaged.png", bytes.left(bytes.size() / 2).toStdString());
    const QString out = folder.qPath("out.ico");
    // Each row breaks one rule and names the message expected for it. The spot 20,3 sits just past
    // the edge, as the columns of a 20 pixel wide picture run from 0 to 19. NONE and DAMAGED stand
    // for paths that are known only at run time.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--make-icon", picture, out, "--sizes", "16,abc"},
         "--sizes takes sizes between commas, such as 16,32,48,256; not \"16,abc\"."},
        {{"--make-icon", picture, out, "--sizes", "300"}, "The size 300 is not one of 1 to 256."},
        {{"--make-icon", picture, out, "--depths", "24"},
         "The depth 24 is not one of 32, 8 and 4."},
        {{"--make-icon", picture, out, "--hot-spot", "1,2"},
         "--hot-spot is an option of --make-cursor."},
        {{"--make-icon", picture}, "--make-icon needs more arguments."},
        {{"--make-icon", picture, out, out}, "--make-icon takes a picture and the file to make."},
        {{"--make-cursor", picture, folder.qPath("c.cur")}, "--make-cursor needs --hot-spot X,Y."},
        {{"--make-cursor", picture, folder.qPath("c.cur"), "--hot-spot", "1"},
         "--hot-spot takes the column and row of a pixel of the picture, such as 3,5; not \"1\"."},
        {{"--make-cursor", picture, folder.qPath("c.cur"), "--hot-spot", "1,2", "--depths", "8"},
         "--depths is an option of --make-icon."},
        {{"--make-cursor", picture, folder.qPath("c.cur"), "--hot-spot", "20,3"},
         "The hot spot (20, 3) lies outside the picture, which is 20x20 pixels."},
        {{"--make-icon", folder.qPath("none.png"), out},
         "Cannot read the picture \"NONE\": File not found"},
        {{"--make-icon", QString::fromStdString(damaged), out},
         "Cannot read the picture \"DAMAGED\": The file is damaged or not a picture"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = runEditor(c.arguments, folder);
        std::string message = c.message;
        // Puts the real paths into the message before comparing; a message without either word
        // stays as it is.
        for (const auto& [name, path] : {std::pair{std::string("NONE"), folder.path("none.png")},
                                         std::pair{std::string("DAMAGED"), damaged}})
            if (const auto at = message.find(name); at != std::string::npos)
                message.replace(at, name.size(), path);
        // Status 2 means a refusal, apart from the 0 or 1 of a file that was made and checked.
        EXPECT_EQ(run.status, 2) << c.arguments.join(" ").toStdString();
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    // Checked after all the cases, so a file left by any one of the refused runs would show.
    EXPECT_FALSE(fs::exists(folder.path("out.ico")));
    EXPECT_FALSE(fs::exists(folder.path("c.cur")));
}

// Runs writing one name at once each put a whole file in place, and leave nothing else.
TEST(MakeIcon, RunsAtOnceNeverShareAFile) {
    const MakeFolder folder;
    const QString picture = QString::fromStdString(folder.save("p.png", redDisc(300), "png"));
    // A QProcess can be neither copied nor moved, so the growing vector holds pointers.
    std::vector<std::unique_ptr<QProcess>> runs;
    // Runs 1, 3 and 5 all write same.ico, while 0, 2 and 4 each write a file of their own beside
    // it. They are started directly because runProgram waits for its program to end, and the runs
    // have to overlap.
    for (int i = 0; i < 6; ++i) {
        auto& process = runs.emplace_back(std::make_unique<QProcess>());
        process->setWorkingDirectory(KELVO_RUN_DIR);
        process->start(KELVO_EDIT_PROGRAM,
                       {"--make-icon", picture,
                        folder.qPath(i % 2 ? "same.ico" : "other" + std::to_string(i) + ".ico")});
    }
    for (auto& process : runs) {
        ASSERT_TRUE(process->waitForFinished(60000));
        // Either 0 or 1 is fine, as both mean that the file was made.
        EXPECT_NE(process->exitCode(), 2) << process->readAllStandardError().toStdString();
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.folder()))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before the comparison.
    // The list must match exactly, which makes a leftover temporary file show up as an extra name.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"other0.ico", "other2.ico", "other4.ico", "p.png",
                                               "same.ico"}));
    // One contested file and one that a single run wrote: both must read back with all eleven
    // default images, so a mixed or cut-off file would be noticed.
    for (const char* name : {"same.ico", "other2.ico"})
        EXPECT_EQ(readByImageMagick(folder.path(name), folder).size(), applicationIcon().size())
            << name;
}

}  // namespace
}  // namespace kelvo::testing
