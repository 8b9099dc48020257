#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "raster/rgba_image.h"

namespace kelvo::platform {

// The largest raster picture read, each way: its pixels and the program's copy of them stay
// within a few hundred megabytes whatever a file claims.
inline constexpr int kLargestPictureSide = 4096;

// A picture from a file, which can be drawn at any size.
class Picture {
  public:
    virtual ~Picture() = default;
    // Its own size: a raster picture's pixels, or the size a drawing gives itself.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The picture fitted into a square of `side` pixels (raster::fittedRect), the rest of the
    // square transparent.
    virtual raster::RgbaImage drawnAt(int side) const = 0;
};

// Pixels read from a file, drawn at each size by area averaging.
class RasterPicture final : public Picture {
  public:
    explicit RasterPicture(raster::RgbaImage pixels) : pixels_(std::move(pixels)) {}
    int width() const override { return pixels_.width; }
    int height() const override { return pixels_.height; }
    raster::RgbaImage drawnAt(int side) const override;
    const raster::RgbaImage& pixels() const { return pixels_; }

  private:
    raster::RgbaImage pixels_;
};

// Why a picture cannot be read, as the user is told.
class PictureError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the picture formats the desktop's image libraries read.
class PictureDecoder {
  public:
    virtual ~PictureDecoder() = default;
    // The bytes of a picture file, let go of once decoded; throws PictureError for a damaged
    // file, a format not read or a raster picture of more than kLargestPictureSide pixels a
    // side.
    virtual std::unique_ptr<Picture> decode(std::vector<std::uint8_t> bytes) = 0;
    // The formats read, by their usual file name ending ("png", "svg"...), sorted.
    virtual std::vector<std::string> formats() = 0;
};

}  // namespace kelvo::platform
