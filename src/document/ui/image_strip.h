#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QScrollArea>
#include <vector>

#include "document/document.h"
#include "raster/bitmap.h"
#include "raster/colour.h"

class QHBoxLayout;

namespace kelvo::ui {

// One image in the strip: its picture at 1:1 over the background colour and its size and
// depth under it; the current image is marked.
class ImageCell : public QAbstractButton {
    Q_OBJECT
  public:
    ImageCell(QWidget* parent, int pictureHeight);

    void setImage(const QImage& picture, const QString& size, const QString& depth, bool editable);
    bool editable() const { return editable_; }
    const QImage& image() const { return picture_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // A click asks for the image; the mark follows the document, not the click.
    void nextCheckState() override {}

  private:
    QImage picture_;
    QString size_;
    QString depth_;
    bool editable_ = true;
    int pictureHeight_;
};

// The images of a document of several, in a row below its view, each at its own size: a
// click on one the editor edits makes it current; one it keeps as stored says why.
class ImageStrip : public QScrollArea {
    Q_OBJECT
  public:
    explicit ImageStrip(QWidget* parent);

    // Shows every image of `doc` over `back`, the current one as `currentCells` (the
    // preview's composite) shows it. Pictures of the other images are made again only when
    // the image or the background changed.
    void showImages(const document::Document& doc, raster::Colour back,
                    const raster::Bitmap& currentCells);
    // The height the strip takes in a window of `width`, a scroll bar included where the
    // images need more.
    int heightFor(int width) const;
    std::size_t cellCount() const { return cells_.size(); }
    ImageCell* cell(std::size_t index) const { return cells_.at(index); }

  signals:
    void chosen(std::size_t index);
    // An image the editor cannot edit was clicked; `why` says so.
    void refused(const QString& why);

  private:
    // What a cell's picture was made from, to know when it must be made again.
    struct Shown {
        const void* source = nullptr;
        raster::Colour back = 0;
    };

    void rebuild(std::size_t count, int pictureHeight);
    void clicked(std::size_t index);

    QWidget* row_;
    QHBoxLayout* layout_;
    std::vector<ImageCell*> cells_;
    std::vector<Shown> shown_;
    int pictureHeight_ = 0;
};

}  // namespace kelvo::ui
