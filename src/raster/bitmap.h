#pragma once

#include <cstdint>
#include <vector>

#include "raster/colour.h"
#include "raster/geometry.h"
#include "raster/rgba_image.h"

namespace kelvo::raster {

// A bitmap of 1, 4 or 8 bits per pixel with a colour table, or of 24 or 32 bits per pixel.
// Palette bitmaps keep one index per pixel in memory; the packing of the bit depth only
// matters in files (see bmp_codec.h). A 32-bit bitmap holds its colours with an alpha each,
// as 0xAARRGGBB words (Argb, rgba_image.h): the words of screens and of Qt's images, so a
// view, opaque throughout, is shown as it is, and an icon's image keeps its alpha. Colours
// stored without an alpha are opaque; raster operations (blit.h) make opaque words.
// One type for both keeps every pen, line and fill working on an icon's 32-bit image.
class Bitmap {
  public:
    Bitmap() = default;
    // A palette bitmap gets `palette` (at most 2^bitCount entries; a one-bit bitmap with an
    // empty palette gets black and white). Every pixel starts as index 0, or black at 24 bits.
    Bitmap(int width, int height, int bitCount, std::vector<Colour> palette = {});

    int width() const { return width_; }
    int height() const { return height_; }
    int bitCount() const { return bitCount_; }
    bool isPalette() const { return bitCount_ <= 8; }
    bool isScreen() const { return bitCount_ == 32; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    const std::vector<Colour>& palette() const { return palette_; }
    void setPalette(std::vector<Colour> palette);

    // The pixel's colour (its palette entry's colour); kInvalidColour outside the bitmap.
    Colour pixel(int x, int y) const;
    // Stores a colour, clipped. Palette bitmaps store the nearest entry (exact for entries
    // of the palette); one-bit bitmaps store 1 exactly where the colour is white. Only a
    // 32-bit bitmap keeps `alpha`.
    void setPixel(int x, int y, Colour c, std::uint8_t alpha = 0xFF);
    // The pixel with its alpha: opaque below 32 bits; 0 outside the bitmap.
    Argb argbPixel(int x, int y) const;

    // Palette bitmaps only: the stored index.
    std::uint8_t index(int x, int y) const { return indices_[offset(x, y)]; }
    void setIndex(int x, int y, std::uint8_t i) { indices_[offset(x, y)] = i; }
    // The index that storing `c` would write.
    std::uint8_t indexFor(Colour c) const;

    void fill(Rect r, Colour c, std::uint8_t alpha = 0xFF);
    void fill(Colour c) { fill(bounds(), c); }
    // New size, keeping the top-left part; new pixels are index 0 or black.
    void resize(int width, int height);

    // Raw rows, top row first, no padding: one index per pixel (palette), one Colour
    // (24 bits) or one ScreenWord (32 bits).
    const std::vector<std::uint8_t>& indices() const { return indices_; }
    std::vector<std::uint8_t>& indices() { return indices_; }
    const std::vector<Colour>& colours() const { return colours_; }
    std::vector<Colour>& colours() { return colours_; }
    // The stored word of a colour in colours(), and the colour of a stored word.
    std::uint32_t stored(Colour c, std::uint8_t alpha = 0xFF) const {
        return isScreen() ? argb(c, alpha) : c & kWhite;
    }
    Colour colourOfStored(std::uint32_t w) const { return isScreen() ? colourOf(w) : w; }
    // The bits beyond the colour's 24 that an opaque stored word has set.
    std::uint32_t fixedBits() const { return isScreen() ? kOpaque : 0; }

    // Same size, depth, palette and pixels.
    friend bool operator==(const Bitmap& a, const Bitmap& b);

  private:
    std::size_t offset(int x, int y) const {
        return std::size_t(y) * std::size_t(width_) + std::size_t(x);
    }

    int width_ = 0;
    int height_ = 0;
    int bitCount_ = 24;
    std::vector<Colour> palette_;
    std::vector<std::uint8_t> indices_;
    std::vector<Colour> colours_;
    mutable Colour lastColour_ = kInvalidColour;  // memo for indexFor
    mutable std::uint8_t lastIndex_ = 0;
};

}  // namespace kelvo::raster
