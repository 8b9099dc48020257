/*
 * Makes a cursor image into a live pointer and into a still picture with its hot spot marked, and
 * draws an area that shows where presses landed. A press is stored in marks_, and each paint draws
 * the background and then the stored marks over it. Pointer and picture clamp the hot spot into
 * the image in the same way, so they agree on its pixel.
 */
#include "canvas/ui/try_cursor_area.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace kelvo::ui {

namespace {

constexpr int kArm = 4;  // pixels of each arm of a mark's cross
// Beyond this many, each new press pushes out the oldest mark.
constexpr std::size_t kKeptMarks = 20;

QColor qtColour(raster::Colour c) {
    return QColor(raster::redOf(c), raster::greenOf(c), raster::blueOf(c));
}

// RgbaImage and ARGB32 share their straight-alpha words.
QImage qtImage(const raster::RgbaImage& picture) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) image.setPixel(x, y, picture.pixel(x, y));
    return image;
}

// Black on the light backgrounds, white on the dark ones.
QColor markColour(raster::Colour back) {
    // The weights add up to 1000, so the sum runs from 0 to 255000 and is compared with 128 on
    // that scale. Pure green gives 149685 and a black mark, pure red 76245 and a white one.
    const int light =
        299 * raster::redOf(back) + 587 * raster::greenOf(back) + 114 * raster::blueOf(back);
    return light >= 128 * 1000 ? Qt::black : Qt::white;
}

// The gap between a mark's cross and its label.
constexpr int kGap = kArm + 2;
// Around a hot-spot picture, holding the marks that point at the hot spot.
constexpr int kPictureMargin = 6;

}  // namespace

QRect clickLabelPlace(QPoint at, QSize label, QSize areaSize) {
    // Starts above and to the right of the cross. For a click at (10, 100) and a 40x12 label, the
    // gap of 6 puts the left edge at 16 and the rows at 83 to 94.
    QRect place(QPoint(at.x() + kGap, at.y() - kGap - label.height() + 1), label);
    // QRect::right() is the last column inside, so a value equal to the width is already one too
    // far. In an area 240 wide, a click at x 230 would end that label at 275, so it moves to end
    // at 224.
    if (place.right() >= areaSize.width())
        place.moveRight(at.x() - kGap);
    if (place.top() < 0)
        place.moveTop(at.y() + kGap);
    // Holds the label inside when neither side has room. The inner max keeps the clamp's bounds in
    // order for a label wider than the area, which then starts at 0.
    place.moveLeft(std::clamp(place.left(), 0, std::max(0, areaSize.width() - label.width())));
    place.moveTop(std::clamp(place.top(), 0, std::max(0, areaSize.height() - label.height())));
    return place;
}

// The image must be at least 1x1, since the clamp's upper bounds are its width and height less
// one.
QCursor pointerFor(const document::CursorImage& image) {
    QPixmap pixmap = QPixmap::fromImage(qtImage(image.picture));
    pixmap.setDevicePixelRatio(1.0);
    // The window system takes no hot spot outside the picture; a file can hold one.
    return QCursor(pixmap, std::clamp(image.hotSpotX, 0, image.width() - 1),
                   std::clamp(image.hotSpotY, 0, image.height() - 1));
}

QPixmap hotSpotPicture(const document::CursorImage& image, raster::Colour background) {
    // A 32x32 image gives a 44x44 picture, with the image at 6 to 37 both ways.
    const QSize size(image.width() + 2 * kPictureMargin, image.height() + 2 * kPictureMargin);
    QImage shown(size, QImage::Format_ARGB32);
    shown.fill(qtColour(background));
    QPainter painter(&shown);
    painter.drawImage(kPictureMargin, kPictureMargin, qtImage(image.picture));
    const QColor ink = markColour(background);
    const int x = kPictureMargin + std::clamp(image.hotSpotX, 0, image.width() - 1);
    const int y = kPictureMargin + std::clamp(image.hotSpotY, 0, image.height() - 1);
    // One pixel shorter than the margin, so a mark never touches the image: in that picture the
    // left mark covers 0 to 4 and the right one 39 to 43.
    const int tick = kPictureMargin - 1;
    painter.fillRect(x, 0, 1, tick, ink);
    painter.fillRect(x, size.height() - tick, 1, tick, ink);
    painter.fillRect(0, y, tick, 1, ink);
    painter.fillRect(size.width() - tick, y, tick, 1, ink);
    // Ends the painting before the finished image is turned into a pixmap.
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(shown);
    pixmap.setDevicePixelRatio(1.0);
    return pixmap;
}

TryCursorArea::TryCursorArea(QWidget* parent) : QWidget(parent) {
    // Qt need not erase the area first, because paintEvent fills all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TryCursorArea::setImage(const document::CursorImage& image) {
    setCursor(pointerFor(image));
}

void TryCursorArea::setBackground(raster::Colour colour) {
    background_ = colour;
    update();
}

void TryCursorArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), qtColour(background_));
    const QColor ink = markColour(background_);
    painter.setPen(ink);
    const QFontMetrics metrics = fontMetrics();
    for (const QPoint at : marks_) {
        // Each bar is 9 pixels long and one thick, with the clicked pixel at its centre.
        painter.fillRect(at.x() - kArm, at.y(), 2 * kArm + 1, 1, ink);
        painter.fillRect(at.x(), at.y() - kArm, 1, 2 * kArm + 1, ink);
        const QString label = QString("%1, %2").arg(at.x()).arg(at.y());
        const QSize size(metrics.horizontalAdvance(label), metrics.height());
        painter.drawText(clickLabelPlace(at, size, this->size()), Qt::AlignCenter, label);
    }
}

void TryCursorArea::mousePressEvent(QMouseEvent* event) {
    // The pixel the reported point lies in, also on a scaled screen.
    const QPoint at(int(std::floor(event->position().x())), int(std::floor(event->position().y())));
    // The marks are kept oldest first, so the front one goes.
    if (marks_.size() == kKeptMarks)
        marks_.erase(marks_.begin());
    marks_.push_back(at);
    update();
    // Emitted last, so a listener that reads marks() finds this point in it.
    emit clicked(at);
}

}  // namespace kelvo::ui
