// Reads untrusted bytes as an X cursor; what reads must write and read back, each image
// again with its size and hot spot (the file's own nominal sizes give way to the images'
// edges, so two sizes of one edge become one).
#include <algorithm>
#include <cstdint>

#include "document/document_io.h"
#include "document/xcursor_file.h"

namespace kelvo::fuzz {

namespace {

void readInput(std::span<const std::uint8_t> input) {
    document::XcursorContents contents;
    try {
        contents = document::decodeXcursor(input, "input");
    } catch (const document::DocumentError&) {
        return;
    }
    if (contents.images.empty())
        __builtin_trap();
    const document::XcursorContents again =
        document::decodeXcursor(document::encodeXcursor(contents.images), "again");
    if (again.animated || again.images.size() > contents.images.size())
        __builtin_trap();
    for (const document::CursorImage& image : again.images) {
        const auto same = [&](const document::CursorImage& read) {
            return read.width() == image.width() && read.height() == image.height() &&
                   read.hotSpotX == image.hotSpotX && read.hotSpotY == image.hotSpotY;
        };
        if (std::none_of(contents.images.begin(), contents.images.end(), same))
            __builtin_trap();
    }
}

}  // namespace

}  // namespace kelvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kelvo::fuzz::readInput({data, size});
    return 0;
}
