/*
 * Writes a document's three temporary BMP files, the colour image, the mask and the palette grid,
 * and keeps the decoded bitmaps in the document. Each file is the form's header with sizes filled
 * in by headerFor, then a colour table, then pixel rows; BitmapShape works out the sizes.
 * buildTempBitmaps makes all three from raw rows, buildPaletteGrid only the grid, and
 * rewriteTempBitmaps writes them again from what the document holds. discardTempBitmaps removes
 * the files and gives their names back.
 */
#include "document/temp_bitmaps.h"

#include <array>
#include <stdexcept>

#include "document/bitmap_files.h"
#include "document/data_files.h"
#include "platform/file_error.h"
#include "raster/bmp_codec.h"
#include "raster/byte_order.h"

namespace kelvo::document {

namespace {

constexpr std::size_t kHeaderBytes = 54;
// Entry 0 black, entry 1 white: a set mask bit shows white and means transparent.
constexpr std::array<std::uint8_t, 8> kMaskColourTable{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0};

struct BitmapShape {
    int width;
    int height;
    int bits;

    // Four bytes for each of 2^bits entries: 8 for the mask, 64 at 4 bits, 1024 at 8 bits.
    std::size_t tableBytes() const { return std::size_t(4) << bits; }
    std::size_t pixelOffset() const { return kHeaderBytes + tableBytes(); }
    std::size_t imageBytes() const {
        // Rows are padded to whole 4-byte units. A 1-bit row 48 pixels wide gives (48 + 31) / 32 =
        // 2 units, so 8 bytes, and 48 such rows take 384.
        const auto rowBytes = (std::size_t(width) * std::size_t(bits) + 31) / 32 * 4;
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
// The height depends on the detail, as do the grid pixels, so both must come from the same format.
BitmapShape gridShape(const Format& f) {
    return {kGridWidth, f.detail == 0 ? 48 : kGridWidth, f.bitCount};
}

// The template with only the bytes it leaves to the program set; the rest stays as shipped.
std::vector<std::uint8_t> headerFor(std::vector<std::uint8_t> header, BitmapShape s) {
    // The header came by value, so the form's template stays unchanged and can serve all three
    // bitmaps in turn.
    raster::putLe16(header, 2, std::uint16_t(s.fileBytes()));
    raster::putLe16(header, 10, std::uint16_t(s.pixelOffset()));
    header[18] = std::uint8_t(s.width);
    header[22] = std::uint8_t(s.height);
    header[28] = std::uint8_t(s.bits);
    header[30] = 0;
    raster::putLe16(header, 34, std::uint16_t(s.imageBytes()));
    header[46] = 0;
    header[50] = 0;
    return header;
}

// The parts are joined without gaps, so the pixel offset in the header holds only if the header is
// kHeaderBytes long and the table has the size the shape's depth asks for.
std::vector<std::uint8_t> bitmapFile(const std::vector<std::uint8_t>& header, BitmapShape shape,
                                     std::span<const std::uint8_t> table,
                                     std::span<const std::uint8_t> pixels) {
    std::vector<std::uint8_t> bytes = headerFor(header, shape);
    bytes.insert(bytes.end(), table.begin(), table.end());
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return bytes;
}

// The temporary bitmaps are scratch copies of the document: they are written without
// waiting for the disk, and the document keeps what was written instead of reading it back.
raster::Bitmap writeScratchBitmap(platform::FileSystem& files, const std::string& path,
                                  const std::vector<std::uint8_t>& bytes) {
    files.writeScratch(path, bytes);
    // Decodes the bytes just written, so the bitmap in memory matches the file without a read.
    return raster::decodeBmp(bytes);
}

// Callers may pass the whole 1024-byte palette; a 16-colour document uses its first 64.
std::span<const std::uint8_t> tableFor(const Format& f, std::span<const std::uint8_t> table) {
    const std::size_t wanted = colourShape(f).tableBytes();
    // A short table would shift the pixels away from the offset in the header; a longer one is cut
    // to its first entries.
    if (table.size() < wanted)
        throw std::invalid_argument("colour table too short");
    return table.first(wanted);
}

// The rows must match exactly, since they are appended as they are and nothing later pads or cuts
// them.
void requireSize(std::span<const std::uint8_t> area, int bytes, const char* what) {
    if (area.size() != std::size_t(bytes))
        throw std::invalid_argument(what);
}

}  // namespace

void buildTempBitmaps(platform::FileSystem& files, FileForm& fileForm, Document& doc,
                      std::span<const std::uint8_t> colourTable,
                      std::span<const std::uint8_t> colourRows,
                      std::span<const std::uint8_t> maskRows) {
    const Format& f = doc.format;
    const DetailInfo& info = detailInfo(f.detail);
    // All three inputs are checked before the first file is written, so a wrong size leaves the
    // files and the document as they were.
    const std::span<const std::uint8_t> table = tableFor(f, colourTable);
    requireSize(colourRows, info.colourRowsBytes, "colour rows of the wrong size");
    requireSize(maskRows, info.maskRowsBytes, "mask rows of the wrong size");

    const FormParts& form = fileForm.parts(files, f.detail);
    raster::Bitmap colour = writeScratchBitmap(
        files, doc.temp.body, bitmapFile(form.header, colourShape(f), table, colourRows));
    raster::Bitmap mask = writeScratchBitmap(
        files, doc.temp.mask, bitmapFile(form.header, maskShape(f), kMaskColourTable, maskRows));
    doc.paletteGrid = writeScratchBitmap(
        files, doc.temp.palette, bitmapFile(form.header, gridShape(f), table, form.gridPixels));
    // The bitmaps go into the document only after all three files are written; if a write throws,
    // the document keeps its earlier bitmaps, though some files may already be new.
    doc.picToUse.setBitmap(std::move(colour));
    doc.picMask.setBitmap(std::move(mask));
}

// Enough when only the colours change: the grid's pixels come from the form, and the table alone
// decides what they show.
void buildPaletteGrid(platform::FileSystem& files, FileForm& fileForm, Document& doc,
                      std::span<const std::uint8_t> colourTable) {
    const Format& f = doc.format;
    const std::span<const std::uint8_t> table = tableFor(f, colourTable);
    const FormParts& form = fileForm.parts(files, f.detail);
    doc.paletteGrid = writeScratchBitmap(
        files, doc.temp.palette, bitmapFile(form.header, gridShape(f), table, form.gridPixels));
}

void rewriteTempBitmaps(platform::FileSystem& files, FileForm& fileForm, Document& doc) {
    // The colour and mask files are made from the bitmaps in memory, so what the document holds
    // now is what they get. The grid is built afresh from the document's palette.
    replaceTempBitmap(files, doc.temp.body, doc.picToUse.bitmap());
    replaceTempBitmap(files, doc.temp.mask, doc.picMask.bitmap());
    buildPaletteGrid(files, fileForm, doc, doc.palette);
}

void discardTempBitmaps(Document& doc, platform::FileSystem& files, TempNamePool& temps) {
    for (const std::string* path : {&doc.temp.body, &doc.temp.mask, &doc.temp.palette}) {
        // Each file has its own try, so one that cannot be removed does not keep the others from
        // being tried.
        try {
            if (files.fileExists(*path))
                files.remove(*path);
        } catch (const platform::FileError&) {
            // The build's own error is the one to report.
        }
    }
    // The names go back to the pool after the removals and before they are cleared, since both
    // steps read them from doc.temp.
    temps.release(doc.temp);
    doc.temp = {};
}

}  // namespace kelvo::document
