/*
 * Keeps an order and all that is made from it in step. The constructor and choose() both lead to
 * remake(), which turns the order into a set, tests it, and makes images, bytes and check in that
 * sequence.
 */
#include "document/picture_choices.h"

#include "document/file_names.h"
#include "document/made_file.h"

namespace kelvo::document {

PictureSet orderedSet(const PictureOrder& order) {
    PictureSet set;
    switch (order.choice) {
        case SetChoice::WindowsApplicationIcon:
            set = presetSet(Preset::WindowsApplicationIcon);
            break;
        case SetChoice::Favicon:
            set = presetSet(Preset::Favicon);
            break;
        case SetChoice::Cursor:
            set = presetSet(Preset::Cursor);
            break;
        case SetChoice::Own:
            set.kind = order.ownKind;
            set.images = imagesOf(order.ownSizes, order.ownDepths);
            break;
    }
    set.dithering = order.dithering;
    set.hotSpot = order.hotSpot;
    return set;
}

PictureChoices::PictureChoices(std::shared_ptr<const platform::Picture> picture,
                               DefaultPalettes palettes, std::string baseName, PictureOrder order)
    : picture_(std::move(picture)),
      palettes_(std::move(palettes)),
      baseName_(std::move(baseName)),
      order_(std::move(order)) {
    // The picture is read here already, so it must not be null. choose() has no such reset: it
    // keeps the hot spot given, and remake() puts it to hotSpotFault().
    if (!raster::Rect::sized(0, 0, picture_->width(), picture_->height()).contains(order_.hotSpot))
        order_.hotSpot = {};
    remake();
}

void PictureChoices::choose(const PictureOrder& order) {
    if (order == order_)
        return;
    order_ = order;
    remake();
}

void PictureChoices::remake() {
    set_ = orderedSet(order_);
    name_ = forceExtension(baseName_, set_.kind);
    // Cleared before the tests, so an order with a fault leaves no images or bytes of the order
    // before it.
    images_.clear();
    bytes_.clear();
    check_ = {};
    fault_ = pictureSetFault(set_);
    if (!fault_)
        fault_ = hotSpotFault(*picture_, set_);
    if (fault_)
        return;
    images_ = makeImages(*picture_, set_, palettes_);
    bytes_ = madeFileBytes(images_, set_.kind);
    check_ = checkIconBytes(bytes_, name_);
}

}  // namespace kelvo::document
