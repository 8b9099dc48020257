#include "app/bottom_strip.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>

#include "colours/ui/palette_grid_view.h"
#include "widgets/hints.h"
#include "widgets/mouse_buttons.h"
#include "widgets/picture_view.h"

namespace kelvo::ui {

namespace {

QLabel* colourPanel(QWidget* parent, const char* name, QRect place, const char* hint) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    panel->setAlignment(Qt::AlignCenter);
    panel->setAutoFillBackground(true);
    setHint(panel, hint);
    return panel;
}

// Black on a light swatch, white on a dark one, whatever the desktop's palette.
QColor captionColourOn(const QColor& swatch) {
    const int lightness = (299 * swatch.red() + 587 * swatch.green() + 114 * swatch.blue()) / 1000;
    return lightness >= 128 ? Qt::black : Qt::white;
}

void paintPanel(QLabel* panel, raster::Colour colour, const QString& caption) {
    QPalette palette = panel->palette();
    const QColor swatch(raster::redOf(colour), raster::greenOf(colour), raster::blueOf(colour));
    palette.setColor(QPalette::Window, swatch);
    palette.setColor(QPalette::WindowText, captionColourOn(swatch));
    panel->setPalette(palette);
    panel->setText(caption);
}

void showPaint(QLabel* panel, raster::Colour colour, bool isBack, raster::Colour backColor) {
    paintPanel(panel, isBack ? backColor : colour, isBack ? "B" : "");
}

}  // namespace

BottomStrip::BottomStrip(const QCursor& picker, QWidget* parent) : QFrame(parent) {
    setObjectName("Panel2");
    setFixedHeight(66);
    setFrameShape(QFrame::StyledPanel);

    preview_ = new PictureView(this);
    preview_->setObjectName("Preview");
    setHint(preview_, "Preview|");
    fColorPanel_ = colourPanel(this, "FColorPanel", {76, 8, 32, 22}, "Left color|");
    bColorPanel_ = colourPanel(this, "BColorPanel", {76, 34, 32, 22}, "Right color|");
    for (QLabel* panel : {fColorPanel_, bColorPanel_})
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    backColorPanel_ = colourPanel(this, "BackColorPanel", {118, 16, 25, 33},
                                  "|Click here to use background color for paint.");
    backColorPanel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    backColorPanel_->setText("B");
    backColorPanel_->setCursor(picker);
    backColorPanel_->installEventFilter(this);

    paletteScroll_ = new QScrollArea(this);
    paletteScroll_->setObjectName("ScrollBox1");
    paletteScroll_->setGeometry(152, 7, 212, 52);
    paletteScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    palImage_ = new PaletteGridView;
    palImage_->setCursor(picker);
    paletteScroll_->setWidget(palImage_);
    setDocumentControlsVisible(false);
}

void BottomStrip::showPaints(const colours::Paints& paints, raster::Colour backColor) {
    showPaint(fColorPanel_, paints.leftColor, paints.leftIsBack, backColor);
    showPaint(bColorPanel_, paints.rightColor, paints.rightIsBack, backColor);
}

void BottomStrip::showPreview(const raster::Bitmap& preview) {
    const int size = preview.width();
    preview_->setGeometry(34 - size / 2, 34 - size / 2, size, size);
    preview_->setPicture(preview);
    preview_->show();
}

// Every full redraw brings the grid, which changes only with the colour table or the active
// document; drawing it again each time would cost more than the rest of the redraw.
void BottomStrip::showPaletteGrid(const raster::Bitmap& grid) {
    if (palImage_->picture() == grid)
        return;
    palImage_->setPicture(grid);
    palImage_->setFixedSize(grid.width(), grid.height());
    palImage_->show();
}

void BottomStrip::showBackColor(raster::Colour backColor) {
    paintPanel(backColorPanel_, backColor, "B");
}

void BottomStrip::setDocumentControlsVisible(bool visible) {
    backColorPanel_->setVisible(visible);
    preview_->setVisible(visible);
    paletteScroll_->setVisible(visible);
}

bool BottomStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == backColorPanel_ && event->type() == QEvent::MouseButtonRelease) {
        if (const auto button = mouseButtonOf(static_cast<QMouseEvent*>(event)->button()))
            emit backColorPanelReleased(*button);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace kelvo::ui
