#include "document/temp_bitmaps.h"

#include "platform/file_error.h"

#include <array>
#include <stdexcept>

#include "document/bitmap_files.h"
#include "document/data_files.h"

namespace kelvo::document {

namespace {

constexpr std::size_t kHeaderBytes = 54;
// Entry 0 black, entry 1 white: a set mask bit shows white and means transparent.
constexpr std::array<std::uint8_t, 8> kMaskColourTable{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};

struct BitmapShape {
    int width;
    int height;
    int bits;

    std::size_t tableBytes() const { return std::size_t(4) << bits; }
    std::size_t pixelOffset() const { return kHeaderBytes + tableBytes(); }
    std::size_t imageBytes() const {
        const auto rowBytes = std::size_t((width * bits + 31) / 32 * 4);
        return rowBytes * std::size_t(height);
    }
    std::size_t fileBytes() const { return pixelOffset() + imageBytes(); }
};

BitmapShape colourShape(const Format& f) {
    return {f.imageSize, f.imageSize, f.bitCount};
}
BitmapShape maskShape(const Format& f) {
    return {f.imageSize, f.imageSize, 1};
}
BitmapShape gridShape(const Format& f) {
    return {kGridWidth, f.detail == 0 ? 48 : kGridWidth, f.bitCount};
}

void setLow16(std::vector<std::uint8_t>& header, std::size_t at, std::size_t value) {
    header[at] = std::uint8_t(value & 0xFF);
    header[at + 1] = std::uint8_t((value >> 8) & 0xFF);
}

// Sets only the bytes the template leaves to the program; the rest stays as shipped.
void writeHeader(platform::ByteFile& file, std::vector<std::uint8_t>& header, BitmapShape s) {
    setLow16(header, 2, s.fileBytes());
    setLow16(header, 10, s.pixelOffset());
    header[18] = std::uint8_t(s.width);
    header[22] = std::uint8_t(s.height);
    header[28] = std::uint8_t(s.bits);
    header[30] = 0;
    setLow16(header, 34, s.imageBytes());
    header[46] = 0;
    header[50] = 0;
    file.write(0, header);
}

std::vector<std::uint8_t> readTemplate(platform::ByteFile& form) {
    std::vector<std::uint8_t> header = form.read(kBitmapHeaderTemplateOffset, kHeaderBytes);
    form.close();
    return header;
}

void appendGridPixels(platform::FileSystem& files, const std::string& formPath,
                      platform::ByteFile& grid, const Format& f) {
    std::unique_ptr<platform::ByteFile> form = files.openRead(formPath);
    const bool small = f.detail == 0;
    const std::vector<std::uint8_t> pixels =
        form->read(small ? kGrid16Offset : kGrid256Offset, small ? kGrid16Bytes : kGrid256Bytes);
    form->close();
    grid.write(gridShape(f).pixelOffset(), pixels);
}

// Callers may pass the whole 1024-byte palette; a 16-colour document uses its first 64.
std::span<const std::uint8_t> tableFor(const Format& f, std::span<const std::uint8_t> table) {
    const std::size_t wanted = colourShape(f).tableBytes();
    if (table.size() < wanted)
        throw std::invalid_argument("colour table too short");
    return table.first(wanted);
}

void requireSize(std::span<const std::uint8_t> area, int bytes, const char* what) {
    if (area.size() != std::size_t(bytes))
        throw std::invalid_argument(what);
}

}  // namespace

void buildTempBitmaps(platform::FileSystem& files, const std::string& homeDir, const Document& doc,
                      std::span<const std::uint8_t> colourTable,
                      std::span<const std::uint8_t> colourRows,
                      std::span<const std::uint8_t> maskRows) {
    const Format& f = doc.format;
    const DetailInfo& info = detailInfo(f.detail);
    const std::span<const std::uint8_t> table = tableFor(f, colourTable);
    requireSize(colourRows, info.colourRowsBytes, "colour rows of the wrong size");
    requireSize(maskRows, info.maskRowsBytes, "mask rows of the wrong size");

    const std::string formPath = dataFilePath(homeDir, kFileFormFile);
    std::unique_ptr<platform::ByteFile> form = files.openRead(formPath);
    std::unique_ptr<platform::ByteFile> colour = files.create(doc.temp.body);
    std::unique_ptr<platform::ByteFile> mask = files.create(doc.temp.mask);
    std::unique_ptr<platform::ByteFile> grid = files.create(doc.temp.palette);
    std::vector<std::uint8_t> header = readTemplate(*form);

    writeHeader(*colour, header, colourShape(f));
    writeHeader(*mask, header, maskShape(f));
    writeHeader(*grid, header, gridShape(f));
    mask->write(kHeaderBytes, kMaskColourTable);
    colour->write(kHeaderBytes, table);
    grid->write(kHeaderBytes, table);
    colour->write(colourShape(f).pixelOffset(), colourRows);
    mask->write(maskShape(f).pixelOffset(), maskRows);
    appendGridPixels(files, formPath, *grid, f);
    colour->close();
    mask->close();
    grid->close();
}

void buildPaletteGrid(platform::FileSystem& files, const std::string& homeDir, const Document& doc,
                      std::span<const std::uint8_t> colourTable) {
    const Format& f = doc.format;
    const std::span<const std::uint8_t> table = tableFor(f, colourTable);

    const std::string formPath = dataFilePath(homeDir, kFileFormFile);
    std::unique_ptr<platform::ByteFile> form = files.openRead(formPath);
    std::unique_ptr<platform::ByteFile> grid = files.create(doc.temp.palette);
    std::vector<std::uint8_t> header = readTemplate(*form);

    writeHeader(*grid, header, gridShape(f));
    grid->write(kHeaderBytes, table);
    appendGridPixels(files, formPath, *grid, f);
    grid->close();
}

void rewriteTempBitmaps(platform::FileSystem& files, const std::string& homeDir,
                        const Document& doc) {
    saveBitmapFile(files, doc.temp.body, doc.picToUse.bitmap());
    saveBitmapFile(files, doc.temp.mask, doc.picMask.bitmap());
    buildPaletteGrid(files, homeDir, doc, doc.palette);
}

void loadDocumentBitmaps(platform::FileSystem& files, Document& doc) {
    doc.picToUse.setBitmap(loadBitmapFile(files, doc.temp.body));
    doc.picMask.setBitmap(loadBitmapFile(files, doc.temp.mask));
}

void discardTempBitmaps(Document& doc, platform::FileSystem& files, TempNamePool& temps) {
    for (const std::string* path : {&doc.temp.body, &doc.temp.mask, &doc.temp.palette}) {
        try {
            if (files.fileExists(*path))
                files.remove(*path);
        } catch (const platform::FileError&) {
            // The build's own error is the one to report.
        }
    }
    temps.release(doc.temp);
    doc.temp = {};
}

}  // namespace kelvo::document
