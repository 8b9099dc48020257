/*
 * Lets the user try a document's cursor on different backgrounds and at different screen scales.
 * refresh() takes the images from source_, and showChosen() picks the one for the chosen scale and
 * passes it to the area's pointer, the marked picture and the text line. Changing the scale or
 * background works on the images already taken, so an edit appears only after another refresh().
 * The constructor builds both rows of buttons before it chooses a background, and sets that before
 * the first refresh, since the marked picture is painted on it.
 */
#include "canvas/ui/try_cursor_window.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

#include "canvas/ui/try_cursor_area.h"
#include "colours/background_colours.h"
#include "document/cursor_scale.h"
#include "widgets/accessible_roles.h"
#include "widgets/window_keys.h"

namespace kelvo::ui {

namespace {

// Also the width at which the size line wraps.
constexpr int kAreaWidth = 240;
constexpr int kAreaHeight = 180;
constexpr int kSwatch = 14;
constexpr int kSizeLines = 3;

// One choice of scale: the factor used to look up the image, the button's caption, and the
// percentage put into the texts.
struct ScreenScale {
    double scale;
    const char* caption;
    const char* percent;
};
// An entry's index is its button's id and the item chooseScale takes, so item 1 means 1.5. A new
// order here changes what callers' numbers mean.
constexpr ScreenScale kScales[] = {{1.0, "1x", "100%"}, {1.5, "1.5x", "150%"}, {2.0, "2x", "200%"}};

// Which image a screen at `scale` gets, and where its hot spot is, as the window says it.
QString chosenText(const document::CursorImage& image, const ScreenScale& scale) {
    // The size a desktop at this scale asks for. When the chosen image has another nominal size,
    // the text says that it is the nearest there is.
    const int asked = document::desktopCursorSize(scale.scale);
    // Two whole sentences, not one with an optional part, so that a translation can order each
    // freely.
    const QString text =
        image.nominalSize() == asked
            ? QCoreApplication::translate("kelvo::ui::TryCursorWindow",
                                          "A screen at %1 asks for size %2 and gets the %3x%4 "
                                          "image; its hot spot is at (%5, %6).")
            : QCoreApplication::translate("kelvo::ui::TryCursorWindow",
                                          "A screen at %1 asks for size %2 and gets the %3x%4 "
                                          "image, the nearest size there is; its hot spot is at "
                                          "(%5, %6).");
    // Each arg() fills the lowest-numbered marker left, so the values must come in this order. The
    // percentage itself ends in a percent sign, so in a translation no digit may follow its marker
    // directly, or the two would form a new marker.
    return text.arg(scale.percent)
        .arg(asked)
        .arg(image.width())
        .arg(image.height())
        .arg(image.hotSpotX)
        .arg(image.hotSpotY);
}

QIcon swatch(raster::Colour c) {
    QPixmap pixmap(kSwatch, kSwatch);
    pixmap.fill(QColor(raster::redOf(c), raster::greenOf(c), raster::blueOf(c)));
    return QIcon(pixmap);
}

}  // namespace

// A tool window, as the Text window is: it stays above the frame it serves.
TryCursorWindow::TryCursorWindow(ImageSource source, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      source_(std::move(source)) {
    setWindowTitle(tr("Try cursor"));
    closeByKeys(this);
    area_ = new TryCursorArea(this);
    area_->setObjectName("TryCursorArea");
    area_->setFixedSize(kAreaWidth, kAreaHeight);
    setAccessibleRole(area_, QAccessible::Canvas);
    area_->setAccessibleName(tr("Try area"));
    area_->setAccessibleDescription(
        tr("The pointer is the cursor here; a click marks the pixel it hits"));
    clickLine_ = new QLabel(tr("Click in the area to see which pixel a click hits."), this);
    clickLine_->setObjectName("ClickLine");
    // The point is in the area's own coordinates, with (0, 0) at its top left.
    connect(area_, &TryCursorArea::clicked, this, [this](QPoint at) {
        clickLine_->setText(tr("Clicked at (%1, %2)").arg(at.x()).arg(at.y()));
    });

    chosenPicture_ = new QLabel(this);
    chosenPicture_->setObjectName("ChosenPicture");
    chosenPicture_->setAlignment(Qt::AlignCenter);
    chosenPicture_->setAccessibleName(tr("Image of the scale"));
    chosenPicture_->setAccessibleDescription(
        tr("The image the chosen screen scale gets at its own size, marks pointing at its hot "
           "spot"));
    sizeLine_ = new QLabel(this);
    sizeLine_->setObjectName("SizeLine");
    sizeLine_->setWordWrap(true);
    sizeLine_->setFixedWidth(kAreaWidth);
    // Room for the longest text, so the window keeps its size from scale to scale.
    sizeLine_->setMinimumHeight(kSizeLines * sizeLine_->fontMetrics().lineSpacing());
    sizeLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area_);
    layout->addWidget(clickLine_);
    layout->addWidget(makeScaleChoice());
    layout->addWidget(chosenPicture_, 0, Qt::AlignLeft);
    layout->addWidget(sizeLine_);
    layout->addWidget(makeBackgroundChoice());
    // Keeps the window at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // images_ is still empty here, so this sets the background without showing an image; refresh()
    // then shows everything once.
    chooseBackground(colours::kWhiteBackgroundItem);
    refresh();
}

// Makes the row of colour buttons and fills backgrounds_, which chooseBackground needs. The row
// belongs to this window, and the group and buttons belong to the row.
QWidget* TryCursorWindow::makeBackgroundChoice() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Background:"), row));
    // A button group is exclusive unless told otherwise, so checking one colour unchecks the one
    // before.
    backgrounds_ = new QButtonGroup(row);
    for (int item = 0; item < int(colours::kBackgroundColours.size()); ++item) {
        auto* button = new QToolButton(row);
        const colours::BackgroundColour& colour = colours::kBackgroundColours[std::size_t(item)];
        button->setObjectName(QString("Background%1").arg(item));
        button->setIcon(swatch(colour.value));
        // The names are looked up in the "Colours" translation context, not in this window's own.
        const QString name = QCoreApplication::translate("Colours", colour.name);
        button->setToolTip(name);
        button->setAccessibleName(name);
        button->setAccessibleDescription(tr("The try area's background"));
        button->setCheckable(true);
        button->setAutoRaise(true);
        // The id is the index into kBackgroundColours, so the clicked id can go straight to
        // chooseBackground.
        backgrounds_->addButton(button, item);
        layout->addWidget(button);
    }
    layout->addStretch();
    // idClicked comes from a user's click and not from setChecked, so the handler can check the
    // button without calling itself again.
    connect(backgrounds_, &QButtonGroup::idClicked, this, &TryCursorWindow::chooseBackground);
    return row;
}

// Works as makeBackgroundChoice does, with the ids as indexes into kScales.
QWidget* TryCursorWindow::makeScaleChoice() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Screen scale:"), row));
    scales_ = new QButtonGroup(row);
    for (int item = 0; item < int(std::size(kScales)); ++item) {
        const ScreenScale& scale = kScales[std::size_t(item)];
        auto* button = new QRadioButton(scale.caption, row);
        button->setObjectName(QString("Scale%1").arg(item));
        const QString says = tr("The pointer a screen at %1 gets").arg(scale.percent);
        button->setToolTip(says);
        button->setAccessibleName(tr("Screen at %1").arg(scale.percent));
        button->setAccessibleDescription(says);
        scales_->addButton(button, item);
        layout->addWidget(button);
    }
    layout->addStretch();
    // Checks the starting scale without going through chooseScale, which would show an image
    // before there is one.
    scales_->button(scaleItem_)->setChecked(true);
    connect(scales_, &QButtonGroup::idClicked, this, &TryCursorWindow::chooseScale);
    return row;
}

// The item must be an index into kBackgroundColours, because button() gives null for an id it does
// not know.
void TryCursorWindow::chooseBackground(int item) {
    // A click has already checked the button; this is for calls from code.
    backgrounds_->button(item)->setChecked(true);
    area_->setBackground(colours::kBackgroundColours[std::size_t(item)].value);
    // The marked picture has the background painted into it, so it must be made again. During
    // construction there is no image to show yet.
    if (!images_.empty())
        showChosen();
}

// The item must be an index into kScales, for the same reason as in chooseBackground.
void TryCursorWindow::chooseScale(int item) {
    scaleItem_ = item;
    scales_->button(item)->setChecked(true);
    showChosen();
}

void TryCursorWindow::refresh() {
    images_ = source_();
    showChosen();
}

// Pointer, picture and text are all set from the same image, so they cannot disagree. Item 2, for
// example, looks up the image for scale 2.0 and names the screen as 200%.
void TryCursorWindow::showChosen() {
    const ScreenScale& scale = kScales[std::size_t(scaleItem_)];
    const document::CursorImage& image = document::imageAtScale(images_, scale.scale);
    area_->setImage(image);
    // Reads the background from the area, so the area's colour must be set before this runs.
    chosenPicture_->setPixmap(hotSpotPicture(image, area_->background()));
    sizeLine_->setText(chosenText(image, scale));
}

}  // namespace kelvo::ui
