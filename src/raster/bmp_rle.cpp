#include "raster/bmp_rle.h"

#include "raster/bmp_codec.h"
#include "raster/translation.h"

namespace kelvo::raster {

namespace {

const char* const kBadRun =
    QT_TRANSLATE_NOOP("BmpCodec", "The bitmap's compressed pixel data is damaged.");

void require(bool ok) {
    if (!ok)
        throw BmpFormatError(translate("BmpCodec", kBadRun));
}

// Where the next pixel goes, counted from the bottom row as the data runs.
class RunCursor {
  public:
    RunCursor(std::span<const std::uint8_t> data, Bitmap& target) : data_(data), b_(target) {}

    void decode() {
        while (true) {
            const std::uint8_t count = next();
            const std::uint8_t value = next();
            if (count > 0)
                put(count, [&](int i) { return pixelOfPair(value, i); });
            else if (value == 0)
                newLine();
            else if (value == 1)
                return;
            else if (value == 2)
                move();
            else
                copy(value);
        }
    }

  private:
    std::uint8_t next() {
        require(at_ < data_.size());
        return data_[at_++];
    }
    // In RLE4 a run's byte holds two pixels that alternate; in RLE8 it is the pixel.
    std::uint8_t pixelOfPair(std::uint8_t value, int i) const {
        if (b_.bitCount() == 8)
            return value;
        return std::uint8_t(i % 2 ? value & 0xF : value >> 4);
    }
    template <typename PixelAt>
    void put(int count, PixelAt pixelAt) {
        require(y_ < b_.height() && x_ + count <= b_.width());
        for (int i = 0; i < count; ++i) b_.setIndex(x_ + i, b_.height() - 1 - y_, pixelAt(i));
        x_ += count;
    }
    void newLine() {
        x_ = 0;
        ++y_;
        require(y_ <= b_.height());
    }
    void move() {
        const int right = next();
        const int up = next();
        x_ += right;
        y_ += up;
        require(x_ <= b_.width() && y_ <= b_.height());
    }
    // Absolute mode: `count` pixels follow, padded to a whole 16-bit word.
    void copy(int count) {
        const std::size_t bytes =
            b_.bitCount() == 8 ? std::size_t(count) : std::size_t(count + 1) / 2;
        require(at_ <= data_.size() && bytes <= data_.size() - at_);
        const std::span<const std::uint8_t> pixels = data_.subspan(at_, bytes);
        put(count, [&](int i) {
            return b_.bitCount() == 8 ? pixels[std::size_t(i)]
                                      : pixelOfPair(pixels[std::size_t(i) / 2], i);
        });
        at_ += bytes + bytes % 2;  // past the end only if the data ends here, which next() refuses
    }

    std::span<const std::uint8_t> data_;
    Bitmap& b_;
    std::size_t at_ = 0;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace

void decodeRle(std::span<const std::uint8_t> data, Bitmap& target) {
    RunCursor(data, target).decode();
}

}  // namespace kelvo::raster
