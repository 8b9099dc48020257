#include "platform/qt/clipboard_decoding.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <QBuffer>
#include <QImageReader>

#include "platform/qt/bitmap_image.h"

namespace kelvo::platform {

namespace {

// A picture of at most a hundred pixels each way needs far less, even with a full colour
// table and the metadata programs add.
constexpr qsizetype kLargestPictureBytes = 1 << 20;
constexpr int kDecoderAllocationMegabytes = 1;

struct HeaderSize {
    bool readable = false;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

std::uint32_t bigEndian32(QByteArrayView b, qsizetype at) {
    return std::uint32_t(std::uint8_t(b[at])) << 24 | std::uint32_t(std::uint8_t(b[at + 1])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 8 | std::uint32_t(std::uint8_t(b[at + 3]));
}

std::uint32_t littleEndian32(QByteArrayView b, qsizetype at) {
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
           std::uint32_t(std::uint8_t(b[at + 2])) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::int64_t littleEndian16(QByteArrayView b, qsizetype at) {
    return std::int16_t(std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8));
}

// The signature and then the IHDR chunk, which must come first: width and height at 16, 20.
HeaderSize pngHeaderSize(QByteArrayView b) {
    static constexpr char kStart[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
    constexpr qsizetype kStartBytes = sizeof kStart - 1;
    if (b.size() < 24 || b.first(kStartBytes) != QByteArrayView(kStart, kStartBytes))
        return {};
    return {true, bigEndian32(b, 16), bigEndian32(b, 20)};
}

// The file header, then an information header of 12 bytes (16-bit sizes) or of 40 and
// more (32-bit, the height negative for top-down rows).
HeaderSize bmpHeaderSize(QByteArrayView b) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M')
        return {};
    const std::uint32_t infoBytes = littleEndian32(b, 14);
    if (infoBytes == 12)
        return {true, littleEndian16(b, 18), littleEndian16(b, 20)};
    if (infoBytes < 40)
        return {};
    const auto height = std::int64_t(std::int32_t(littleEndian32(b, 22)));
    return {true, std::int64_t(std::int32_t(littleEndian32(b, 18))), height < 0 ? -height : height};
}

HeaderSize headerSize(QByteArrayView bytes, const QString& format) {
    if (format == QLatin1String("image/png"))
        return pngHeaderSize(bytes);
    if (clipboardPictureFormats().contains(format))
        return bmpHeaderSize(bytes);
    return {};
}

// The chunks that make the picture; text, profiles and the rest are left out, as a small
// compressed text may expand to gigabytes in the decoder. Chunks are walked here, so one
// whose length runs past the bytes (which the decoder would allocate first) is damage.
constexpr const char* kPictureChunks[] = {"IHDR", "PLTE", "tRNS", "IDAT", "IEND"};

std::optional<QByteArray> pngPictureChunks(QByteArrayView b) {
    QByteArray kept = b.first(8).toByteArray();
    for (qsizetype at = 8; at < b.size();) {
        if (b.size() - at < 12)
            return std::nullopt;
        const std::uint32_t length = bigEndian32(b, at);
        if (length > std::uint64_t(b.size() - at - 12))
            return std::nullopt;
        const QByteArrayView chunk = b.sliced(at, qsizetype(length) + 12);
        const QByteArrayView type = chunk.sliced(4, 4);
        if (std::any_of(std::begin(kPictureChunks), std::end(kPictureChunks),
                        [&](const char* t) { return type == QByteArrayView(t, 4); }))
            kept.append(chunk);
        at += chunk.size();
        if (type == QByteArrayView("IEND", 4))
            break;
    }
    return kept;
}

// The reader uses only the decoder named, whatever the bytes look like.
QImage decodeWithLimit(QByteArray bytes, const char* format) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(kDecoderAllocationMegabytes);
    QImage image = reader.read();
    QImageReader::setAllocationLimit(previousLimit);
    return image;
}

QImage decode(QByteArrayView bytes, const QString& format) {
    if (format != QLatin1String("image/png"))
        return decodeWithLimit(bytes.toByteArray(), "bmp");
    const std::optional<QByteArray> chunks = pngPictureChunks(bytes);
    return chunks ? decodeWithLimit(*chunks, "png") : QImage();
}

}  // namespace

const QStringList& clipboardPictureFormats() {
    static const QStringList formats{"image/png", "image/bmp", "image/x-bmp", "image/x-ms-bmp"};
    return formats;
}

ClipboardPicture decodeClipboardPicture(QByteArrayView bytes, const QString& format,
                                        int largestSide) {
    const HeaderSize size = headerSize(bytes, format);
    if (!size.readable || size.width <= 0 || size.height <= 0)
        return {};
    if (size.width > largestSide || size.height > largestSide ||
        bytes.size() > kLargestPictureBytes)
        return {std::nullopt, true};
    const QImage image = decode(bytes, format);
    if (image.isNull())
        return {};
    // The decoder read the same header; a size it disagrees on is no picture of ours.
    if (image.width() != size.width || image.height() != size.height)
        return {};
    return {fromQImage(image), false};
}

}  // namespace kelvo::platform
