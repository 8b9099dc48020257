#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document/data_files.h"
#include "document/detail.h"
#include "document/temp_names.h"
#include "raster/canvas.h"
#include "raster/geometry.h"

namespace kelvo::document {

struct FamilyImage;

// The format of a document: its kind and the detail table's values, set together.
struct Format {
    Kind kind = Kind::Icon;
    int detail = 0;
    int imageSize = 0;
    int viewSize = 0;
    int zoom = 0;
    std::uint8_t bitCount = 0;

    void setDetail(int d);
    // Another zoom for the same image: the view grows or shrinks with it.
    void setZoom(int z);
    friend bool operator==(const Format&, const Format&) = default;
};

// An image's whole picture: what an edit that changes the format or colour table replaces.
struct WholePicture {
    Format format;
    PaletteBytes palette{};
    raster::Bitmap colour;
    raster::Bitmap mask;
    friend bool operator==(const WholePicture&, const WholePicture&) = default;
};

// Everything the editor changes in one image: its picture and its hot spot.
struct ImageState {
    WholePicture picture;
    raster::Point hotSpot;
    friend bool operator==(const ImageState&, const ImageState&) = default;
};

// One image of a document's file. What it points to is never changed, so undo steps share it.
struct DocumentImage {
    // The image as its file stores it, kept byte for byte unless it is edited; null for an
    // image made in the editor.
    std::shared_ptr<const FamilyImage> stored;
    // What an image the editor edits held when it was read, so that a save finds whether it
    // was changed since; null for an image made in the editor.
    std::shared_ptr<const ImageState> original;
    // An image the editor edits, as it was when another image became current; null for one
    // it keeps as stored (other sizes and depths). The current image's state is the
    // document's own fields, so this one is not read while it is current.
    std::shared_ptr<const ImageState> state;

    bool editable() const { return state != nullptr; }
    friend bool operator==(const DocumentImage&, const DocumentImage&) = default;
};

// One open icon or cursor: its images, and of the current one its format, colour table, hot
// spot and the two bitmaps at 1:1.
struct Document {
    Format format;
    PaletteBytes palette{};
    std::string fileName;
    TempNames temp;
    int hotSpotX = 0;
    int hotSpotY = 0;
    bool loading = true;  // until the document is built; nothing draws meanwhile
    // The colour (XOR) bitmap: imageSize square, bitCount bits, the document's colour table.
    raster::Canvas picToUse;
    // The mask (AND) bitmap: one bit, a set bit (white) is a transparent pixel.
    raster::Canvas picMask;
    // The palette grid's picture, as the temporary palette bitmap holds it.
    raster::Bitmap paletteGrid;
    // Every image of the file in its order; the fields above are those of the one at
    // `currentImage`. Empty is taken as one image, the fields' own.
    std::vector<DocumentImage> images;
    std::size_t currentImage = 0;
};

// The colours of the first 16 or all 256 entries of `bytes` (blue, green, red, reserved).
std::vector<raster::Colour> paletteColours(const PaletteBytes& bytes, std::uint8_t bitCount);

}  // namespace kelvo::document
