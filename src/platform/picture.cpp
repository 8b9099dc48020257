/*
 * Draws a raster picture by passing its stored pixels to raster::fitPicture.
 */
#include "platform/picture.h"

#include "raster/picture_scaling.h"

namespace kelvo::platform {

raster::RgbaImage RasterPicture::drawnAt(int side) const {
    return raster::fitPicture(pixels_, side);
}

}  // namespace kelvo::platform
