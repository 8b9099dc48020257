/*
 * Turns one picture into the set of images an icon or cursor file holds. A PictureSet, from
 * presetSet or built by the caller, lists the sizes and depths; pictureSetFault checks the list
 * and hotSpotFault checks the hot spot against the picture. makeImage and makeImages draw the
 * picture at each size and share imageFromDrawing, which keeps the pixels for 32 bits and maps
 * them to a default palette for 8 and 4. The palettes are read beforehand with readDefaultPalettes
 * and passed in.
 */
#include "document/picture_making.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "document/document.h"
#include "document/document_io.h"
#include "raster/picture_scaling.h"
#include "raster/translation.h"

namespace kelvo::document {

namespace {

// A 256-pixel image is what PNG storage is for: as a bitmap it is large, and every reader
// that takes 256 takes PNG.
constexpr int kPngFrom = 256;

bool isDepth(int bitCount) {
    return bitCount == 32 || bitCount == 8 || bitCount == 4;
}

std::string requestText(ImageRequest r) {
    return raster::fillIn(raster::translate("PictureMaking", "%1x%1 at %2 bits"),
                          {std::to_string(r.size), std::to_string(r.bitCount)});
}

// The image of `request` from the picture as drawn at its size, with its hot spot.
MadeImage imageFromDrawing(const raster::RgbaImage& drawn, ImageRequest request,
                           const PictureSet& set, raster::Point hotSpot,
                           const DefaultPalettes& palettes) {
    // PNG storage depends on the size alone, so a 256-pixel image gets it at 8 and 4 bits too. An
    // icon's hot spot is dropped here, whatever the set holds.
    MadeImage image{request, drawn, std::nullopt,
                    set.kind == Kind::Cursor ? hotSpot : raster::Point{}, request.size >= kPngFrom};
    if (request.bitCount == 32) {
        // Under a set mask bit a reader that ignores alpha shows the screen; nothing of the
        // colour may tint it there.
        for (raster::Argb& w : image.pixels.pixels)
            if (raster::alphaOf(w) == 0)
                w = 0;
        return image;
    }
    // isDepth allows 32, 8 and 4, and 32 has returned above, so anything but 8 here is taken as 4.
    image.palette = raster::mapToPalette(drawn, request.bitCount,
                                         request.bitCount == 8 ? palettes.full : palettes.sixteen,
                                         set.dithering);
    // The preview pixels are rebuilt from the mapped result, so they show the palette colours and
    // the mask rather than the smooth drawing.
    image.pixels = raster::toRgba(image.palette->colour, image.palette->mask);
    return image;
}

// The set keeps the hot spot in the picture's own pixels, so it is converted afresh for each size
// and no rounding carries over from one size to the next.
raster::Point scaledHotSpot(const platform::Picture& picture, const PictureSet& set, int size) {
    return raster::fittedPoint(set.hotSpot, picture.width(), picture.height(), size);
}

}  // namespace

const char* presetName(Preset preset) {
    switch (preset) {
        case Preset::WindowsApplicationIcon:
            return "Windows application icon";
        case Preset::Favicon:
            return "Favicon";
        case Preset::Cursor:
            return "Cursor";
    }
    return "";
}

PictureSet presetSet(Preset preset) {
    switch (preset) {
        case Preset::WindowsApplicationIcon: {
            // The 8- and 4-bit images are for readers that take no alpha.
            std::vector<ImageRequest> images = imagesOf({16, 24, 32, 48, 256}, {32});
            // These follow the 32-bit images: five at 32 bits, then 16, 32 and 48 at 8 bits and
            // the same three at 4, eleven in all.
            const std::vector<ImageRequest> old = imagesOf({16, 32, 48}, {8, 4});
            images.insert(images.end(), old.begin(), old.end());
            return {Kind::Icon, images, raster::Dithering::None, {}};
        }
        case Preset::Favicon:
            return {Kind::Icon, imagesOf({16, 32, 48}, {32}), raster::Dithering::None, {}};
        case Preset::Cursor:
            return {
                Kind::Cursor, imagesOf({32, 48, 64, 96, 128}, {32}), raster::Dithering::None, {}};
    }
    // Reached only by a value outside the enum. The default set has no images, which
    // pictureSetFault reports.
    return {};
}

std::vector<ImageRequest> imagesOf(const std::vector<int>& sizes, const std::vector<int>& depths) {
    std::vector<ImageRequest> images;
    // Depth is the outer loop: sizes {16, 32} with depths {8, 4} give 16 at 8, 32 at 8, 16 at 4,
    // 32 at 4.
    for (const int depth : depths)
        for (const int size : sizes) images.push_back({size, depth});
    return images;
}

// Returns the first fault met, going through the images in order. The hot spot is left to
// hotSpotFault, since there is no picture here to measure it against.
std::optional<std::string> pictureSetFault(const PictureSet& set) {
    if (set.images.empty())
        return raster::translate("PictureMaking", "No image is asked for.");
    for (auto i = set.images.begin(); i != set.images.end(); ++i) {
        if (i->size < 1 || i->size > kLargestMadeSize)
            return raster::fillIn(
                raster::translate("PictureMaking", "The size %1 is not one of 1 to %2."),
                {std::to_string(i->size), std::to_string(kLargestMadeSize)});
        if (!isDepth(i->bitCount))
            return raster::fillIn(
                raster::translate("PictureMaking", "The depth %1 is not one of 32, 8 and 4."),
                {std::to_string(i->bitCount)});
        if (set.kind == Kind::Cursor && i->bitCount != 32)
            return raster::translate("PictureMaking", "Cursors are made at 32 bits only.");
        // Searches only the images before this one, so reaching i means there is no earlier equal.
        // Equality takes in both size and depth: 16 at 32 bits and 16 at 8 bits may stand
        // together.
        if (std::find(set.images.begin(), i, *i) != i)
            return raster::fillIn(
                raster::translate("PictureMaking", "The image %1 is asked for twice."),
                {requestText(*i)});
    }
    return std::nullopt;
}

// An icon passes whatever its hot spot, since imageFromDrawing does not use it.
std::optional<std::string> hotSpotFault(const platform::Picture& picture, const PictureSet& set) {
    const raster::Point spot = set.hotSpot;
    if (set.kind != Kind::Cursor ||
        raster::Rect::sized(0, 0, picture.width(), picture.height()).contains(spot))
        return std::nullopt;
    return raster::fillIn(
        raster::translate("PictureMaking",
                          "The hot spot (%1, %2) lies outside the picture, which is %3x%4 pixels."),
        {std::to_string(spot.x), std::to_string(spot.y), std::to_string(picture.width()),
         std::to_string(picture.height())});
}

DefaultPalettes readDefaultPalettes(platform::FileSystem& files, const std::string& homeDir) {
    const std::string path = dataFilePath(homeDir, kDefaultPaletteFile);
    // Looked for before either read, so a missing file is reported with this message. Both
    // palettes come from the one file, told apart by depth.
    if (!files.fileExists(path))
        throw DocumentError("Cannot locate file \"defpal.dat\". Palette initial error.");
    return {paletteColours(readDefaultPalette(files, path, 4), 4),
            paletteColours(readDefaultPalette(files, path, 8), 8)};
}

// Draws the picture anew on every call and does not check the set; makeImages is the one that
// shares drawings between depths.
MadeImage makeImage(const platform::Picture& picture, ImageRequest request, const PictureSet& set,
                    const DefaultPalettes& palettes) {
    return imageFromDrawing(picture.drawnAt(request.size), request, set,
                            scaledHotSpot(picture, set, request.size), palettes);
}

std::vector<MadeImage> makeImages(const platform::Picture& picture, const PictureSet& set,
                                  const DefaultPalettes& palettes) {
    // A faulty set is the caller's mistake, so it throws before anything is drawn instead of
    // returning a partial list.
    if (const auto fault = pictureSetFault(set))
        throw std::invalid_argument(*fault);
    // Drawings by size. Depth is not in the key, because every depth starts from the same drawing:
    // the Windows application icon's eleven images need five drawings.
    std::map<int, raster::RgbaImage> drawn;
    std::vector<MadeImage> images;
    images.reserve(set.images.size());
    for (const ImageRequest request : set.images) {
        auto at = drawn.find(request.size);
        if (at == drawn.end())
            at = drawn.emplace(request.size, picture.drawnAt(request.size)).first;
        // imageFromDrawing copies the drawing before it changes any pixels, so the one kept in the
        // map stays good for later depths.
        images.push_back(imageFromDrawing(at->second, request, set,
                                          scaledHotSpot(picture, set, request.size), palettes));
    }
    return images;
}

}  // namespace kelvo::document
