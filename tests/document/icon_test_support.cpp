/*
 * Builds the painted documents that the icon tests save and open, and compares two documents
 * afterwards. A document is created through the real code, then given a palette of distinct
 * colours and a pattern, so that misplaced data shows in expectSameImage. The fixture's helpers
 * share its start-up folder, file system and name pool.
 */
#include "icon_test_support.h"

#include <filesystem>

#include "document/file_names.h"

namespace kelvo::document::test_support {

std::vector<raster::Colour> distinctPalette(int bitCount) {
    const int count = 1 << bitCount;
    std::vector<raster::Colour> palette;
    // Red equals the index, so no two entries match, and blue ends at 128 + 127 = 255, within a
    // byte.
    for (int i = 0; i < count; ++i)
        palette.push_back(raster::rgb(std::uint8_t(i), std::uint8_t(255 - i),
                                      std::uint8_t(i == 0 ? 0 : 128 + i / 2)));
    palette[0] = raster::kBlack;
    return palette;
}

void paintPattern(Document& doc) {
    raster::Bitmap& colour = doc.picToUse.bitmap();
    raster::Bitmap& mask = doc.picMask.bitmap();
    const int colours = 1 << doc.format.bitCount;
    const int edge = doc.format.imageSize;
    for (int y = 0; y < edge; ++y) {
        for (int x = 0; x < edge; ++x) {
            const bool transparent = (3 * x + y) % 7 == 0;
            // Index 0 is kept for transparent pixels; the others cycle through 1 to colours - 1.
            // With 16 colours, pixel (1, 0) gets 1 + 1 % 15 = 2.
            colour.setIndex(x, y, std::uint8_t(transparent ? 0 : 1 + (x + 5 * y) % (colours - 1)));
            mask.setIndex(x, y, transparent ? 1 : 0);
        }
    }
}

Document IconHomeTest::paintedDocument(Kind kind, int detail, const std::string& fileName) {
    Document doc;
    createNewDocument(doc, files, temps, kind, detail, fileName);
    const std::vector<raster::Colour> palette = distinctPalette(doc.format.bitCount);
    doc.picToUse.bitmap().setPalette(palette);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // The document's own table holds blue, green, red and 0 per entry and must match the
        // bitmap's palette. Entry 1 is rgb(1, 254, 128), stored as 128, 254, 1, 0.
        doc.palette[4 * i] = raster::blueOf(palette[i]);
        doc.palette[4 * i + 1] = raster::greenOf(palette[i]);
        doc.palette[4 * i + 2] = raster::redOf(palette[i]);
        doc.palette[4 * i + 3] = 0;
    }
    paintPattern(doc);
    return doc;
}

Document IconHomeTest::opened(const std::string& fileName) {
    Document doc;
    // The outcome is dropped, so a refused file shows up in the caller's comparisons.
    openDocument(doc, files, temps, fileName);
    return doc;
}

std::vector<std::string> IconHomeTest::homeFilesWith(const std::string& part) const {
    std::vector<std::string> names;
    // Directory order is unspecified, so callers must not rely on the order of the names.
    for (const auto& entry : std::filesystem::directory_iterator(home.path())) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.find(part) != std::string::npos)
            names.push_back(name);
    }
    return names;
}

bool IconHomeTest::namesFree(const std::string& fileName) {
    const TempNames names = temps.acquire(fileName);
    // Released at once, so that asking leaves the pool as it was.
    temps.release(names);
    return names.body == home.file("temp body" + fileNamePart(fileName) + ".bmp");
}

void expectSameImage(const Document& a, const Document& b) {
    EXPECT_EQ(a.format.detail, b.format.detail);
    EXPECT_EQ(a.format.bitCount, b.format.bitCount);
    // Four bytes per colour: 64 for 16 colours, 1024 for 256. Entries beyond the table in use are
    // not compared.
    const std::size_t tableBytes = std::size_t(4) << a.format.bitCount;
    EXPECT_TRUE(std::equal(a.palette.begin(), a.palette.begin() + std::ptrdiff_t(tableBytes),
                           b.palette.begin()));
    EXPECT_TRUE(a.picToUse.bitmap() == b.picToUse.bitmap());
    EXPECT_TRUE(a.picMask.bitmap() == b.picMask.bitmap());
}

}  // namespace kelvo::document::test_support
