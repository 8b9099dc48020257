#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "document/cursor_image.h"
#include "platform/file_system.h"

namespace kelvo::document {

// The largest edge of an image the editor reads or writes as an X cursor; X servers and
// compositors draw pointers far smaller.
inline constexpr int kLargestXcursorEdge = 1024;
// The largest X cursor file the editor reads: far more than an animated cursor of every
// size a desktop asks for.
inline constexpr std::uint64_t kLargestXcursorFile = 64u << 20;

// Whether `bytes` begin with the X cursor signature "Xcur", whatever the file is named.
bool isXcursor(std::span<const std::uint8_t> bytes);

// What an X cursor file holds for the editor.
struct XcursorContents {
    // One image per nominal size, in the file's order; of an animation, the first frame.
    std::vector<CursorImage> images;
    // Some size had several frames, of which only the first is kept.
    bool animated = false;
};

// Reads an X cursor with libXcursor, refusing a file cut short, without images or claiming
// more than it holds before libXcursor allocates anything. Throws UnsupportedFileError with
// a message naming `fileName`.
XcursorContents decodeXcursor(std::span<const std::uint8_t> bytes, const std::string& fileName);

// The X cursor file of `images`, through libXcursor: each image's nominal size is its
// larger edge, the smallest size first; of two images of one size the first given is kept.
// Throws DocumentError for no images, an empty or too large image or a hot spot outside it.
std::vector<std::uint8_t> encodeXcursor(std::span<const CursorImage> images);

// The same on files: reading refuses a file over kLargestXcursorFile without reading it, and
// writing goes through a staged copy, so a failure leaves any old file as it was.
XcursorContents readXcursorFile(platform::FileSystem& files, const std::string& path);
void writeXcursorFile(platform::FileSystem& files, const std::string& path,
                      std::span<const CursorImage> images);

}  // namespace kelvo::document
