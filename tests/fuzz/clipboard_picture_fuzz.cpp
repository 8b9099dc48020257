// Decodes untrusted bytes as another program's picture on the clipboard.
#include <cstdint>

#include "platform/qt/clipboard_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvo::platform;
    // Offered as what they look like, so the corpus holds plain picture files.
    const bool bitmap = size >= 2 && data[0] == 'B' && data[1] == 'M';
    const QByteArrayView bytes(data, qsizetype(size));
    const ClipboardPicture picture =
        decodeClipboardPicture(bytes, bitmap ? "image/bmp" : "image/png", 100);
    if (picture.bitmap && (picture.bitmap->width() > 100 || picture.bitmap->height() > 100))
        __builtin_trap();
    return 0;
}
