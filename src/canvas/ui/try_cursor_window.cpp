#include "canvas/ui/try_cursor_window.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "canvas/ui/try_cursor_area.h"
#include "colours/background_colours.h"
#include "widgets/accessible_roles.h"
#include "widgets/window_keys.h"

namespace kelvo::ui {

namespace {

constexpr int kAreaWidth = 240;
constexpr int kAreaHeight = 180;
constexpr int kSwatch = 14;

QIcon swatch(raster::Colour c) {
    QPixmap pixmap(kSwatch, kSwatch);
    pixmap.fill(QColor(raster::redOf(c), raster::greenOf(c), raster::blueOf(c)));
    return QIcon(pixmap);
}

}  // namespace

// A tool window, as the Text window is: it stays above the frame it serves.
TryCursorWindow::TryCursorWindow(PictureSource source, QWidget* parent)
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
    connect(area_, &TryCursorArea::clicked, this, [this](QPoint at) {
        clickLine_->setText(tr("Clicked at (%1, %2)").arg(at.x()).arg(at.y()));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(area_);
    layout->addWidget(clickLine_);
    layout->addWidget(makeBackgroundChoice());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    chooseBackground(colours::kWhiteBackgroundItem);
    refresh();
}

QWidget* TryCursorWindow::makeBackgroundChoice() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Background:"), row));
    backgrounds_ = new QButtonGroup(row);
    for (int item = 0; item < int(colours::kBackgroundColours.size()); ++item) {
        auto* button = new QToolButton(row);
        const colours::BackgroundColour& colour = colours::kBackgroundColours[std::size_t(item)];
        button->setObjectName(QString("Background%1").arg(item));
        button->setIcon(swatch(colour.value));
        const QString name = QCoreApplication::translate("Colours", colour.name);
        button->setToolTip(name);
        button->setAccessibleName(name);
        button->setAccessibleDescription(tr("The try area's background"));
        button->setCheckable(true);
        button->setAutoRaise(true);
        backgrounds_->addButton(button, item);
        layout->addWidget(button);
    }
    layout->addStretch();
    connect(backgrounds_, &QButtonGroup::idClicked, this, &TryCursorWindow::chooseBackground);
    return row;
}

void TryCursorWindow::chooseBackground(int item) {
    backgrounds_->button(item)->setChecked(true);
    area_->setBackground(colours::kBackgroundColours[std::size_t(item)].value);
}

void TryCursorWindow::refresh() {
    area_->setPicture(source_());
}

}  // namespace kelvo::ui
