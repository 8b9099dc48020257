// Opening a whole family (every image decoded, a 256x256 PNG among them) as the editor's
// document session does, changing one pixel and saving it, beside the same for a one-image
// file in the same run.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "document/document_session.h"
#include "document/entry_encode.h"
#include "document/family_writer.h"
#include "document/staged_file.h"
#include "platform/qt/qt_settings_store.h"
#include "scripted_user_interface.h"
#include "side_by_side.h"

namespace {

namespace fs = std::filesystem;
using namespace kelvo;

class Home {
  public:
    Home() {
        std::string pattern = (fs::temp_directory_path() / "kelvo-family-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temp folder");
        path_ = pattern;
        for (const char* name : {"defpal.dat", "fileform.dat"})
            fs::copy_file(fs::path(KELVO_RUN_DIR) / name, fs::path(path_) / name);
    }
    ~Home() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// A shape on transparency, shaded and with soft edges, as icons are drawn.
raster::RgbaImage shape(int edge) {
    raster::RgbaImage image(edge, edge);
    const double centre = edge / 2.0;
    for (int y = 0; y < edge; ++y)
        for (int x = 0; x < edge; ++x) {
            const double d = std::hypot(x - centre, y - centre) / centre;
            const double alpha = std::clamp((1.0 - d) * 4.0, 0.0, 1.0);
            image.setPixel(x, y,
                           alpha == 0
                               ? 0
                               : raster::argb(raster::rgb(std::uint8_t(200 * x / edge),
                                                          std::uint8_t(90 + 100 * y / edge), 60),
                                              std::uint8_t(255 * alpha)));
        }
    return image;
}

document::EditedImage palette(int edge, int bits) {
    document::EditedImage image;
    std::vector<raster::Colour> colours;
    for (int i = 0; i < 1 << bits; ++i)
        colours.push_back(raster::rgb(std::uint8_t(17 * i), std::uint8_t(255 - i), 40));
    image.colour = raster::Bitmap(edge, edge, bits, colours);
    image.mask = raster::Bitmap(edge, edge, 1);
    const raster::RgbaImage picture = shape(edge);
    for (int y = 0; y < edge; ++y)
        for (int x = 0; x < edge; ++x) {
            const bool clear = raster::alphaOf(picture.pixel(x, y)) < 128;
            image.mask.setIndex(x, y, clear ? 1 : 0);
            image.colour.setIndex(x, y, std::uint8_t(clear ? 0 : (x + y) % (1 << bits)));
        }
    return image;
}

document::EditedImage rgba(int edge, document::EntryStorage storage) {
    document::EditedImage image;
    image.storage = storage;
    image.alpha = true;
    image.rgba = shape(edge);
    return image;
}

// Ten images: the three formats, 16x16 at 16 colours, five 32-bit sizes and 256x256 as PNG.
std::vector<std::uint8_t> familyBytes() {
    using document::EntryStorage;
    std::vector<document::FamilyEntry> entries;
    for (const auto& image : {palette(16, 4), palette(32, 4), palette(32, 8), palette(48, 8),
                              rgba(16, EntryStorage::Bitmap), rgba(24, EntryStorage::Bitmap),
                              rgba(32, EntryStorage::Bitmap), rgba(48, EntryStorage::Bitmap),
                              rgba(64, EntryStorage::Bitmap), rgba(256, EntryStorage::Png)})
        entries.push_back(document::encodedEntry(image));
    return document::writeIconFamily(document::Kind::Icon, entries);
}

class NoOtherDocuments final : public document::OpenDocuments {
  public:
    bool isFileOpen(const std::string&) const override { return false; }
};

// What the frame gives every document window's session.
struct Services {
    explicit Services(const Home& home)
        : temps(home.path()),
          settings(QString::fromStdString(home.file("settings.ini"))),
          targets(ui, files, others),
          recent(settings) {}
    document::DocumentServices services() { return {ui, files, temps, targets, recent}; }

    platform::ScriptedUserInterface ui;
    platform::PosixFileSystem files;
    document::TempNamePool temps;
    platform::QtSettingsStore settings;
    NoOtherDocuments others;
    document::FileTargets targets;
    document::RecentFiles recent;
};

// What a user waits for: the file opened (every image read, its temporary bitmaps written),
// one pixel of the current image painted as an undo step, the file saved (the changed image
// encoded anew, the others kept) and the window closed.
void openPaintAndSave(Services& services, const std::string& path) {
    document::DocumentSession session(services.services());
    if (!session.open(path))
        throw std::runtime_error("cannot open " + path);
    session.steps().record("pencil stroke", [&] {
        raster::Bitmap& colour = session.document().picToUse.bitmap();
        colour.setIndex(3, 3, std::uint8_t((colour.index(3, 3) + 1) % 16));
    });
    if (!session.save(path))
        throw std::runtime_error("cannot save " + path);
    session.removeFiles();
}

void FamilyBesideOneImage(benchmark::State& state) {
    Home home;
    Services services(home);
    const std::string family = home.file("family.ico");
    document::replaceFile(services.files, family, familyBytes());
    const std::string single = home.file("single.ico");
    {
        document::DocumentSession session(services.services());
        session.createNew(document::Kind::Icon, 0, single);
        session.save(single);
        session.removeFiles();
    }
    bench::sideBySide(
        state, [&] { openPaintAndSave(services, family); },
        [&] { openPaintAndSave(services, single); });
    state.counters["family_bytes"] = double(services.files.readAll(family).size());
}

BENCHMARK(FamilyBesideOneImage)->UseManualTime()->Iterations(51)->Unit(benchmark::kMicrosecond);

}  // namespace
