/*
 * Shows Qt's font chooser and a list of colours in one dialog. The constructor fills both from the
 * current font, chosen() joins what they hold into a FontSpec again, and runFontDialog returns
 * that only when the dialog was accepted. Each colour's value is stored as its list item's data,
 * so the translated names play no part in the result.
 */
#include "platform/qt/font_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>
#include <array>

#include "platform/qt/bitmap_image.h"
#include "platform/qt/font_conversion.h"

namespace kelvo::platform {

namespace {

struct NamedColour {
    const char* name;
    raster::Colour value;
};

// Values are 0x00BBGGRR, so Maroon, a dark red, is 0x000080. QT_TRANSLATE_NOOP only marks a name
// for translation and leaves it as it is; shown() looks it up when the list is filled.
constexpr std::array<NamedColour, 16> kColours{{
    {QT_TRANSLATE_NOOP("FontDialog", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("FontDialog", "Maroon"), 0x000080},
    {QT_TRANSLATE_NOOP("FontDialog", "Green"), 0x008000},
    {QT_TRANSLATE_NOOP("FontDialog", "Olive"), 0x008080},
    {QT_TRANSLATE_NOOP("FontDialog", "Navy"), 0x800000},
    {QT_TRANSLATE_NOOP("FontDialog", "Purple"), 0x800080},
    {QT_TRANSLATE_NOOP("FontDialog", "Teal"), 0x808000},
    {QT_TRANSLATE_NOOP("FontDialog", "Gray"), 0x808080},
    {QT_TRANSLATE_NOOP("FontDialog", "Silver"), 0xC0C0C0},
    {QT_TRANSLATE_NOOP("FontDialog", "Red"), 0x0000FF},
    {QT_TRANSLATE_NOOP("FontDialog", "Lime"), 0x00FF00},
    {QT_TRANSLATE_NOOP("FontDialog", "Yellow"), 0x00FFFF},
    {QT_TRANSLATE_NOOP("FontDialog", "Blue"), 0xFF0000},
    {QT_TRANSLATE_NOOP("FontDialog", "Fuchsia"), 0xFF00FF},
    {QT_TRANSLATE_NOOP("FontDialog", "Aqua"), 0xFFFF00},
    {QT_TRANSLATE_NOOP("FontDialog", "White"), 0xFFFFFF},
}};

// Not a QObject of its own, so its texts name their context.
QString shown(const char* text) {
    return QCoreApplication::translate("FontDialog", text);
}

QIcon swatch(raster::Colour colour) {
    QPixmap pixmap(14, 14);
    // toQRgb puts red and blue in Qt's order; taken as it stands, Maroon's 0x000080 would be
    // painted dark blue.
    pixmap.fill(QColor(toQRgb(colour)));
    return QIcon(pixmap);
}

}  // namespace

FontDialog::FontDialog(const FontSpec& current, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("FontDialog", "Font"));
    fonts_ = new QFontDialog(toQFont(current), this);
    // Qt's own chooser, shown inside this dialog: it always offers underline and strike-out.
    fonts_->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
    // A QDialog is a window of its own even with a parent; this flag makes it a plain child that
    // the layout can place.
    fonts_->setWindowFlags(Qt::Widget);
    colours_ = new QComboBox(this);
    colours_->setObjectName("FontColour");
    for (const NamedColour& c : kColours)
        colours_->addItem(swatch(c.value), shown(c.name), c.value);
    // A colour outside the sixteen, such as 0x123456, gets an entry of its own at the end, so
    // accepting the dialog untouched gives back the same colour.
    int index = colours_->findData(current.colour);
    if (index < 0) {
        colours_->addItem(swatch(current.colour),
                          QCoreApplication::translate("FontDialog", "Custom"), current.colour);
        index = colours_->count() - 1;
    }
    colours_->setCurrentIndex(index);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The button box only sends signals; accept() and reject() are what end exec() and set its
    // result.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* effects = new QFormLayout;
    effects->addRow(QCoreApplication::translate("FontDialog", "&Color:"), colours_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(effects);
    layout->addWidget(buttons);
}

FontSpec FontDialog::chosen() const {
    return fromQFont(fonts_->currentFont(), raster::Colour(colours_->currentData().toUInt()));
}

std::optional<FontSpec> runFontDialog(QWidget* parent, const FontSpec& current) {
    FontDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Read while the dialog still exists, as chosen() takes the values from its widgets.
    return dialog.chosen();
}

}  // namespace kelvo::platform
