/*
 * Shows the images of a document as a row of checkable cells inside a scroll area. showImages
 * brings the cells in line with the document: it rebuilds the row when the number of images or the
 * tallest height changes, and otherwise renews only the pictures whose source or background
 * differs. The current image's picture comes from the caller's composed cells and is set at each
 * call. A click changes nothing here; it leaves as a chosen or refused signal, and the mark moves
 * at the next showImages.
 */
#include "document/ui/image_strip.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "canvas/composition.h"
#include "document/document_images.h"
#include "document/icon_family.h"
#include "platform/qt/bitmap_image.h"
#include "widgets/hints.h"

namespace kelvo::ui {

namespace {

constexpr int kPadding = 4;
constexpr int kMarkWidth = 2;

QImage opaque(const raster::Bitmap& composed) {
    return platform::toQImage(composed).convertToFormat(QImage::Format_RGB32);
}

// A picture with alpha as it shows over the background colour.
QImage blended(const raster::RgbaImage& rgba, raster::Colour back) {
    QImage picture(rgba.width, rgba.height, QImage::Format_ARGB32);
    // Each row is found through offset and scanLine, as the two sides may lay out their rows
    // differently. The values are copied unchanged, so they must already be in QRgb's order with
    // alpha not premultiplied, as ARGB32 expects.
    for (int y = 0; y < rgba.height; ++y)
        std::copy_n(rgba.pixels.begin() + std::ptrdiff_t(rgba.offset(0, y)), rgba.width,
                    reinterpret_cast<QRgb*>(picture.scanLine(y)));
    QImage shown(rgba.width, rgba.height, QImage::Format_RGB32);
    shown.fill(platform::toQRgb(back));
    // The temporary painter ends with this statement, so nothing is still painting on the picture
    // when it is returned.
    QPainter(&shown).drawImage(0, 0, picture);
    return shown;
}

// An image no decoder here reads (run-length or JPEG compressed): its place, crossed out.
QImage unread(int width, int height, raster::Colour back) {
    QImage shown(width, height, QImage::Format_RGB32);
    shown.fill(platform::toQRgb(back));
    QPainter painter(&shown);
    painter.setPen(Qt::gray);
    painter.drawLine(0, 0, width - 1, height - 1);
    painter.drawLine(0, height - 1, width - 1, 0);
    return shown;
}

// An editable image is composed from its colour and mask, a stored one with a decoded picture is
// blended, and any other is drawn crossed out at the size its entry gives.
QImage pictureOf(const document::Document& doc, std::size_t index, raster::Colour back) {
    const document::DocumentImage& image = doc.images[index];
    if (image.editable()) {
        const document::WholePicture& picture = image.state->picture;
        return opaque(canvas::composePicture(picture.colour, picture.mask, back));
    }
    const document::FamilyImage& stored = *image.stored;
    if (stored.picture)
        return blended(stored.picture->rgba, back);
    return unread(stored.entry.width, stored.entry.height, back);
}

// The address stands for the image's content. showImages compares it to decide whether a picture
// must be made again, so an image altered in place behind the same pointer would keep its old
// picture in the strip until the background changes or the row is rebuilt.
const void* sourceOf(const document::DocumentImage& image) {
    return image.editable() ? static_cast<const void*>(image.state.get())
                            : static_cast<const void*>(image.stored.get());
}

// The current image is measured by the document's own format, the others by their entry in the
// list.
int pictureHeightOf(const document::Document& doc, std::size_t index) {
    const document::DocumentImage& image = doc.images[index];
    if (index == doc.currentImage)
        return doc.format.imageSize;
    if (image.editable())
        return image.state->picture.format.imageSize;
    return image.stored->entry.height;
}

}  // namespace

// The height is that of the row's tallest picture, not of this cell's own, and stays fixed for the
// cell's life; a new height needs a new cell.
ImageCell::ImageCell(QWidget* parent, int pictureHeight)
    : QAbstractButton(parent), pictureHeight_(pictureHeight) {
    setCheckable(true);
    // A click chooses the image; the keys stay with the view.
    setFocusPolicy(Qt::TabFocus);
}

void ImageCell::setImage(const QImage& picture, const QString& size, const QString& depth,
                         bool editable) {
    // These are the values sizeHint depends on. When they stay the same a repaint is enough and
    // the row is not laid out again.
    const bool resized = picture.size() != picture_.size() || size != size_ || depth != depth_;
    picture_ = picture;
    size_ = size;
    depth_ = depth;
    editable_ = editable;
    if (resized)
        updateGeometry();
    update();
}

QSize ImageCell::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int text = std::max(metrics.horizontalAdvance(size_), metrics.horizontalAdvance(depth_));
    const int width = std::max(picture_.width(), text) + 2 * (kPadding + kMarkWidth);
    // With a picture 32 wide and high, narrower labels, a picture height of 32 and text lines of
    // 15, this gives 32 + 12 = 44 wide and 32 + 30 + 12 + 4 = 78 high.
    return {width, pictureHeight_ + 2 * metrics.height() + 3 * kPadding + 2 * kMarkWidth};
}

void ImageCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect();
    if (isChecked()) {
        // The highlight fills the whole cell and the base colour then covers all but its edge,
        // which leaves a frame kMarkWidth thick.
        painter.fillRect(box, palette().color(QPalette::Highlight));
        painter.fillRect(box.adjusted(kMarkWidth, kMarkWidth, -kMarkWidth, -kMarkWidth),
                         palette().color(QPalette::Base));
    }
    // Pictures stand on their labels, so images of one size line up.
    const int top = kMarkWidth + kPadding;
    // In a row whose tallest picture is 48, a picture 32 high starts at 6 + 48 - 32 = 22 and ends
    // at 54, where a 48 high one that starts at 6 ends as well. The labels start at 58 for both.
    painter.drawImage(
        QPoint((width() - picture_.width()) / 2, top + pictureHeight_ - picture_.height()),
        picture_);
    painter.setPen(
        palette().color(editable_ ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    QFont font = painter.font();
    font.setBold(isChecked());
    painter.setFont(font);
    const int line = painter.fontMetrics().height();
    const int textTop = top + pictureHeight_ + kPadding;
    painter.drawText(QRect(0, textTop, width(), line), Qt::AlignHCenter, size_);
    painter.drawText(QRect(0, textTop + line, width(), line), Qt::AlignHCenter, depth_);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // A one pixel pen draws a rectangle one pixel wider and higher than its size, so taking 2
        // off the far sides leaves the same one pixel gap as on the near sides.
        painter.drawRect(box.adjusted(1, 1, -2, -2));
    }
}

ImageStrip::ImageStrip(QWidget* parent)
    : QScrollArea(parent), row_(new QWidget), layout_(new QHBoxLayout(row_)) {
    setObjectName("ImageStrip");
    setAccessibleName(tr("Images"));
    setAccessibleDescription(
        tr("Every image of the file at its own size; choose one to edit it. Ctrl+Page Down and "
           "Ctrl+Page Up go to the next and the previous image."));
    setFrameShape(QFrame::NoFrame);
    // With no vertical bar, a strip lower than heightFor says would cut off the bottom of the row.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    layout_->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout_->setSpacing(kPadding);
    layout_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(row_);
}

// The new cells have no pictures yet, and the null sources in shown_ make showImages fill each of
// them.
void ImageStrip::rebuild(std::size_t count, int pictureHeight) {
    for (ImageCell* cell : cells_) delete cell;
    cells_.clear();
    shown_.assign(count, {});
    pictureHeight_ = pictureHeight;
    for (std::size_t i = 0; i < count; ++i) {
        auto* cell = new ImageCell(row_, pictureHeight);
        cell->setObjectName(QString("Image%1").arg(i + 1));
        // The captured index stays right for the cell's whole life, because a change in the number
        // of images replaces all the cells.
        connect(cell, &QAbstractButton::clicked, this, [this, i] { clicked(i); });
        layout_->addWidget(cell);
        // Shown now, not once the event loop runs, so the row's height counts it at once.
        cell->show();
        cells_.push_back(cell);
    }
}

void ImageStrip::showImages(const document::Document& doc, raster::Colour back,
                            const raster::Bitmap& currentCells) {
    const std::size_t count = doc.images.size();
    int tallest = 0;
    for (std::size_t i = 0; i < count; ++i) tallest = std::max(tallest, pictureHeightOf(doc, i));
    // Cells take their picture height when made, so a new tallest height needs new cells just as a
    // new count does.
    if (count != cells_.size() || tallest != pictureHeight_)
        rebuild(count, tallest);
    for (std::size_t i = 0; i < count; ++i) {
        const document::DocumentImage& image = doc.images[i];
        const bool current = i == doc.currentImage;
        ImageCell* cell = cells_[i];
        const QString description = QString::fromStdString(document::imageDescription(doc, i));
        // A description of "32x32 256c" has its space at 5 and splits into "32x32" and "256c".
        // Without a space, indexOf gives -1 and both labels get the whole text.
        const qsizetype space = description.indexOf(' ');
        const QString size = description.left(space);
        const QString depth = description.mid(space + 1);
        // The current image is recorded with a null source. Once another image becomes current,
        // the null differs from the real address, so this cell's picture is made afresh and takes
        // in the edits.
        const Shown now{current ? nullptr : sourceOf(image), back};
        if (current)
            cell->setImage(opaque(currentCells), size, depth, true);
        else if (shown_[i].source != now.source || shown_[i].back != back)
            cell->setImage(pictureOf(doc, i, back), size, depth, image.editable());
        shown_[i] = now;
        cell->setChecked(current);
        const QString name = QString::fromStdString(document::imageName(doc, i));
        QString text = name;
        text[0] = text[0].toUpper();
        cell->setAccessibleName(text);
        if (current) {
            cell->setAccessibleDescription(tr("The image being edited."));
            setHint(cell, tr("%1|%2: the image being edited").arg(description, text));
        } else if (image.editable()) {
            cell->setAccessibleDescription(tr("Click to edit this image."));
            setHint(cell, tr("%1|%2: click to edit it").arg(description, text));
        } else {
            const QString why =
                tr("The editor cannot edit %1 images yet; it keeps this one as it is.")
                    .arg(description);
            cell->setAccessibleDescription(why);
            setHint(cell, tr("%1, kept as it is|%2").arg(description, why));
        }
    }
    // Once the row is laid out at the strip's own width.
    if (doc.currentImage < count)
        QTimer::singleShot(0, cells_[doc.currentImage], [this, cell = cells_[doc.currentImage]] {
            // The cell is the timer's context object, so if a rebuild deletes it before the timer
            // fires, this call is dropped and the captured pointer is not used.
            ensureWidgetVisible(cell, 0, 0);
        });
}

int ImageStrip::heightFor(int width) const {
    // The hint covers the whole row, so the bar's height is added only where the row is wider than
    // the given width and has to scroll.
    const QSize content = row_->sizeHint();
    const int bar = content.width() > width ? horizontalScrollBar()->sizeHint().height() : 0;
    return content.height() + bar;
}

void ImageStrip::clicked(std::size_t index) {
    ImageCell* cell = cells_.at(index);
    if (cell->editable()) {
        emit chosen(index);
        return;
    }
    // For an image that cannot be edited, showImages stored the reason as the accessible
    // description, so that text must remain fit to show to the user.
    emit refused(cell->accessibleDescription());
}

}  // namespace kelvo::ui
