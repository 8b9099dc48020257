#include "document/icon_check.h"
#include "raster/byte_order.h"
#include "raster/byte_reader.h"
#include "raster/translation.h"

namespace kelvo::document {

using raster::fillIn;
using raster::translate;

namespace {

constexpr std::size_t kDirectoryHeaderBytes = 6;
constexpr std::size_t kEntryBytes = 16;

std::size_t entryAt(int index) {
    return kDirectoryHeaderBytes + std::size_t(index) * kEntryBytes;
}

std::string bits(unsigned count) {
    return fillIn(
        count == 1 ? translate("LayoutCheck", "%1 bit") : translate("LayoutCheck", "%1 bits"),
        {std::to_string(count)});
}

std::string sizeText(std::uint32_t width, std::uint32_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

bool isPng(const raster::ByteReader& image) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!image.holds(0, 24))
        return false;
    const auto head = image.bytes(0, 8);
    return std::equal(head.begin(), head.end(), std::begin(kSignature));
}

// Size and depth of another image, from its own header where it has one the editor knows.
std::string describeImage(const raster::ByteReader& file, int index) {
    const std::size_t entry = entryAt(index);
    const std::uint32_t offset = file.u32(entry + 12);
    const raster::ByteReader image(file.bytes(offset, file.u32(entry + 8)));
    if (isPng(image)) {
        const auto header = image.bytes(0, 24);
        return fillIn(translate("LayoutCheck", "%1 PNG"),
                      {sizeText(raster::be32(header, 16), raster::be32(header, 20))});
    }
    if (image.holds(0, kInfoHeaderBytes) && image.u32(0) == kInfoHeaderBytes)
        return fillIn(translate("LayoutCheck", "%1 at %2"),
                      {sizeText(image.u32(4), image.u32(8) / 2), bits(image.u16(14))});
    const auto edge = [&](std::size_t at) { return file.u8(at) ? file.u8(at) : 256u; };
    return fillIn(translate("LayoutCheck", "%1 in a format the editor does not know"),
                  {sizeText(edge(entry), edge(entry + 1))});
}

void checkOtherImages(const raster::ByteReader& file, const IconImage& image,
                      std::vector<Finding>& out) {
    if (image.imageCount < 2)
        return;
    std::string dropped;
    for (int i = 0; i < image.imageCount; ++i) {
        if (i != image.entryIndex)
            dropped += (dropped.empty() ? "" : ", ") + describeImage(file, i);
    }
    out.push_back(
        {FindingCode::SeveralImages,
         fillIn(translate("LayoutCheck",
                          "The file holds %1 images; the editor keeps "
                          "only its %2 image, so a save would drop %3."),
                {std::to_string(image.imageCount), formatDescription(image.detail), dropped}),
         {}});
}

// Adds a header finding unless the field is sound.
void expect(std::vector<Finding>& out, bool sound, std::string text) {
    if (!sound)
        out.push_back({FindingCode::HeaderField, std::move(text), {}});
}

std::size_t imageBytes(const IconImage& image) {
    const DetailInfo& info = detailInfo(image.detail);
    return kInfoHeaderBytes + image.colourTableBytes + std::size_t(info.colourRowsBytes) +
           std::size_t(info.maskRowsBytes);
}

// The entry's size, colour count, reserved byte and byte count against the image.
void checkEntrySizes(const raster::ByteReader& file, const IconImage& image,
                     std::vector<Finding>& out) {
    const DetailInfo& info = detailInfo(image.detail);
    const std::size_t entry = entryAt(image.entryIndex);
    const unsigned edge = unsigned(info.imageSize);
    expect(out, file.u8(entry) == edge && file.u8(entry + 1) == edge,
           fillIn(translate("LayoutCheck", "The directory gives the image as %1; it is %2."),
                  {sizeText(file.u8(entry), file.u8(entry + 1)), sizeText(edge, edge)}));
    const unsigned colours = info.colours == 16 ? 16 : 0;
    expect(out, file.u8(entry + 2) == colours,
           fillIn(translate("LayoutCheck",
                            "The directory's colour count is %1; for this image it should be %2."),
                  {std::to_string(file.u8(entry + 2)), std::to_string(colours)}));
    expect(out, file.u8(entry + 3) == 0,
           fillIn(translate("LayoutCheck", "The directory's reserved byte is %1, not 0."),
                  {std::to_string(file.u8(entry + 3))}));
    expect(out, file.u32(entry + 8) == imageBytes(image),
           fillIn(translate("LayoutCheck", "The directory gives the image %1 bytes; it has %2."),
                  {std::to_string(file.u32(entry + 8)), std::to_string(imageBytes(image))}));
}

// An icon's planes and bit-count words may be 0 (not given) or the image's own; a cursor's
// hot-spot words, of which the editor reads the low bytes, must fit in them.
void checkEntryWords(const raster::ByteReader& file, const IconImage& image, Kind kind,
                     std::vector<Finding>& out) {
    const std::size_t entry = entryAt(image.entryIndex);
    const bool cursorFile = file.u16(2) == 2;
    if (cursorFile) {
        for (const std::size_t at : {entry + 4, entry + 6})
            expect(out, file.u16(at) < 256,
                   fillIn(translate("LayoutCheck",
                                    "A hot-spot word is %1, beyond any image the editor reads."),
                          {std::to_string(file.u16(at))}));
    } else {
        const unsigned bitCount = detailInfo(image.detail).bitCount;
        const std::uint16_t planes = file.u16(entry + 4);
        const std::uint16_t bits = file.u16(entry + 6);
        expect(out, planes <= 1,
               fillIn(translate("LayoutCheck",
                                "The directory's planes word is %1; the image has 1 plane."),
                      {std::to_string(planes)}));
        expect(out, bits == 0 || bits == bitCount,
               fillIn(translate("LayoutCheck",
                                "The directory's bit-count word is %1; the "
                                "image has %2 bits per pixel."),
                      {std::to_string(bits), std::to_string(bitCount)}));
    }
    expect(out, cursorFile == (kind == Kind::Cursor),
           cursorFile ? translate("LayoutCheck",
                                  "The file is a cursor but its name is an icon's; the editor "
                                  "opens it as an icon and drops its hot spot.")
                      : translate("LayoutCheck",
                                  "The file is an icon but its name is a cursor's; the editor "
                                  "opens it as a cursor, taking its planes and bit-count words "
                                  "for the hot spot."));
}

void checkInfoHeader(const raster::ByteReader& file, const IconImage& image,
                     std::vector<Finding>& out) {
    const DetailInfo& info = detailInfo(image.detail);
    const std::size_t at = image.imageOffset;
    expect(out, file.u16(at + 12) == 1,
           fillIn(translate("LayoutCheck", "The image header's planes word is %1, not 1."),
                  {std::to_string(file.u16(at + 12))}));
    const std::uint32_t rows = std::uint32_t(info.colourRowsBytes);
    const std::uint32_t size = file.u32(at + 20);
    expect(
        out, size == 0 || size == rows || size == rows + std::uint32_t(info.maskRowsBytes),
        fillIn(translate("LayoutCheck",
                         "The image header's size field is %1; its rows take %2 bytes."),
               {std::to_string(size), std::to_string(rows + std::uint32_t(info.maskRowsBytes))}));
    const std::uint32_t used = file.u32(at + 32);
    expect(out, used == 0 || used == std::uint32_t(info.colours),
           fillIn(translate("LayoutCheck",
                            "The image header lists %1 colours; a %2-bit image has %3, and "
                            "readers that take the full table misplace its rows."),
                  {std::to_string(used), std::to_string(info.bitCount),
                   std::to_string(info.colours)}));
}

}  // namespace

std::vector<Finding> checkLayout(std::span<const std::uint8_t> bytes, const IconImage& image,
                                 Kind kind) {
    const raster::ByteReader file(bytes);
    std::vector<Finding> findings;
    checkOtherImages(file, image, findings);
    checkEntrySizes(file, image, findings);
    checkEntryWords(file, image, kind, findings);
    checkInfoHeader(file, image, findings);
    return findings;
}

}  // namespace kelvo::document
