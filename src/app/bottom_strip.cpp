/*
 * Shows the active image's preview, the paints of the two mouse buttons, the background swatch and
 * the palette grid. The show methods push state in from outside, and the strip keeps it only in
 * its child widgets. Clicks on the plain label panels are caught by the event filter and leave as
 * signals, so the strip itself changes no paint. The preview, background swatch and grid start
 * hidden and are switched together, while the two paint panels are left out of that switch.
 */
#include "app/bottom_strip.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "colours/background_colours.h"
#include "colours/ui/palette_grid_view.h"
#include "raster/alpha_blend.h"
#include "widgets/accessible_roles.h"
#include "widgets/hints.h"
#include "widgets/mouse_buttons.h"
#include "widgets/picture_view.h"

namespace kelvo::ui {

namespace {

QLabel* colourPanel(QWidget* parent, const char* name, QRect place, const QString& hint) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setGeometry(place);
    panel->setAlignment(Qt::AlignCenter);
    // Without this a label leaves its background unpainted, and the Window colour set by
    // paintPanel would not show.
    panel->setAutoFillBackground(true);
    setHint(panel, hint);
    return panel;
}

// Black on a light swatch, white on a dark one, whatever the desktop's palette.
QColor captionColourOn(const QColor& swatch) {
    // The weights add up to 1000, so the result stays within 0 to 255. Pure red gives 299 * 255 /
    // 1000 = 76 and a white caption; pure green gives 149 and a black one.
    const int lightness = (299 * swatch.red() + 587 * swatch.green() + 114 * swatch.blue()) / 1000;
    return lightness >= 128 ? Qt::black : Qt::white;
}

// Works on a copy of the panel's palette and sets it back, so the roles other than these two keep
// their colours. The caption's colour is worked out anew with each swatch to stay readable.
void paintPanel(QLabel* panel, raster::Colour colour, const QString& caption) {
    QPalette palette = panel->palette();
    const QColor swatch(raster::redOf(colour), raster::greenOf(colour), raster::blueOf(colour));
    palette.setColor(QPalette::Window, swatch);
    palette.setColor(QPalette::WindowText, captionColourOn(swatch));
    panel->setPalette(palette);
    panel->setText(caption);
}

// Read out as what the button paints: a colour, or transparent pixels. A colour short of
// opaque (on images of 32 bits) shows over the background with its alpha as its caption.
void showPaint(QLabel* panel, const QString& button, raster::Colour colour, bool isBack,
               std::uint8_t alpha, raster::Colour backColor) {
    // A background paint counts as opaque whatever its alpha, so it never gets an alpha caption or
    // the alpha suffix in its name.
    const bool opaque = isBack || alpha == 0xFF;
    const raster::Colour shown =
        isBack ? backColor : raster::blendOver(raster::argb(colour, alpha), backColor);
    // The caption is "B" for background, empty for an opaque colour, and otherwise the alpha in
    // decimal, so an alpha of 0x80 reads "128".
    paintPanel(panel, shown, isBack ? "B" : opaque ? "" : QString::number(alpha));
    // The name gives the paint's own components, not those of the blended swatch, so what is read
    // out can differ from what is seen when the alpha is below 255.
    QString name =
        isBack
            ? QCoreApplication::translate("kelvo::ui::BottomStrip", "%1: transparent").arg(button)
            : QCoreApplication::translate("kelvo::ui::BottomStrip", "%1: R=%2, G=%3, B=%4")
                  .arg(button)
                  .arg(raster::redOf(colour))
                  .arg(raster::greenOf(colour))
                  .arg(raster::blueOf(colour));
    if (!opaque)
        name += QCoreApplication::translate("kelvo::ui::BottomStrip", ", alpha %1").arg(alpha);
    panel->setAccessibleName(name);
}

}  // namespace

BottomStrip::BottomStrip(const QCursor& picker, QWidget* parent) : QFrame(parent) {
    setObjectName("Panel2");
    setFixedHeight(66);
    setFrameShape(QFrame::StyledPanel);
    setAccessibleRole(this, QAccessible::Pane);
    setAccessibleName(tr("Preview and colors"));
    setAccessibleDescription(tr("The active image at its own size, the paints and the palette"));

    preview_ = new PictureView(this);
    preview_->setObjectName("Preview");
    setHint(preview_, tr("Preview|"));
    setAccessibleRole(preview_, QAccessible::Graphic);
    preview_->setAccessibleName(tr("Preview"));
    preview_->setAccessibleDescription(tr("The image at its own size"));
    fColorPanel_ = colourPanel(this, "FColorPanel", {76, 8, 32, 22}, tr("Left color|"));
    bColorPanel_ = colourPanel(this, "BColorPanel", {76, 34, 32, 22}, tr("Right color|"));
    for (QLabel* panel : {fColorPanel_, bColorPanel_}) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A QLabel has no click signal, so its mouse events are taken in eventFilter.
        panel->installEventFilter(this);
    }
    fColorPanel_->setAccessibleName(tr("Left color"));
    bColorPanel_->setAccessibleName(tr("Right color"));
    fColorPanel_->setAccessibleDescription(tr("What the left mouse button paints"));
    bColorPanel_->setAccessibleDescription(tr("What the right mouse button paints"));
    backColorPanel_ = colourPanel(this, "BackColorPanel", {118, 16, 25, 33},
                                  tr("|Click here to use background color for paint."));
    backColorPanel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    backColorPanel_->setText("B");
    backColorPanel_->setCursor(picker);
    backColorPanel_->installEventFilter(this);
    backColorPanel_->setAccessibleName(tr("Background swatch"));
    backColorPanel_->setAccessibleDescription(tr("Click here to use background color for paint."));

    paletteScroll_ = new QScrollArea(this);
    paletteScroll_->setObjectName("ScrollBox1");
    paletteScroll_->setGeometry(152, 7, 212, 52);
    // With no horizontal bar, a grid wider than the viewport would be cut off at the right; only
    // extra rows can be scrolled to.
    paletteScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    paletteScroll_->verticalScrollBar()->setAccessibleName(tr("Palette grid scroll bar"));
    paletteScroll_->verticalScrollBar()->setAccessibleDescription(
        tr("Scrolls the palette grid through its rows of colors"));
    palImage_ = new PaletteGridView;
    setAccessibleRole(palImage_, QAccessible::Graphic);
    palImage_->setAccessibleName(tr("Palette grid"));
    palImage_->setAccessibleDescription(
        tr("Click a color to paint it with that mouse button; the status bar names the color"));
    palImage_->setCursor(picker);
    // The grid is created without a parent; the scroll area takes ownership of it here.
    paletteScroll_->setWidget(palImage_);
    // The strip starts without its document controls; showPreview shows the preview again by
    // itself, but the swatch and the scroll area wait for a call with true.
    setDocumentControlsVisible(false);
}

void BottomStrip::showPaints(const colours::Paints& paints, raster::Colour backColor) {
    showPaint(fColorPanel_, tr("Left color"), paints.leftColor, paints.leftIsBack, paints.leftAlpha,
              backColor);
    showPaint(bColorPanel_, tr("Right color"), paints.rightColor, paints.rightIsBack,
              paints.rightAlpha, backColor);
}

void BottomStrip::showPreview(const raster::Bitmap& preview) {
    const int size = preview.width();
    // Centres the picture on (34, 34): a 48-pixel image runs from 10 to 58, inside the strip's
    // height of 66 and clear of the paint panels at 76. Only the width is read, so the image is
    // taken to be square.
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
    // The scroll area does not resize its widget, so the scrolling range follows from this size;
    // it has to change along with the picture.
    palImage_->setFixedSize(grid.width(), grid.height());
    palImage_->show();
}

// The swatch keeps its "B" while its fill and caption colour follow the new background. The
// colour's name is looked up at run time in the "Colours" translation context, apart from the
// strip's own strings.
void BottomStrip::showBackColor(raster::Colour backColor) {
    paintPanel(backColorPanel_, backColor, "B");
    backColorPanel_->setAccessibleName(
        tr("Background swatch: %1")
            .arg(QCoreApplication::translate("Colours", colours::backgroundName(backColor))));
}

void BottomStrip::setDocumentControlsVisible(bool visible) {
    // Hiding the scroll area hides the grid inside it too, so the grid needs no call of its own.
    backColorPanel_->setVisible(visible);
    preview_->setVisible(visible);
    paletteScroll_->setVisible(visible);
}

// Handles the panels that the constructor registered with installEventFilter. Returning true ends
// the event here, before the label sees it; everything else goes on to the base class.
bool BottomStrip::eventFilter(QObject* watched, QEvent* event) {
    if (watched == backColorPanel_ && event->type() == QEvent::MouseButtonRelease) {
        // The event type was checked above, which makes the cast valid. A button that
        // mouseButtonOf does not map emits nothing, yet its release is still consumed.
        if (const auto button = mouseButtonOf(static_cast<QMouseEvent*>(event)->button()))
            emit backColorPanelReleased(*button);
        return true;
    }
    if ((watched == fColorPanel_ || watched == bColorPanel_) &&
        event->type() == QEvent::MouseButtonDblClick) {
        // The argument tells which panel was double-clicked, not which mouse button did it: a
        // right double-click on the left panel still reports Left.
        emit paintPanelDoubleClicked(watched == fColorPanel_ ? colours::MouseButton::Left
                                                             : colours::MouseButton::Right);
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace kelvo::ui
