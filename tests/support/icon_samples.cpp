/*
 * Builds icon and cursor files in memory, along with tables that pair such files with the result a
 * check should give. An IconSpec describes a picture by its palette and two per-pixel functions;
 * squareSpec makes the basic one and the cases vary copies of it. iconImage turns a spec into
 * header, colour table, colour rows and mask rows, and directory puts the file header and entries
 * in front of finished images. Where a case needs an inconsistent field, the finished bytes are
 * overwritten at offsets based on kEntryAt and kInfoAt, so those must match the layout written
 * here.
 */
#include "icon_samples.h"

#include <stdexcept>

namespace kelvo::test_support {

namespace {

// The order matters: pixels store positions in this table, so kRed, kWhite and the literal 0 for
// black depend on it.
constexpr std::uint32_t kStandard16[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
constexpr int kRed = 9;
constexpr int kWhite = 15;

// Rows are padded to whole 32-bit units: 48 pixels at 1 bit need 6 bytes but take (48 + 31) / 32 *
// 4 = 8.
std::size_t rowBytes(int width, int bitCount) {
    return (std::size_t(width) * std::size_t(bitCount) + 31) / 32 * 4;
}

// Bottom row first, leftmost pixel in the highest bits.
void putRows(Bytes& out, int edge, int bitCount, const std::function<int(int, int)>& value) {
    for (int y = edge - 1; y >= 0; --y) {
        Bytes row(rowBytes(edge, bitCount), 0);
        for (int x = 0; x < edge; ++x) {
            const std::size_t bit = std::size_t(x) * std::size_t(bitCount);
            // At 4 bits, x = 0 shifts by 4 into the high half of byte 0 and x = 1 shifts by 0 into
            // the low half. A value must fit in bitCount bits, or it spills into its neighbours'
            // bits.
            row[bit / 8] |= std::uint8_t(value(x, y) << (8 - bitCount - int(bit % 8)));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
}

// The edge and bit count are repeated beside the image because directory copies them into the
// entry without reading the image header.
struct Part {
    Bytes image;
    int edge;
    int bitCount;
};

Bytes directory(const std::vector<Part>& parts, int type, int hotSpotX, int hotSpotY) {
    Bytes out(6 + 16 * parts.size(), 0);
    put16(out, 2, unsigned(type));
    put16(out, 4, unsigned(parts.size()));
    // Images follow the last entry, so with two parts the first starts at 6 + 32 = 38; a 304-byte
    // image there puts the second at 342.
    std::size_t offset = out.size();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t at = 6 + 16 * i;
        out[at] = out[at + 1] = std::uint8_t(parts[i].edge);
        // Only 4-bit images state a count; other depths, one-bit included, get 0.
        out[at + 2] = std::uint8_t(parts[i].bitCount == 4 ? 16 : 0);
        // These two words hold the hot spot in a cursor but planes and bit count in an icon, where
        // they stay 0. Every entry of a cursor gets the same hot spot.
        if (type == 2) {
            put16(out, at + 4, unsigned(hotSpotX));
            put16(out, at + 6, unsigned(hotSpotY));
        }
        put32(out, at + 8, std::uint32_t(parts[i].image.size()));
        put32(out, at + 12, std::uint32_t(offset));
        offset += parts[i].image.size();
    }
    for (const Part& part : parts) out.insert(out.end(), part.image.begin(), part.image.end());
    return out;
}

// A transparent black pixel at (x, y), as the editor paints one.
IconSpec withHole(IconSpec sample, int x, int y) {
    const auto hole = [x, y](int px, int py) { return px == x && py == y; };
    // The old function is copied into the new one before the assignment, so the wrapper calls the
    // earlier function and not itself.
    sample.transparent = [hole, inner = sample.transparent](int px, int py) {
        return hole(px, py) || inner(px, py);
    };
    // The colour has to become 0 as well: a transparent pixel that kept the square's red would be
    // a coloured pixel under the mask, not plain transparency.
    sample.index = [hole, inner = sample.index](int px, int py) {
        return hole(px, py) ? 0 : inner(px, py);
    };
    return sample;
}

Bytes file(const IconSpec& sample) {
    return iconFile(sample);
}

// Works on its own copy, so one finished file can serve as the start of many cases.
Bytes changed(Bytes bytes, const std::function<void(Bytes&)>& change) {
    change(bytes);
    return bytes;
}

IconSpec oneBitSpec() {
    IconSpec sample = squareSpec(2, 32, 1);
    sample.palette = {0x000000, 0xFFFFFF};
    // The square's index 9 does not fit in one bit, so all colours are 0 and the square shows only
    // in the mask.
    sample.index = [](int, int) { return 0; };
    return sample;
}

// A 256-colour icon whose image header lists only the first 16 colours.
Bytes shortTableIcon() {
    Bytes bytes = file(squareSpec(1, 32, 8));
    const std::size_t tableAt = kInfoAt + 40;
    // Removes entries 16 to 255, 4 bytes each. The pixels use only indices 0 and 9, so they still
    // find their colours.
    bytes.erase(bytes.begin() + std::ptrdiff_t(tableAt + 64),
                bytes.begin() + std::ptrdiff_t(tableAt + 1024));
    put32(bytes, kInfoAt + 32, 16);
    // The image shrank by 960 bytes, from 2216 to 1256. The entry must follow, or its size would
    // be a second mismatch beside the short table.
    put32(bytes, kEntryAt + 8, std::uint32_t(bytes.size() - kInfoAt));
    return bytes;
}

}  // namespace

// Low byte first, written over existing bytes: the vector is not grown, so at + 1 must already be
// inside it.
void put16(Bytes& bytes, std::size_t at, unsigned value) {
    bytes[at] = std::uint8_t(value & 0xFF);
    bytes[at + 1] = std::uint8_t((value >> 8) & 0xFF);
}

void put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    put16(bytes, at, value & 0xFFFF);
    put16(bytes, at + 2, value >> 16);
}

IconSpec squareSpec(int type, int edge, int bitCount) {
    IconSpec sample;
    sample.type = type;
    sample.edge = edge;
    sample.bitCount = bitCount;
    sample.hotSpotX = sample.hotSpotY = type == 2 ? 10 : 0;
    sample.palette.assign(std::begin(kStandard16), std::end(kStandard16));
    // The rest of a 256-colour table: greys, none of them standard but unused.
    for (int i = 16; i < (1 << bitCount); ++i)
        sample.palette.push_back(std::uint32_t(i) * 0x010101);
    const auto inSquare = [](int x, int y) { return x >= 4 && x < 20 && y >= 4 && y < 20; };
    // Colour and mask share one test, so each pixel outside the square is both transparent and
    // black. The square keeps its 16-pixel side at any edge.
    sample.index = [inSquare](int x, int y) { return inSquare(x, y) ? kRed : 0; };
    sample.transparent = [inSquare](int x, int y) { return !inSquare(x, y); };
    return sample;
}

Bytes iconImage(const IconSpec& sample) {
    Bytes out(40, 0);
    put32(out, 0, 40);
    put32(out, 4, std::uint32_t(sample.edge));
    // The header's height counts the colour rows and the mask rows together, hence twice the edge.
    put32(out, 8, std::uint32_t(2 * sample.edge));
    put16(out, 12, 1);
    put16(out, 14, unsigned(sample.bitCount));
    const std::size_t colourRows =
        rowBytes(sample.edge, sample.bitCount) * std::size_t(sample.edge);
    const std::size_t maskRows = rowBytes(sample.edge, 1) * std::size_t(sample.edge);
    put32(out, 20, std::uint32_t(colourRows + maskRows));
    put32(out, 32, sample.bitCount == 8 ? 256 : 0);
    // The table's length follows from the bit count, not the palette: missing entries are written
    // as black and surplus ones are left out.
    for (int i = 0; i < (1 << sample.bitCount); ++i) {
        const std::uint32_t c =
            std::size_t(i) < sample.palette.size() ? sample.palette[std::size_t(i)] : 0;
        // Entries are stored blue, green, red, zero, so 0xFF0000 becomes 0, 0, 255, 0.
        out.insert(out.end(), {std::uint8_t(c), std::uint8_t(c >> 8), std::uint8_t(c >> 16), 0});
    }
    putRows(out, sample.edge, sample.bitCount, sample.index);
    // A set mask bit means transparent. The mask has its own row padding, since it is 1 bit deep
    // whatever the colours are.
    putRows(out, sample.edge, 1, [&](int x, int y) { return sample.transparent(x, y) ? 1 : 0; });
    return out;
}

Bytes iconFile(const IconSpec& sample) {
    // With a single entry the image begins at 6 + 16 = 22, which is what kInfoAt relies on.
    return directory({{iconImage(sample), sample.edge, sample.bitCount}}, sample.type,
                     sample.hotSpotX, sample.hotSpotY);
}

Bytes pngImage(int width, int height) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG numbers are stored high byte first, the reverse of put32. The two sizes and the five
    // bytes after them make up the 13 announced as the chunk's length.
    for (const int v : {width, height})
        out.insert(out.end(), {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8),
                               std::uint8_t(v)});
    out.insert(out.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return out;
}

std::vector<CheckCase> checkCases() {
    IconSpec cursor = squareSpec(2, 32, 4);
    IconSpec outside = cursor;
    outside.hotSpotX = 25;
    outside.hotSpotY = 3;
    IconSpec inverting = squareSpec(1, 32, 4);
    // Both corners lie outside the square, so white there sits under a transparent mask.
    inverting.index = [base = inverting.index](int x, int y) {
        return (x == 0 && y == 0) || (x == 31 && y == 31) ? kWhite : base(x, y);
    };
    IconSpec empty = cursor;
    // Without this the red square would remain as coloured pixels under a mask that is transparent
    // throughout.
    empty.index = [](int, int) { return 0; };
    empty.transparent = [](int, int) { return true; };
    IconSpec solid = squareSpec(1, 32, 8);
    solid.transparent = [](int, int) { return false; };
    IconSpec odd = squareSpec(1, 32, 4);
    odd.palette[3] = 0x123456;
    // Changing the palette entry is not enough for this case; one pixel has to use it, and (7, 8)
    // lies in the opaque square.
    odd.index = [base = odd.index](int x, int y) { return x == 7 && y == 8 ? 3 : base(x, y); };
    const IconSpec icon = squareSpec(1, 32, 4);
    const Bytes plain = file(icon);

    // Empty codes mark a file the check should pass. CursorNamedIcon also has a transparent hot
    // spot, yet lists only the header finding.
    return {
        {"CleanIcon16", "smile.ico", plain, {}, {}, "icon, 32x32 16-colour"},
        {"CleanIcon256", "smile.ico", file(squareSpec(1, 32, 8)), {}, {}, "icon, 32x32 256-colour"},
        {"CleanIcon48", "smile.ico", file(squareSpec(1, 48, 8)), {}, {}, "icon, 48x48 256-colour"},
        {"CleanCursor16",
         "arrow.cur",
         file(cursor),
         {},
         {},
         "cursor, 32x32 16-colour, hot spot (10, 10)"},
        {"CleanCursor48",
         "arrow.cur",
         file(squareSpec(2, 48, 8)),
         {},
         {},
         "cursor, 48x48 256-colour"},
        {"HotSpotOnTransparent",
         "arrow.cur",
         file(withHole(cursor, 10, 10)),
         {"hot-spot-on-transparent"},
         {{10, 10}},
         "transparent pixel"},
        {"HotSpotOutsideShape",
         "arrow.cur",
         file(outside),
         {"hot-spot-outside-shape"},
         {{25, 3}},
         "spans (4, 4) to (19, 19)"},
        {"ScreenInvertingPixels",
         "smile.ico",
         file(inverting),
         {"screen-inverting-pixels"},
         {{0, 0}, {31, 31}},
         "2 transparent pixels"},
        {"FullyTransparent",
         "arrow.cur",
         file(empty),
         {"fully-transparent"},
         {},
         "fully transparent"},
        {"NoTransparentPixel",
         "smile.ico",
         file(solid),
         {"no-transparent-pixel"},
         {},
         "no transparent"},
        {"CleanFamily",
         "smile.ico",
         directory({{iconImage(oneBitSpec()), 32, 1}, {iconImage(icon), 32, 4}}, 1, 0, 0),
         {},
         {},
         "icon, 2 images"},
        {"SameSizeAndDepth",
         "smile.ico",
         directory({{iconImage(icon), 32, 4}, {iconImage(icon), 32, 4}}, 1, 0, 0),
         {"same-size-and-depth"},
         {},
         "Image 2 of 2, 32x32 16-colour: It has the size and depth of image 1"},
        {"FamilyEntryEdge",
         "smile.ico",
         changed(directory({{iconImage(oneBitSpec()), 32, 1}, {iconImage(icon), 32, 4}}, 1, 0, 0),
                 [](Bytes& b) { b[kEntryAt] = 16; }),
         {"header-field"},
         {},
         "Image 1 of 2, 32x32 2-colour: The directory gives the image as 16x32; it is 32x32."},
        {"HotSpotsMoveAcrossSizes",
         "arrow.cur",
         directory({{iconImage(cursor), 32, 4}, {iconImage(squareSpec(2, 48, 8)), 48, 8}}, 2, 10,
                   10),
         {"hot-spot-moves-across-sizes"},
         {},
         "Image 2 of 2, 48x48 256-colour: The hot spot of the 48x48 image, (10, 10), is not where"},
        {"EntryEdge",
         "smile.ico",
         changed(plain, [](Bytes& b) { b[kEntryAt] = 16; }),
         {"header-field"},
         {},
         "as 16x32"},
        {"EntryColourCount",
         "smile.ico",
         changed(plain, [](Bytes& b) { b[kEntryAt + 2] = 4; }),
         {"header-field"},
         {},
         "colour count is 4"},
        {"EntryReservedByte",
         "smile.ico",
         changed(plain, [](Bytes& b) { b[kEntryAt + 3] = 1; }),
         {"header-field"},
         {},
         "reserved byte is 1"},
        {"EntryPlanes",
         "smile.ico",
         changed(plain, [](Bytes& b) { put16(b, kEntryAt + 4, 2); }),
         {"header-field"},
         {},
         "planes word is 2"},
        {"EntryBitCount",
         "smile.ico",
         changed(plain, [](Bytes& b) { put16(b, kEntryAt + 6, 8); }),
         {"header-field"},
         {},
         "bit-count word is 8"},
        {"EntrySize",
         "smile.ico",
         changed(plain,
                 [](Bytes& b) {
                     // The file grows along with the stated size, so the entry's range still ends
                     // inside it: 22 + 754 = 776 = 766 + 10.
                     b.resize(b.size() + 10);
                     put32(b, kEntryAt + 8, 754);
                 }),
         {"header-field"},
         {},
         "754 bytes; it has 744"},
        {"HotSpotWord",
         "arrow.cur",
         changed(file(cursor), [](Bytes& b) { put16(b, kEntryAt + 4, 0x10A); }),
         {"header-field"},
         {},
         "hot-spot word is 266"},
        {"CursorNamedIcon",
         "arrow.ico",
         file(withHole(cursor, 10, 10)),
         {"header-field"},
         {},
         "is a cursor but its name is an icon's"},
        {"InfoPlanes",
         "smile.ico",
         changed(plain, [](Bytes& b) { put16(b, kInfoAt + 12, 0); }),
         {"header-field"},
         {},
         "planes word is 0"},
        {"InfoSizeField",
         "smile.ico",
         changed(plain, [](Bytes& b) { put32(b, kInfoAt + 20, 100); }),
         {"header-field"},
         {},
         "size field is 100"},
        {"ColoursUsed", "smile.ico", shortTableIcon(), {"header-field"}, {}, "lists 16 colours"},
        {"NonStandardColours",
         "smile.ico",
         file(odd),
         {"non-standard-colours"},
         {{7, 8}},
         "Colour 3 #123456 is not one"},
    };
}

const CheckCase& checkCase(const std::string& name) {
    // Built once on first use and kept until the program ends, so the returned reference stays
    // valid, unlike one into a fresh checkCases() result.
    static const std::vector<CheckCase> cases = checkCases();
    for (const CheckCase& c : cases)
        if (c.name == name)
            return c;
    throw std::invalid_argument("no check case " + name);
}

std::vector<UnreadableCase> unreadableCases() {
    Bytes truncated = file(squareSpec(1, 32, 4));
    // The whole file has 766 bytes and its colour rows start at 126, so the cut at 300 leaves
    // headers and colour table whole and ends amid the colour rows.
    truncated.resize(300);
    return {
        {"Missing", "nothing.ico", {}, "File not found"},
        {"OneBitCursor", "mono.cur", file(oneBitSpec()), "is not a 32x32 16-colour"},
        {"Truncated", "short.ico", truncated, "short.ico is damaged"},
        {"AnimatedCursor",
         "busy.ani",
         {'R', 'I', 'F', 'F'},
         "Function not available in this version"},
    };
}

}  // namespace kelvo::test_support
