// Reading a whole family (every image decoded, a 256x256 PNG among them) and writing it
// back with one image changed, beside opening and saving a one-image file in the same run.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "document/document_io.h"
#include "document/entry_encode.h"
#include "document/family_writer.h"
#include "document/icon_family.h"
#include "document/staged_file.h"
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

// What opening and saving a family costs: the file read and every image decoded, then one
// image encoded anew, the others kept, and the file written through a staged copy.
void familyOpenAndSave(platform::FileSystem& files, const std::string& path) {
    const document::IconFamily family = document::readIconFamily(files.readAll(path), path);
    std::vector<document::FamilyEntry> entries;
    for (const document::FamilyImage& image : family.images)
        entries.push_back(document::keptEntry(image.entry));
    document::EditedImage changed;
    changed.alpha = true;
    changed.rgba = family.images[6].picture->rgba;
    changed.rgba.setPixel(3, 3, raster::argb(raster::kWhite, 0xFF));
    entries[6] = document::encodedEntry(changed);
    document::replaceFile(files, path, document::writeIconFamily(document::Kind::Icon, entries));
}

void oneImageOpenAndSave(platform::FileSystem& files, document::TempNamePool& temps,
                         const std::string& path) {
    document::Document doc;
    document::openDocument(doc, files, temps, path);
    doc.picToUse.bitmap().setIndex(3, 3, 9);
    document::saveDocument(doc, files, temps, path);
    temps.release(doc.temp);
}

void FamilyBesideOneImage(benchmark::State& state) {
    Home home;
    platform::PosixFileSystem files;
    document::TempNamePool temps(home.path());
    const std::string family = home.file("family.ico");
    document::replaceFile(files, family, familyBytes());
    const std::string single = home.file("single.ico");
    {
        document::Document doc;
        document::createNewDocument(doc, files, temps, document::Kind::Icon, 0, single);
        document::saveDocument(doc, files, temps, single);
        temps.release(doc.temp);
    }
    bench::sideBySide(
        state, [&] { familyOpenAndSave(files, family); },
        [&] { oneImageOpenAndSave(files, temps, single); });
    state.counters["family_bytes"] = double(files.readAll(family).size());
}

BENCHMARK(FamilyBesideOneImage)->UseManualTime()->Iterations(51)->Unit(benchmark::kMicrosecond);

}  // namespace
