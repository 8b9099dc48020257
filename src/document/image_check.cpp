#include <algorithm>
#include <array>
#include <cstdio>

#include "document/icon_check.h"

namespace kelvo::document {

namespace {

using raster::Point;

// Windows' standard 16 colours (0x00BBGGRR).
constexpr std::array<raster::Colour, 16> kStandard16{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

std::string pointText(Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

struct PixelSurvey {
    std::vector<Point> inverting;
    raster::Rect drawn;  // bounds of the pixels that show: opaque or inverting
    int transparent = 0;
};

bool isTransparent(const CheckedImage& image, int x, int y) {
    return image.mask.pixel(x, y) == raster::kWhite;
}

// A transparent pixel whose colour is not black: the screen under it is inverted or
// tinted, which each program draws its own way.
bool isInverting(const CheckedImage& image, int x, int y) {
    return isTransparent(image, x, y) && image.colour.pixel(x, y) != raster::kBlack;
}

PixelSurvey survey(const CheckedImage& image) {
    PixelSurvey result;
    for (int y = 0; y < image.colour.height(); ++y) {
        for (int x = 0; x < image.colour.width(); ++x) {
            const bool transparent = isTransparent(image, x, y);
            result.transparent += transparent ? 1 : 0;
            if (isInverting(image, x, y))
                result.inverting.push_back({x, y});
            if (!transparent || isInverting(image, x, y))
                result.drawn = result.drawn.united(raster::Rect::sized(x, y, 1, 1));
        }
    }
    return result;
}

void checkHotSpot(const CheckedImage& image, const PixelSurvey& pixels, std::vector<Finding>& out) {
    const Point hot{image.hotSpotX, image.hotSpotY};
    if (image.kind != Kind::Cursor)
        return;
    // Beyond the image the hot spot is outside any shape, drawn or not.
    if (!image.colour.contains(hot.x, hot.y)) {
        out.push_back({FindingCode::HotSpotOutsideShape,
                       "The hot spot " + pointText(hot) + " lies outside the image, which is " +
                           std::to_string(image.colour.width()) + "x" +
                           std::to_string(image.colour.height()) + ".",
                       {hot}});
        return;
    }
    if (pixels.drawn.empty())
        return;
    if (!pixels.drawn.contains(hot)) {
        const raster::Rect& box = pixels.drawn;
        out.push_back({FindingCode::HotSpotOutsideShape,
                       "The hot spot " + pointText(hot) +
                           " lies outside the drawn shape, which spans " +
                           pointText({box.left, box.top}) + " to " +
                           pointText({box.right - 1, box.bottom - 1}) + ".",
                       {hot}});
    } else if (isTransparent(image, hot.x, hot.y) && !isInverting(image, hot.x, hot.y)) {
        out.push_back({FindingCode::HotSpotOnTransparent,
                       "The hot spot " + pointText(hot) + " lies on a transparent pixel.",
                       {hot}});
    }
}

void checkTransparency(const CheckedImage& image, const PixelSurvey& pixels,
                       std::vector<Finding>& out) {
    if (!pixels.inverting.empty())
        out.push_back({FindingCode::ScreenInvertingPixels,
                       (pixels.inverting.size() == 1 ? std::string("1 transparent pixel has")
                                                     : std::to_string(pixels.inverting.size()) +
                                                           " transparent pixels have") +
                           " a colour other than black; other programs draw such pixels "
                           "differently (the screen inverted or tinted).",
                       pixels.inverting});
    const int all = image.colour.width() * image.colour.height();
    const char* what = image.kind == Kind::Cursor ? "The cursor" : "The icon";
    if (pixels.transparent == all)
        out.push_back(
            {FindingCode::FullyTransparent, std::string(what) + " is fully transparent.", {}});
    else if (pixels.transparent == 0)
        out.push_back({FindingCode::NoTransparentPixel,
                       std::string(what) + " has no transparent pixel.",
                       {}});
}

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
    std::vector<bool> odd(palette.size(), false);
    std::string entries;
    int count = 0;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (std::find(kStandard16.begin(), kStandard16.end(), palette[i]) != kStandard16.end())
            continue;
        odd[i] = true;
        ++count;
        entries += (entries.empty() ? "" : ", ") + std::to_string(i) + " " + colourText(palette[i]);
    }
    if (entries.empty())
        return;
    std::vector<Point> pixels;
    for (int y = 0; y < image.colour.height(); ++y)
        for (int x = 0; x < image.colour.width(); ++x)
            if (!isTransparent(image, x, y) && odd[image.colour.index(x, y)])
                pixels.push_back({x, y});
    out.push_back(
        {FindingCode::NonStandardColours,
         (count == 1 ? "Colour " + entries + " is not one" : "Colours " + entries + " are not") +
             " of the standard 16 colours.",
         std::move(pixels)});
}

}  // namespace

std::vector<Finding> checkImage(const CheckedImage& image) {
    const PixelSurvey pixels = survey(image);
    std::vector<Finding> findings;
    checkHotSpot(image, pixels, findings);
    checkTransparency(image, pixels, findings);
    if (detailInfo(image.detail).colours == 16)
        checkStandardColours(image, findings);
    return findings;
}

}  // namespace kelvo::document
