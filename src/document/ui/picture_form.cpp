/*
 * Runs a dialog that keeps its controls and a PictureChoices model in step. When a control
 * changes, choicesChanged gathers them all into one PictureOrder, gives it to the model and calls
 * showResult, which writes the model's order back into the controls and rebuilds the previews, the
 * fault line and the findings. showing_ stops that writing back from counting as a new choice. The
 * constructor calls build before showResult, because showResult uses the widgets that build and
 * its two box helpers make. sizes_ and depths_ run parallel to kOfferedSizes and kOfferedDepths,
 * so an index into one is an index into the other.
 */
#include "document/ui/picture_form.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "document/check_report.h"

namespace kelvo::ui {

namespace {

using document::SetChoice;

// A name's place here is its SetChoice value, since the combo box's index is cast to SetChoice and
// back. Reordering one without the other would make a different set from the one named. The
// strings are only marked for translation here; build passes them through tr().
constexpr const char* kChoiceNames[] = {
    QT_TRANSLATE_NOOP("kelvo::ui::PictureForm", "Windows application icon"),
    QT_TRANSLATE_NOOP("kelvo::ui::PictureForm", "Favicon"),
    QT_TRANSLATE_NOOP("kelvo::ui::PictureForm", "Cursor"),
    QT_TRANSLATE_NOOP("kelvo::ui::PictureForm", "Sizes and depths of my own")};

QCheckBox* checkBox(const QString& caption, const QString& description, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setAccessibleDescription(description);
    return box;
}

// %1 is used twice and filled once: a size of 32 at 8 bits gives "32x32 8-bit".
QString imageCaption(const document::ImageRequest& r) {
    return PictureForm::tr("%1x%1 %2-bit").arg(r.size).arg(r.bitCount);
}

// An image as it shows over the background: its alpha blends it into that colour.
QPixmap overBackground(const raster::RgbaImage& image, raster::Colour background) {
    // The QImage wraps the image's own memory and copies nothing, so `image` has to live until the
    // drawing is done. The rows are taken as packed, 4 bytes a pixel: an image 48 wide has rows of
    // 192 bytes.
    const QImage pixels(reinterpret_cast<const uchar*>(image.pixels.data()), image.width,
                        image.height, qsizetype(image.width) * 4, QImage::Format_ARGB32);
    QPixmap shown(image.width, image.height);
    // The fill comes first because a new pixmap's content is undefined, and the painter blends the
    // image's alpha into whatever is already there.
    shown.fill(
        QColor(raster::redOf(background), raster::greenOf(background), raster::blueOf(background)));
    QPainter painter(&shown);
    painter.drawImage(0, 0, pixels);
    return shown;
}

// The cell is made without a parent. The preview row takes it when showResult adds it, and
// showResult deletes it, with the labels inside, before it shows the next set.
QWidget* previewOf(const document::MadeImage& image, raster::Colour background) {
    auto* cell = new QWidget;
    auto* layout = new QVBoxLayout(cell);
    auto* picture = new QLabel;
    picture->setObjectName("PreviewImage");
    picture->setPixmap(overBackground(image.pixels, background));
    // The picture takes the spare height and sits at its bottom, so images of different sizes
    // stand on one line just above their captions.
    picture->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    const QString caption = image.storedAsPng
                                ? PictureForm::tr("%1 PNG").arg(imageCaption(image.request))
                                : imageCaption(image.request);
    picture->setAccessibleName(caption);
    picture->setAccessibleDescription(
        PictureForm::tr("The image as the file will show it, at its own size"));
    auto* label = new QLabel(caption);
    label->setAlignment(Qt::AlignHCenter);
    layout->addWidget(picture, 1);
    layout->addWidget(label);
    return cell;
}

}  // namespace

// The form keeps a reference to `choices` and writes the user's choices into it, so the model must
// outlive the form. The closing showResult fills the controls from the order the model already
// holds, which lets the form start from earlier choices.
PictureForm::PictureForm(document::PictureChoices& choices, raster::Colour background,
                         const std::string& pictureName, QWidget* parent)
    : QDialog(parent), choices_(choices), background_(background) {
    setObjectName("PictureForm");
    setWindowTitle(tr("New from Picture"));
    setAccessibleName(tr("New from Picture"));
    setAccessibleDescription(tr("Makes an icon or cursor of several sizes from a picture"));
    build(pictureName);
    resize(760, 680);
    showResult();
}

void PictureForm::build(const std::string& pictureName) {
    const platform::Picture& picture = choices_.picture();
    auto* source = new QLabel(tr("%1, %2x%3 pixels")
                                  .arg(QString::fromStdString(pictureName))
                                  .arg(picture.width())
                                  .arg(picture.height()));
    // A file name can hold characters that look like markup, such as "<b>"; plain text shows them
    // as they are.
    source->setTextFormat(Qt::PlainText);
    preset_ = new QComboBox;
    preset_->setObjectName("PictureSet");
    preset_->setAccessibleName(tr("Make"));
    preset_->setAccessibleDescription(tr("The sizes and depths the file is made with"));
    for (const char* name : kChoiceNames) preset_->addItem(tr(name));
    auto* make = new QLabel(tr("&Make:"));
    make->setBuddy(preset_);
    dither_ = checkBox(tr("&Dither 256- and 16-colour images (Floyd-Steinberg)"),
                       tr("Spreads each pixel's colour error over its neighbours"), this);
    dither_->setObjectName("Dither");

    auto* choicesRow = new QHBoxLayout;
    choicesRow->addWidget(make);
    choicesRow->addWidget(preset_, 1);
    auto* options = new QHBoxLayout;
    // These two helpers also set members: sizes_, depths_ and ownCursor_ in the first, hotSpotX_
    // and hotSpotY_ in the second. choicesChanged reads them all, so they must exist before a
    // control can report a change.
    options->addWidget(ownSetBox(), 1);
    options->addWidget(hotSpotBox());

    previews_ = new QWidget;
    previewRow_ = new QHBoxLayout(previews_);
    auto* scroll = new QScrollArea;
    scroll->setObjectName("Previews");
    scroll->setAccessibleName(tr("Preview"));
    scroll->setAccessibleDescription(
        tr("Every image of the file at 1:1 over the background colour"));
    // previews_ already has its layout here, as QScrollArea needs when it is given its widget.
    scroll->setWidget(previews_);
    scroll->horizontalScrollBar()->setAccessibleName(tr("Preview scroll bar"));
    scroll->horizontalScrollBar()->setAccessibleDescription(tr("Scrolls along the images"));
    scroll->verticalScrollBar()->setAccessibleName(tr("Preview scroll bar"));
    scroll->verticalScrollBar()->setAccessibleDescription(tr("Scrolls the images up and down"));
    // The row of previews is rebuilt after each choice, and a resizable widget lets the scroll
    // area fit it to its new contents.
    scroll->setWidgetResizable(true);
    // The largest image and its caption show without scrolling down.
    scroll->setMinimumHeight(document::kLargestMadeSize + 90);

    fault_ = new QLabel;
    fault_->setObjectName("PictureFault");
    fault_->setTextFormat(Qt::PlainText);
    fault_->setWordWrap(true);
    findings_ = new QPlainTextEdit;
    findings_->setObjectName("PictureCheck");
    findings_->setReadOnly(true);
    findings_->setAccessibleName(tr("Check"));
    findings_->setAccessibleDescription(tr("What the check finds in the file that is made"));
    findings_->setMaximumHeight(90);
    findings_->verticalScrollBar()->setAccessibleName(tr("Check scroll bar"));
    findings_->verticalScrollBar()->setAccessibleDescription(tr("Scrolls through the findings"));
    findings_->horizontalScrollBar()->setAccessibleName(tr("Check scroll bar"));
    findings_->horizontalScrollBar()->setAccessibleDescription(tr("Scrolls along the findings"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Kept so that showResult can turn OK on and off as a fault goes and comes.
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setObjectName("PictureOk");
    ok_->setAccessibleDescription(tr("Makes a new document of these images"));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleDescription(tr("Makes nothing"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(source);
    layout->addLayout(choicesRow);
    layout->addLayout(options);
    layout->addWidget(dither_);
    layout->addWidget(scroll, 1);
    layout->addWidget(fault_);
    layout->addWidget(findings_);
    layout->addWidget(buttons);

    // Connected only after the combo box is filled: adding its first item moves the index from -1
    // to 0, and that signal would have put the blank controls into the model in place of its
    // order.
    connect(preset_, &QComboBox::currentIndexChanged, this, [this] { choicesChanged(); });
    connect(dither_, &QCheckBox::toggled, this, [this] { choicesChanged(); });
}

// Lays out the sizes in the first row, a column each, and the depths in the second, three columns
// each, because their captions are longer. The first depth covers columns 0 to 2, the second 3 to
// 5, and the cursor box follows the last one.
QWidget* PictureForm::ownSetBox() {
    auto* box = new QGroupBox(tr("Sizes and depths of my own"));
    ownSet_ = box;
    auto* grid = new QGridLayout(box);
    int column = 0;
    // The boxes are stored in the order of kOfferedSizes, with none left out, so that sizes_[i]
    // stands for kOfferedSizes[i] when the form is read and when it is filled.
    for (const int size : document::kOfferedSizes) {
        QCheckBox* check = checkBox(QString::number(size), tr("%1 by %1 pixels").arg(size), box);
        check->setObjectName(QString("Size%1").arg(size));
        grid->addWidget(check, 0, column++);
        sizes_.push_back(check);
    }
    column = 0;
    for (const int depth : document::kOfferedDepths) {
        // Depths other than 32 and 8 all fall to the last caption, so a further offered depth
        // needs a case of its own here.
        const QString caption = depth == 32  ? tr("32-bit")
                                : depth == 8 ? tr("256 colours")
                                             : tr("16 colours");
        QCheckBox* check = checkBox(caption, tr("Images at %1 bits a pixel").arg(depth), box);
        check->setObjectName(QString("Depth%1").arg(depth));
        grid->addWidget(check, 1, column, 1, 3);
        column += 3;
        depths_.push_back(check);
    }
    ownCursor_ = checkBox(tr("C&ursor"), tr("Makes a cursor file, with a hot spot"), box);
    ownCursor_->setObjectName("OwnCursor");
    grid->addWidget(ownCursor_, 1, column, 1, 2);
    for (QCheckBox* check : sizes_)
        connect(check, &QCheckBox::toggled, this, [this] { choicesChanged(); });
    for (QCheckBox* check : depths_)
        connect(check, &QCheckBox::toggled, this, [this] { choicesChanged(); });
    connect(ownCursor_, &QCheckBox::toggled, this, [this] { choicesChanged(); });
    return box;
}

QWidget* PictureForm::hotSpotBox() {
    auto* box = new QGroupBox(tr("Hot spot"));
    box->setObjectName("HotSpot");
    auto* grid = new QGridLayout(box);
    const platform::Picture& picture = choices_.picture();
    hotSpotX_ = new QSpinBox;
    hotSpotY_ = new QSpinBox;
    hotSpotX_->setObjectName("HotSpotX");
    hotSpotY_->setObjectName("HotSpotY");
    // The hot spot is a pixel of the source picture, not of a made image: a picture 200 wide
    // allows 0 to 199. The max keeps the upper end from going below 0 if a side is 0.
    hotSpotX_->setRange(0, std::max(0, picture.width() - 1));
    hotSpotY_->setRange(0, std::max(0, picture.height() - 1));
    hotSpotX_->setAccessibleDescription(tr("The hot spot's column in the picture's own pixels"));
    hotSpotY_->setAccessibleDescription(tr("The hot spot's row in the picture's own pixels"));
    auto* x = new QLabel(tr("&X:"));
    x->setBuddy(hotSpotX_);
    auto* y = new QLabel(tr("&Y:"));
    y->setBuddy(hotSpotY_);
    grid->addWidget(x, 0, 0);
    grid->addWidget(hotSpotX_, 0, 1);
    grid->addWidget(y, 1, 0);
    grid->addWidget(hotSpotY_, 1, 1);
    connect(hotSpotX_, &QSpinBox::valueChanged, this, [this] { choicesChanged(); });
    connect(hotSpotY_, &QSpinBox::valueChanged, this, [this] { choicesChanged(); });
    return box;
}

// Builds a whole new order from the controls instead of changing the old one, so it doesn't matter
// which control sent the signal.
void PictureForm::choicesChanged() {
    // showResult sets the controls one after another, and their signals arrive here. Without this
    // return the first of them would read a half-filled form into the model and start showResult
    // again inside itself.
    if (showing_)
        return;
    document::PictureOrder order;
    order.choice = SetChoice(preset_->currentIndex());
    // The boxes are read under a preset too, though they are disabled then. Since a preset
    // overwrites the ticks, going from one's own set to a preset and back gives the preset's sizes
    // and not the earlier ticks.
    for (std::size_t i = 0; i < sizes_.size(); ++i)
        if (sizes_[i]->isChecked())
            order.ownSizes.push_back(document::kOfferedSizes[i]);
    for (std::size_t i = 0; i < depths_.size(); ++i)
        if (depths_[i]->isChecked())
            order.ownDepths.push_back(document::kOfferedDepths[i]);
    order.ownKind = ownCursor_->isChecked() ? document::Kind::Cursor : document::Kind::Icon;
    order.dithering =
        dither_->isChecked() ? raster::Dithering::FloydSteinberg : raster::Dithering::None;
    // The spin boxes keep their values while an icon is being made, so the hot spot is still there
    // when the user goes back to a cursor.
    order.hotSpot = {hotSpotX_->value(), hotSpotY_->value()};
    // The model must take the order first: showResult reads the set, images, fault and check from
    // it.
    choices_.choose(order);
    showResult();
}

// Works in two parts: first the controls, with showing_ set, then the previews, fault and
// findings. The order shown is the one the model holds, not the one last sent to it.
void PictureForm::showResult() {
    showing_ = true;
    const document::PictureSet& set = choices_.set();
    const document::PictureOrder& order = choices_.order();
    const bool own = order.choice == SetChoice::Own;
    preset_->setCurrentIndex(int(order.choice));
    dither_->setChecked(order.dithering == raster::Dithering::FloydSteinberg);
    // A spin box holds its value to its range, so a hot spot outside this picture, perhaps left
    // from a larger one, shows at the nearest edge.
    hotSpotX_->setValue(order.hotSpot.x);
    hotSpotY_->setValue(order.hotSpot.y);
    // A preset shows its sizes and depths in the boxes, so that choosing one's own starts
    // from them; one's own set shows what it holds.
    if (!own) {
        // A box is ticked if at least one image matches. A set with 32x32 at 32 and at 8 bits
        // ticks the size 32 once and both depths; which size goes with which depth can't be seen
        // from the boxes.
        for (std::size_t i = 0; i < sizes_.size(); ++i)
            sizes_[i]->setChecked(std::any_of(set.images.begin(), set.images.end(), [&](auto r) {
                return r.size == document::kOfferedSizes[i];
            }));
        for (std::size_t i = 0; i < depths_.size(); ++i)
            depths_[i]->setChecked(std::any_of(set.images.begin(), set.images.end(), [&](auto r) {
                return r.bitCount == document::kOfferedDepths[i];
            }));
        ownCursor_->setChecked(set.kind == document::Kind::Cursor);
    } else {
        // Only presence counts, so a size listed twice in the order is still one tick.
        for (std::size_t i = 0; i < sizes_.size(); ++i)
            sizes_[i]->setChecked(std::ranges::count(order.ownSizes, document::kOfferedSizes[i]) !=
                                  0);
        for (std::size_t i = 0; i < depths_.size(); ++i)
            depths_[i]->setChecked(
                std::ranges::count(order.ownDepths, document::kOfferedDepths[i]) != 0);
        ownCursor_->setChecked(order.ownKind == document::Kind::Cursor);
    }
    // A disabled box keeps its tick, so it still shows what the preset holds.
    for (QCheckBox* check : sizes_) check->setEnabled(own);
    for (QCheckBox* check : depths_) check->setEnabled(own);
    ownCursor_->setEnabled(own);
    const bool cursor = set.kind == document::Kind::Cursor;
    hotSpotX_->setEnabled(cursor);
    hotSpotY_->setEnabled(cursor);
    // Dithering matters only to images of fewer than 32 bits. With no images at all, any_of is
    // false and the box is disabled.
    dither_->setEnabled(
        std::any_of(set.images.begin(), set.images.end(), [](auto r) { return r.bitCount < 32; }));
    // Must be reached on every path: while showing_ stays true, choicesChanged ignores the user.
    showing_ = false;

    // Deleting a layout item doesn't delete its widget, so the widget goes first. The stretch at
    // the end of the row has no widget, and deleting null does nothing.
    while (QLayoutItem* item = previewRow_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const document::MadeImage& image : choices_.images())
        previewRow_->addWidget(previewOf(image, background_));
    // The stretch takes the spare width, so a few small images stay together at the left. The loop
    // above removes it with the previews, so stretches don't pile up.
    previewRow_->addStretch(1);
    const auto& fault = choices_.fault();
    fault_->setText(fault ? QString::fromStdString(*fault) : QString());
    fault_->setVisible(fault.has_value());
    // The check is asked for only when there is no fault; otherwise the findings are emptied, so
    // none from an earlier choice stay in view.
    findings_->setPlainText(fault ? QString()
                                  : QString::fromStdString(document::reportText(choices_.check())));
    ok_->setEnabled(!fault);
}

}  // namespace kelvo::ui
