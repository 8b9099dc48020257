#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/data_files.h"
#include "document/detail.h"
#include "platform/file_system.h"
#include "platform/picture.h"
#include "raster/geometry.h"
#include "raster/palette_mapping.h"
#include "raster/rgba_image.h"

namespace kelvo::document {

// The images of a file made from a picture go up to the largest size icon files hold.
inline constexpr int kLargestMadeSize = 256;

// One image to make: its edge and its depth, 32 (colour with alpha) or 8 or 4 (the default
// palette of that depth and a mask).
struct ImageRequest {
    int size = 32;
    int bitCount = 32;
    friend bool operator==(const ImageRequest&, const ImageRequest&) = default;
};

// What to make of a picture.
struct PictureSet {
    Kind kind = Kind::Icon;
    std::vector<ImageRequest> images;
    raster::Dithering dithering = raster::Dithering::None;
    // A cursor's hot spot in the picture's own pixels, scaled to each size.
    raster::Point hotSpot;
};

enum class Preset { WindowsApplicationIcon, Favicon, Cursor };

// "Windows application icon", "Favicon" or "Cursor".
const char* presetName(Preset preset);
PictureSet presetSet(Preset preset);

// Every size at every depth, depth by depth in the order given.
std::vector<ImageRequest> imagesOf(const std::vector<int>& sizes, const std::vector<int>& depths);

// Why `set` cannot be made (no image, a size outside 1 to 256, a depth other than 32, 8 or
// 4, an image asked for twice, a depth other than 32 in a cursor); none when it can.
std::optional<std::string> pictureSetFault(const PictureSet& set);

// Why a cursor's hot spot does not name a pixel of `picture`; none when it does.
std::optional<std::string> hotSpotFault(const platform::Picture& picture, const PictureSet& set);

// The default palettes: the standard 16 colours and the 256 of a new 256-colour document.
struct DefaultPalettes {
    std::vector<raster::Colour> sixteen;
    std::vector<raster::Colour> full;
};
DefaultPalettes readDefaultPalettes(platform::FileSystem& files, const std::string& homeDir);

// An image made from a picture, as an icon file stores it.
struct MadeImage {
    ImageRequest request;
    // What it shows: a 32-bit image its pixels as stored, whose mask is made from alpha
    // (raster::maskedByAlpha); a palette image its colours, 0 where transparent.
    raster::RgbaImage pixels;
    // 4 and 8 bits: the colour bitmap with its palette and the mask.
    std::optional<raster::PaletteImage> palette;
    raster::Point hotSpot;  // cursors only
    bool storedAsPng = false;
};

// One image of `set`, as a preview shows it size by size.
MadeImage makeImage(const platform::Picture& picture, ImageRequest request, const PictureSet& set,
                    const DefaultPalettes& palettes);

// Every image of `set`, each size drawn once, in the order of the set. `set` must have no
// fault (pictureSetFault).
std::vector<MadeImage> makeImages(const platform::Picture& picture, const PictureSet& set,
                                  const DefaultPalettes& palettes);

}  // namespace kelvo::document
