#pragma once

#include <span>
#include <vector>

#include "document/icon_check.h"
#include "raster/icon_picture.h"

namespace kelvo::document {

// The faults of a file's images together, each naming its image by its index in `images`:
// an image of the size and depth of an earlier one (programs show only one of them), and for
// a cursor a hot spot more than a pixel from where the others' fall at its size, as cursor
// themes are checked.
std::vector<Finding> checkImagesTogether(std::span<const ImageFacts> images, Kind kind);

// The pixel faults of an image in none of the three formats, from its picture: its colour
// bitmap and mask where it has them, else its pixels with alpha 0 taken as transparent.
std::vector<Finding> checkPicture(const raster::IconPicture& picture, Kind kind, int hotSpotX,
                                  int hotSpotY);

// In a report of several images, the findings go image by image, the file's own first, and
// each finding of an image begins with its name: "Image 2 of 4, 48x48 256-colour: ...".
void nameTheImages(CheckReport& report);

}  // namespace kelvo::document
