/*
 * Examines the pixels of one image and reports what a user may want to correct: a misplaced hot
 * spot, odd transparency, and colours outside the standard 16. checkImage first runs survey, a
 * single pass that gathers the transparent count, the bounds of what shows and the inverting
 * pixels; the hot-spot and transparency checks then work from that result. PixelKinds combines
 * mask and colour bitmap to classify a pixel, resting on two IsColour lookups. Each check appends
 * its findings to one shared list, so the order of the calls is the order of the report.
 */
#include <algorithm>
#include <array>
#include <cstdio>

#include "document/icon_check.h"
#include "raster/translation.h"

namespace kelvo::document {

namespace {

using raster::fillIn;
using raster::Point;
using raster::translate;

// Windows' standard 16 colours (0x00BBGGRR).
constexpr std::array<raster::Colour, 16> kStandard16{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

std::string pointText(Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// The result of one pass over an image, shared by the checks. `inverting` runs row by row from the
// top, left to right. `drawn` excludes its right and bottom edges. `transparent` counts by the
// mask alone, so inverting pixels are included in it.
struct PixelSurvey {
    std::vector<Point> inverting;
    raster::Rect drawn;  // bounds of the pixels that show: opaque or inverting
    int transparent = 0;
};

// Whether a pixel is one colour, looked up by its palette entry where there is a palette:
// the survey asks it of every pixel of every file checked.
class IsColour {
  public:
    IsColour(const raster::Bitmap& bitmap, raster::Colour colour)
        : bitmap_(bitmap), colour_(colour), byIndex_(bitmap.isPalette()) {
        // Indices past the palette read as black.
        table_.fill(colour == raster::kBlack);
        // Comparing each palette entry once here turns every later test into a table lookup. Two
        // entries of the same colour both match, so a palette with duplicate blacks is handled.
        const std::vector<raster::Colour>& palette = bitmap.palette();
        for (std::size_t i = 0; i < palette.size() && i < table_.size(); ++i)
            table_[i] = palette[i] == colour;
    }
    // Works for any bitmap: one without a palette has its pixel's colour compared directly.
    bool operator()(int x, int y) const {
        return byIndex_ ? table_[bitmap_.index(x, y)] : bitmap_.pixel(x, y) == colour_;
    }
    // The indices of row `y`, for `ofIndex`; null without a palette.
    const std::uint8_t* indexRow(int y) const {
        // Indices lie one byte a pixel with no padding between rows, so in a bitmap 32 wide row 3
        // starts at byte 96.
        return byIndex_ ? bitmap_.indices().data() + std::size_t(y) * std::size_t(bitmap_.width())
                        : nullptr;
    }
    // Means something only for a bitmap with a palette, so callers first make sure that indexRow
    // gave a pointer.
    bool ofIndex(std::uint8_t index) const { return table_[index]; }

  private:
    // Held by reference, so the bitmap must outlive this object and keep its palette, as `table_`
    // is not refreshed.
    const raster::Bitmap& bitmap_;
    raster::Colour colour_;
    bool byIndex_;
    std::array<bool, 256> table_{};
};

// The mask's white pixels are transparent; one whose colour is not black inverts or tints
// the screen under it, which each program draws its own way.
class PixelKinds {
  public:
    explicit PixelKinds(const CheckedImage& image)
        : clear_(image.mask, raster::kWhite), black_(image.colour, raster::kBlack) {}
    bool transparent(int x, int y) const { return clear_(x, y); }
    // A transparent pixel that is black leaves the screen as it is and so does not count here.
    bool inverting(int x, int y) const { return clear_(x, y) && !black_(x, y); }

    // Row `y` a pixel at a time, by the indices where both bitmaps have palettes.
    class Row {
      public:
        // Fetches both row pointers once, so that the survey's inner loop need not work out a
        // pixel's position each time. If either pointer is null, both tests fall back to looking
        // up by x and y.
        Row(const PixelKinds& kinds, int y)
            : kinds_(kinds),
              y_(y),
              mask_(kinds.clear_.indexRow(y)),
              colour_(kinds.black_.indexRow(y)) {}
        bool transparent(int x) const {
            return mask_ && colour_ ? kinds_.clear_.ofIndex(mask_[x]) : kinds_.clear_(x, y_);
        }
        bool black(int x) const {
            return mask_ && colour_ ? kinds_.black_.ofIndex(colour_[x]) : kinds_.black_(x, y_);
        }

      private:
        // Refers to the PixelKinds it was made from, which must live as long as the row.
        const PixelKinds& kinds_;
        int y_;
        const std::uint8_t* mask_;
        const std::uint8_t* colour_;
    };

  private:
    IsColour clear_;
    IsColour black_;
};

// The screen-inverting pixels of a row, in order.
void collectInverting(const PixelKinds::Row& row, int y, int width, std::vector<Point>& out) {
    for (int x = 0; x < width; ++x)
        if (row.transparent(x) && !row.black(x))
            out.push_back({x, y});
}

// Walks the image once, finding for each row the first and last pixel that shows and widening the
// overall bounds by them. With pixels 3 to 5 showing in a row, first is 3, last is 5 and the right
// bound becomes at least 6.
PixelSurvey survey(const CheckedImage& image) {
    const PixelKinds kinds(image);
    const int width = image.colour.width();
    PixelSurvey result;
    int transparentCount = 0;
    // Starting values that any showing pixel replaces: left begins past the last column so that
    // min works, and top at -1 means no row has shown anything yet.
    int left = width;
    int right = 0;
    int top = -1;
    int bottom = 0;
    for (int y = 0; y < image.colour.height(); ++y) {
        const PixelKinds::Row row(kinds, y);
        // Arithmetic only, no call: branches on pixels that alternate would mostly be
        // mispredicted, and a call would keep the loop's values out of registers.
        int first = width;
        int last = -1;
        int inverting = 0;
        for (int x = 0; x < width; ++x) {
            const bool transparent = row.transparent(x);
            // The single & and | evaluate both sides, which keeps short-circuit branches out of
            // the loop.
            const bool tints = transparent & !row.black(x);
            const bool shows = !transparent | tints;
            transparentCount += transparent;
            inverting += tints;
            first = shows && x < first ? x : first;
            last = shows ? x : last;
        }
        // A second walk, made only for rows that have such pixels, keeps the growing of the vector
        // out of the loop above.
        if (inverting > 0)
            collectInverting(row, y, width, result.inverting);
        // A row where nothing shows must not touch the bounds; its `first` still equals the width.
        if (last < 0)
            continue;
        left = std::min(left, first);
        right = std::max(right, last + 1);
        top = top < 0 ? y : top;
        // Rows are visited downwards, so the latest row that shows anything sets the bottom.
        bottom = y + 1;
    }
    result.transparent = transparentCount;
    if (top >= 0)
        result.drawn = {left, top, right, bottom};
    return result;
}

// Adds at most one finding, trying the widest failure first: outside the image, then outside the
// drawn bounds, then on a clear pixel within them. Images that are not of Kind::Cursor are passed
// over.
void checkHotSpot(const CheckedImage& image, const PixelSurvey& pixels, std::vector<Finding>& out) {
    const Point hot{image.hotSpotX, image.hotSpotY};
    if (image.kind != Kind::Cursor)
        return;
    // Beyond the image the hot spot is outside any shape, drawn or not.
    if (!image.colour.contains(hot.x, hot.y)) {
        out.push_back({FindingCode::HotSpotOutsideShape,
                       fillIn(translate("ImageCheck",
                                        "The hot spot %1 lies outside the image, which is %2x%3."),
                              {pointText(hot), std::to_string(image.colour.width()),
                               std::to_string(image.colour.height())}),
                       {hot}});
        return;
    }
    // With nothing drawn there is no shape to compare with; checkTransparency reports that image
    // as fully transparent.
    if (pixels.drawn.empty())
        return;
    if (!pixels.drawn.contains(hot)) {
        // The message names the last pixel inside, hence the 1 taken off: bounds of 4 to 20 are
        // shown as ending at 19.
        const raster::Rect& box = pixels.drawn;
        out.push_back({FindingCode::HotSpotOutsideShape,
                       fillIn(translate("ImageCheck",
                                        "The hot spot %1 lies outside the drawn "
                                        "shape, which spans %2 to %3."),
                              {pointText(hot), pointText({box.left, box.top}),
                               pointText({box.right - 1, box.bottom - 1})}),
                       {hot}});
    } else if (const PixelKinds kinds(image);
               kinds.transparent(hot.x, hot.y) && !kinds.inverting(hot.x, hot.y)) {
        // Reached inside the bounds but on a pixel that shows nothing, such as the hole of a ring.
        // An inverting pixel is visible and gives no finding.
        out.push_back(
            {FindingCode::HotSpotOnTransparent,
             fillIn(translate("ImageCheck", "The hot spot %1 lies on a transparent pixel."),
                    {pointText(hot)}),
             {hot}});
    }
}

void checkTransparency(const CheckedImage& image, const PixelSurvey& pixels,
                       std::vector<Finding>& out) {
    if (!pixels.inverting.empty())
        out.push_back({FindingCode::ScreenInvertingPixels,
                       pixels.inverting.size() == 1
                           ? translate("ImageCheck",
                                       "1 transparent pixel has a colour other than black; other "
                                       "programs draw such pixels differently (the screen "
                                       "inverted or tinted).")
                           : fillIn(translate("ImageCheck",
                                              "%1 transparent pixels have a colour other than "
                                              "black; other programs draw such pixels differently "
                                              "(the screen inverted or tinted)."),
                                    {std::to_string(pixels.inverting.size())}),
                       pixels.inverting});
    // Compared with the mask's count, so an image whose pixels all invert is reported both for
    // inverting and as fully transparent.
    const int all = image.colour.width() * image.colour.height();
    const bool cursor = image.kind == Kind::Cursor;
    if (pixels.transparent == all)
        out.push_back({FindingCode::FullyTransparent,
                       cursor ? translate("ImageCheck", "The cursor is fully transparent.")
                              : translate("ImageCheck", "The icon is fully transparent."),
                       {}});
    else if (pixels.transparent == 0)
        out.push_back({FindingCode::NoTransparentPixel,
                       cursor ? translate("ImageCheck", "The cursor has no transparent pixel.")
                              : translate("ImageCheck", "The icon has no transparent pixel."),
                       {}});
}

// Writes a colour stored as 0x00BBGGRR in the usual red-first order, so 0x0000FF becomes #FF0000.
// The buffer holds exactly the sign, six digits and the ending null.
std::string colourText(raster::Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", raster::redOf(c), raster::greenOf(c),
                  raster::blueOf(c));
    return text;
}

// Entries outside the standard set are what a 16-colour display cannot show as they are;
// the order of the entries does not matter.
void checkStandardColours(const CheckedImage& image, std::vector<Finding>& out) {
    const std::vector<raster::Colour>& palette = image.colour.palette();
    // Marks the entries by index, so that the pixel loop below need not search the standard set
    // again.
    std::vector<bool> odd(palette.size(), false);
    std::string entries;
    int count = 0;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (std::find(kStandard16.begin(), kStandard16.end(), palette[i]) != kStandard16.end())
            continue;
        odd[i] = true;
        ++count;
        // Builds a list such as "3 #123456, 7 #ABCDEF", with indices counted from 0.
        entries += (entries.empty() ? "" : ", ") + std::to_string(i) + " " + colourText(palette[i]);
    }
    if (entries.empty())
        return;
    // Only opaque pixels are listed, since the mask hides the others or makes them invert. An odd
    // entry that no opaque pixel uses is still named, with no pixel to point at.
    const PixelKinds kinds(image);
    std::vector<Point> pixels;
    for (int y = 0; y < image.colour.height(); ++y)
        for (int x = 0; x < image.colour.width(); ++x)
            if (!kinds.transparent(x, y) && odd[image.colour.index(x, y)])
                pixels.push_back({x, y});
    out.push_back(
        {FindingCode::NonStandardColours,
         fillIn(count == 1
                    ? translate("ImageCheck", "Colour %1 is not one of the standard 16 colours.")
                    : translate("ImageCheck", "Colours %1 are not of the standard 16 colours."),
                {entries}),
         std::move(pixels)});
}

}  // namespace

// Surveys once and hands the result to the checks that need it. The standard-colour check comes
// last and only for 16-colour images, as larger palettes are expected to hold other colours.
std::vector<Finding> checkImage(const CheckedImage& image) {
    const PixelSurvey pixels = survey(image);
    std::vector<Finding> findings;
    checkHotSpot(image, pixels, findings);
    checkTransparency(image, pixels, findings);
    // A negative detail means there is no format to ask, so the number of colours follows from the
    // bit count: 4 bits give 16.
    const int colours =
        image.detail >= 0 ? detailInfo(image.detail).colours : 1 << image.colour.bitCount();
    if (colours == 16)
        checkStandardColours(image, findings);
    return findings;
}

}  // namespace kelvo::document
