/*
 * Offers the background colours as a combo box whose items follow the order of kBackgroundColours,
 * so an item's index is also its index in that table. The closed field and the rows of the open
 * list are painted by the same swatch function, the first from paintEvent and the others through
 * the item delegate. The translated names stay in the model as item text and are left out of the
 * drawing.
 */
#include "colours/ui/back_color_combo.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "colours/background_colours.h"

namespace kelvo::ui {

namespace {

constexpr int kItemHeight = 15;
constexpr int kSwatchWidth = 9;
constexpr QSize kDesignSize{41, 22};
constexpr QRgb kNavy = qRgb(0, 0, 128);

QColor swatchColour(int index) {
    const raster::Colour c = colours::kBackgroundColours[std::size_t(index)].value;
    return QColor(raster::redOf(c), raster::greenOf(c), raster::blueOf(c));
}

// The second fill is one pixel smaller on each side, so the first remains visible as a frame: in a
// 9 x 15 rectangle the colour takes 7 x 13.
void drawSwatch(QPainter* painter, QRect rect, int index, bool focused, const QColor& window) {
    painter->fillRect(rect, focused ? QColor(kNavy) : window);
    painter->fillRect(rect.adjusted(1, 1, -1, -1), swatchColour(index));
}

class SwatchDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), kItemHeight};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Either state gives the navy frame, so a row selected in the list is marked even when it
        // lacks the focus state.
        const bool focused = option.state & (QStyle::State_HasFocus | QStyle::State_Selected);
        drawSwatch(painter, option.rect, index.row(), focused,
                   option.palette.color(QPalette::Base));
    }
};

}  // namespace

BackColorCombo::BackColorCombo(QWidget* parent) : QComboBox(parent) {
    setObjectName("BackColorCombo");
    for (const colours::BackgroundColour& colour : colours::kBackgroundColours)
        addItem(QCoreApplication::translate("Colours", colour.name));
    // A view does not take ownership of its delegate; the combo, as its parent, deletes it.
    setItemDelegate(new SwatchDelegate(this));
    fitToStyle();
    // Read out as the colour chosen; the label before it is its name where the desktop
    // takes names from labels.
    setAccessibleName(tr("Background color"));
    setAccessibleDescription(tr("The color transparent pixels show"));
    view()->setMinimumWidth(41);
}

void BackColorCombo::fitToStyle() {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    // The content size passed is that of one swatch, and the style adds its own frame and arrow.
    // The larger of each dimension is kept below: a style asking for 38 x 25 gives 41 x 25.
    const QSize needed =
        style()->sizeFromContents(QStyle::CT_ComboBox, &option, {kSwatchWidth, kItemHeight}, this);
    setFixedSize(needed.expandedTo(kDesignSize));
}

void BackColorCombo::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // With no current item the index is -1, which must not reach the colour table.
    if (currentIndex() < 0)
        return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    drawSwatch(&painter, field, currentIndex(), hasFocus(), palette().color(QPalette::Base));
}

}  // namespace kelvo::ui
