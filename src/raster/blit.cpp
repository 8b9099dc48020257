/*
 * Combines a rectangle of one bitmap into another by first working out, for each axis, which
 * source position feeds each destination position. Clipping and scaling are settled in those two
 * maps, so the row loops need no bounds checks. Each source row is then expanded into a line
 * buffer in a form that suits the destination, and the operation is applied from that buffer to
 * the destination row. The destination's kind picks one of three row loops: bits, palette indices
 * or colour words. The operation is a template parameter, so it is chosen once per blit and not
 * per pixel.
 */
#include "raster/blit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "raster/palette_match.h"
#include "raster/raster_ops.h"
#include "raster/row_ops.h"

namespace kelvo::raster {

namespace {

// The destination positions along one axis whose stretched source position lies inside
// the source bitmap, with that source position for each.
struct AxisMap {
    // Meaningful only when `source` is not empty; source[i] then belongs to destination position
    // first + i.
    int first = 0;
    std::vector<int> source;
};

// Walks the destination positions inside the bitmap and keeps those whose source position is
// inside too. Starting at -2 with length 8 over a source of 4, destination 0 to 5 get sources 1,
// 1, 2, 2, 3, 3. Both lengths must be positive: dstLength is a divisor, and srcLength makes the
// source positions rise.
AxisMap mapAxis(int dstStart, int dstLength, int dstLimit, int srcStart, int srcLength,
                int srcLimit) {
    AxisMap map;
    // 64 bits, because a start plus a length, or an offset times a length, can exceed int.
    const std::int64_t from = std::max<std::int64_t>(dstStart, 0);
    const std::int64_t to = std::min<std::int64_t>(std::int64_t(dstStart) + dstLength, dstLimit);
    for (std::int64_t d = from; d < to; ++d) {
        const std::int64_t s = srcStart + (d - dstStart) * srcLength / dstLength;
        if (s < 0)
            continue;
        // Source positions never fall as d grows, so the rest would be outside as well. This also
        // keeps the accepted positions contiguous, which `first` relies on.
        if (s >= srcLimit)
            break;
        if (map.source.empty())
            map.first = int(d);
        map.source.push_back(int(s));
    }
    return map;
}

using ColourTable = std::array<Colour, 256>;
using BitTable = std::array<std::uint8_t, 256>;

// Each stored index as the colour it takes part with; indices beyond the palette are black.
ColourTable colourTable(const Bitmap& b) {
    // 256 entries whatever the depth, so that any stored byte can index the table without a check.
    ColourTable table{};
    std::copy_n(b.palette().begin(), std::min<std::size_t>(b.palette().size(), 256), table.begin());
    return table;
}

// Each stored index as the bit it gives a one-bit destination.
BitTable bitTable(const Bitmap& b) {
    BitTable table{};
    const ColourTable colours = colourTable(b);
    // A one-bit source passes its bits on whatever its palette says, so a bitmap whose entry 0 is
    // white still gives 0 for index 0. Deeper palettes give 1 for entries that are white.
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = b.bitCount() == 1 ? std::uint8_t(i & 1) : std::uint8_t(colours[i] == kWhite);
    return table;
}

// The table with each colour as `form` stores it.
ColourTable storedTable(ColourTable table, const Bitmap& form) {
    for (Colour& c : table) c = form.stored(c);
    return table;
}

// One source row, replicated to the destination columns, as words stored the way `form`
// stores them; `table` holds a palette source's colours in that form.
void expandColours(const Bitmap& src, int sy, const std::vector<int>& columns,
                   const ColourTable& table, const Bitmap& form, std::vector<Colour>& out) {
    const std::size_t row = std::size_t(sy) * std::size_t(src.width());
    if (src.isPalette()) {
        const std::uint8_t* in = src.indices().data() + row;
        for (std::size_t i = 0; i < columns.size(); ++i) out[i] = table[in[columns[i]]];
    } else if (src.isScreen() == form.isScreen()) {
        const Colour* in = src.colours().data() + row;
        for (std::size_t i = 0; i < columns.size(); ++i) out[i] = in[columns[i]];
    } else {
        const Colour* in = src.colours().data() + row;
        for (std::size_t i = 0; i < columns.size(); ++i)
            out[i] = form.stored(src.colourOfStored(in[columns[i]]));
    }
}

// One source row, replicated to the destination columns, as one-bit values.
void expandBits(const Bitmap& src, int sy, const std::vector<int>& columns, const BitTable& table,
                std::vector<std::uint8_t>& out) {
    const std::size_t row = std::size_t(sy) * std::size_t(src.width());
    if (src.isPalette()) {
        // Indices become bits through the table, already worked out for every byte value.
        const std::uint8_t* in = src.indices().data() + row;
        for (std::size_t i = 0; i < columns.size(); ++i) out[i] = table[in[columns[i]]];
    } else {
        // Masked to the colour's bits, so a white pixel of a 32-bit source counts as white
        // whatever its alpha.
        const Colour* in = src.colours().data() + row;
        for (std::size_t i = 0; i < columns.size(); ++i)
            out[i] = std::uint8_t((in[columns[i]] & kWhite) == kWhite);
    }
}

// Runs `combineRow(destinationOffset, sourceRowChanged)` for every destination row; the
// source row is expanded again only where replication moves on to a new one.
template <class CombineRow>
void forEachRow(const Bitmap& dst, const AxisMap& rows, const AxisMap& columns,
                CombineRow&& combineRow) {
    // No source row is -1, so the first row is always reported as changed and the line buffer is
    // filled before its first use.
    int previous = -1;
    for (std::size_t j = 0; j < rows.source.size(); ++j) {
        const int sy = rows.source[j];
        const std::size_t y = std::size_t(rows.first) + j;
        combineRow(y * std::size_t(dst.width()) + std::size_t(columns.first), sy, sy != previous);
        previous = sy;
    }
}

template <class Op>
void blitToColours(Bitmap& dst, const Bitmap& src, const AxisMap& rows, const AxisMap& columns) {
    // The table is converted to the destination's form once, so expanding a palette row is a plain
    // lookup per pixel.
    const ColourTable table = storedTable(colourTable(src), dst);
    const std::uint32_t fixed = dst.fixedBits();
    // Lives across rows: a replicated source row is combined again from the same contents.
    std::vector<Colour> line(columns.source.size());
    forEachRow(dst, rows, columns, [&](std::size_t at, int sy, bool changed) {
        if (changed)
            expandColours(src, sy, columns.source, table, dst, line);
        combineColours<Op>(dst.colours().data() + at, line.data(), line.size(), fixed);
    });
}

template <class Op>
void blitToBits(Bitmap& dst, const Bitmap& src, const AxisMap& rows, const AxisMap& columns) {
    const BitTable table = bitTable(src);
    std::vector<std::uint8_t> line(columns.source.size());
    forEachRow(dst, rows, columns, [&](std::size_t at, int sy, bool changed) {
        if (changed)
            expandBits(src, sy, columns.source, table, line);
        combineBits<Op>(dst.indices().data() + at, line.data(), line.size());
    });
}

// The operation works on colours, not indices: the destination's index is looked up, combined with
// the source colour, and the result is matched back to the nearest entry of the destination's
// palette.
template <class Op>
void blitToPalette(Bitmap& dst, const Bitmap& src, const AxisMap& rows, const AxisMap& columns) {
    const ColourTable table = colourTable(src);
    const ColourTable stored = colourTable(dst);
    NearestCache nearest(dst.palette());
    std::vector<Colour> line(columns.source.size());
    forEachRow(dst, rows, columns, [&](std::size_t at, int sy, bool changed) {
        if (changed)
            expandColours(src, sy, columns.source, table, dst, line);
        std::uint8_t* d = dst.indices().data() + at;
        for (std::size_t i = 0; i < line.size(); ++i)
            d[i] = nearest(Op::apply(stored[d[i]], line[i]));
    });
}

template <class Op>
void blitWith(Bitmap& dst, const Bitmap& src, const AxisMap& rows, const AxisMap& columns) {
    // One-bit bitmaps are palette bitmaps too, so they must be tested for first.
    if (dst.bitCount() == 1)
        blitToBits<Op>(dst, src, rows, columns);
    else if (dst.isPalette())
        blitToPalette<Op>(dst, src, rows, columns);
    else
        blitToColours<Op>(dst, src, rows, columns);
}

}  // namespace

void blit(Bitmap& dst, Rect dstRect, const Bitmap& src, Rect srcRect, Rop rop) {
    // Also keeps a zero length from reaching the division in mapAxis.
    if (dstRect.empty() || srcRect.empty())
        return;
    if (&dst == &src) {
        // dst is src, which the blit changes, so the copy is needed.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const Bitmap copy = src;
        // The copy has another address, so this recursion goes one level deep. Without it, rows
        // already written could be read again as source.
        blit(dst, dstRect, copy, srcRect, rop);
        return;
    }
    // The source bounds the result even for DstInvert, which ignores source colours: destination
    // pixels mapped outside `src` stay as they are.
    const AxisMap columns = mapAxis(dstRect.left, dstRect.width(), dst.width(), srcRect.left,
                                    srcRect.width(), src.width());
    const AxisMap rows = mapAxis(dstRect.top, dstRect.height(), dst.height(), srcRect.top,
                                 srcRect.height(), src.height());
    if (columns.source.empty() || rows.source.empty())
        return;
    // Turns the run-time value into a type, for which blitWith is instantiated.
    withRop(rop, [&](auto op) { blitWith<decltype(op)>(dst, src, rows, columns); });
}

void blit(Bitmap& dst, Point at, const Bitmap& src, Rop rop) {
    blit(dst, Rect::sized(at.x, at.y, src.width(), src.height()), src, src.bounds(), rop);
}

// From 32 columns to 16, destination x takes source column 2x; the columns between are dropped,
// not averaged.
void stretch(Bitmap& dst, const Bitmap& src, Rop rop) {
    blit(dst, dst.bounds(), src, src.bounds(), rop);
}

}  // namespace kelvo::raster
