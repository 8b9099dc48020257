#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kelvo::document {

enum class Kind : int { Icon = 0, Cursor = 1, AnimatedCursor = 2 };

// One of the three formats, by `Detail` 0, 1 or 2.
struct DetailInfo {
    int imageSize;  // edge of the image in pixels
    int viewSize;   // edge of the zoomed view in screen pixels
    int zoom;       // screen pixels per image pixel
    std::uint8_t bitCount;
    int colours;
    int colourTableBytes;  // 64 or 1024
    int colourRowsBytes;   // 512, 1024 or 2304
    int maskRowsBytes;     // 128, 128 or 384
};

inline constexpr int kDetailCount = 3;

// The view's zoom goes in whole steps between these; its cells carry grid lines from
// kGridZoom up, where a line still leaves most of a cell to its colour.
inline constexpr int kSmallestZoom = 1;
inline constexpr int kLargestZoom = 32;
inline constexpr int kGridZoom = 4;
constexpr bool showsGrid(int zoom) {
    return zoom >= kGridZoom;
}
const DetailInfo& detailInfo(int detail);

// The detail of an image `width` pixels wide at `bitCount` bits, if it is one of the three.
std::optional<int> detailFor(int width, int bitCount);

// "32x32 (16c)", "32x32 (256c)" or "48x48 (256c)".
std::string formatLabel(int detail);
// "32x32 16-colour", "32x32 256-colour" or "48x48 256-colour".
std::string formatDescription(int detail);

}  // namespace kelvo::document
