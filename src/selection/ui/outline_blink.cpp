/*
 * A repeating 400 ms timer flips the stored colour and emits it.
 */
#include "selection/ui/outline_blink.h"

namespace kelvo::ui {

namespace {

constexpr raster::Colour kLightGrey = 0xE0E0E0;
constexpr raster::Colour kGrey = 0x808080;

}  // namespace

OutlineBlink::OutlineBlink(QObject* parent) : QObject(parent) {
    timer_.setInterval(400);
    connect(&timer_, &QTimer::timeout, this, &OutlineBlink::tick);
}

void OutlineBlink::start() {
    if (!timer_.isActive())
        timer_.start();
}

void OutlineBlink::tick() {
    // The initial 0 is not light grey, so the first tick gives light grey.
    colour_ = colour_ == kLightGrey ? kGrey : kLightGrey;
    emit ticked(colour_);
}

}  // namespace kelvo::ui
