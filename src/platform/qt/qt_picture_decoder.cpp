/*
 * Turns the bytes of a picture file into a Picture. decode() tells the format from the content: an
 * SVG is kept as a drawing and rendered again at each size asked for, anything else is read once
 * into pixels, brought to sRGB and copied into the program's own image. Both ways end in rgbaOf(),
 * which gives straight, not premultiplied, words. Input that is damaged or too large leaves as a
 * PictureError with translated text.
 */
#include "platform/qt/qt_picture_decoder.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstring>

#include "raster/picture_scaling.h"
#include "raster/translation.h"

namespace kelvo::platform {

namespace {

// The decoder may hold a picture of the largest size at 16 bits a channel.
constexpr int kDecoderAllocationMegabytes =
    int(std::int64_t(kLargestPictureSide) * kLargestPictureSide * 8 >> 20);

std::string tooLarge(QSize size) {
    return raster::fillIn(raster::translate("PictureDecoder",
                                            "The picture is %1x%2 pixels; pictures of at most %3 "
                                            "pixels a side are read."),
                          {std::to_string(size.width()), std::to_string(size.height()),
                           std::to_string(kLargestPictureSide)});
}

bool withinLimit(QSize size) {
    return size.width() <= kLargestPictureSide && size.height() <= kLargestPictureSide;
}

class SvgPicture final : public Picture {
  public:
    explicit SvgPicture(const QByteArray& bytes) : renderer_(bytes) {}
    // A drawing can parse and still have a width or height of zero, which leaves no proportions to
    // fit into a square.
    bool valid() const { return renderer_.isValid() && !renderer_.defaultSize().isEmpty(); }
    int width() const override { return renderer_.defaultSize().width(); }
    int height() const override { return renderer_.defaultSize().height(); }

    // The result is always side by side pixels; what the fitted rectangle leaves uncovered stays
    // transparent. Painting is done on premultiplied pixels, and rgbaOf() turns them back into
    // straight ones.
    raster::RgbaImage drawnAt(int side) const override {
        const raster::Rect place = raster::fittedRect(width(), height(), side);
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                               QPainter::TextAntialiasing);
        renderer_.render(&painter, QRectF(place.left, place.top, place.width(), place.height()));
        // Painting must be over before the image is read.
        painter.end();
        return rgbaOf(image);
    }

  private:
    // Drawing moves an animated drawing's clock, nothing a caller sees.
    mutable QSvgRenderer renderer_;
};

QImage readRaster(QBuffer& buffer) {
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The size in the header is checked first, so a huge picture is refused without being decoded.
    // Some formats don't tell their size in advance, hence the second check after reading.
    if (reader.size().isValid() && !withinLimit(reader.size()))
        throw PictureError(tooLarge(reader.size()));
    // The limit holds for every image reader in the process, so the former value is put back right
    // after the read.
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(kDecoderAllocationMegabytes);
    QImage image = reader.read();
    QImageReader::setAllocationLimit(previousLimit);
    if (image.isNull())
        throw PictureError(raster::fillIn(
            raster::translate(
                "PictureDecoder",
                "The file is damaged or not a picture of a format that is read (%1)."),
            {reader.errorString().toStdString()}));
    if (!withinLimit(image.size()))
        throw PictureError(tooLarge(image.size()));
    // A picture that names no colour space keeps its values as they are.
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    return image;
}

}  // namespace

// An image that is already Format_ARGB32 is shared by the conversion, not copied. Rows are copied
// one at a time, each side working out where its own row starts.
raster::RgbaImage rgbaOf(const QImage& image) {
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    raster::RgbaImage pixels(straight.width(), straight.height());
    for (int y = 0; y < straight.height(); ++y)
        std::memcpy(pixels.pixels.data() + pixels.offset(0, y), straight.constScanLine(y),
                    std::size_t(straight.width()) * sizeof(raster::Argb));
    return pixels;
}

std::unique_ptr<Picture> QtPictureDecoder::decode(std::vector<std::uint8_t> bytes) {
    QImage image;
    {
        // This wraps the vector's memory without copying it, so `data` and `buffer` live in an
        // inner block that ends before `bytes` is freed.
        QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                  qsizetype(bytes.size()));
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        const QByteArray format = QImageReader::imageFormat(&buffer);
        if (format == "svg" || format == "svgz") {
            if (!gui_)
                gui_ = std::make_unique<OffscreenGui>();
            auto drawing = std::make_unique<SvgPicture>(data);
            if (!drawing->valid())
                throw PictureError(raster::translate(
                    "PictureDecoder", "The file is a damaged SVG drawing, or one of no size."));
            return drawing;
        }
        image = readRaster(buffer);
    }
    // The file, the decoded picture and the program's copy of it are not held all at once.
    std::vector<std::uint8_t>().swap(bytes);
    image.convertTo(QImage::Format_ARGB32);
    return std::make_unique<RasterPicture>(rgbaOf(image));
}

// Sorting comes before std::unique, which drops only neighbouring duplicates: "JPG", "bmp", "jpg"
// become "bmp", "jpg".
std::vector<std::string> QtPictureDecoder::formats() {
    std::vector<std::string> names;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        names.push_back(format.toLower().toStdString());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace kelvo::platform
