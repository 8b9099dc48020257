#pragma once

#include "platform/user_interface.h"

namespace kelvo::platform {

// A clipboard of the test's own: what is set is what comes back, untouched by the desktop.
class MemoryClipboard final : public Clipboard {
  public:
    bool hasBitmap() override {
        ++bitmapQueries_;
        return content_.has_value() || damaged_;
    }
    // How often the program asked whether a picture is there.
    int bitmapQueries() const { return bitmapQueries_; }
    ClipboardPicture picture(int largestSide) override {
        if (content_ && (content_->width() > largestSide || content_->height() > largestSide))
            return {std::nullopt, true};
        return {content_, false};
    }
    // A picture offered in a format the clipboard lists but whose bytes do not decode.
    void offerDamaged() {
        content_.reset();
        damaged_ = true;
        changed();
    }
    const std::optional<raster::Bitmap>& content() const { return content_; }
    // As the editor or another program would put a picture there.
    void setBitmap(const raster::Bitmap& bitmap) override {
        content_ = bitmap;
        damaged_ = false;
        changed();
    }
    void onChange(std::function<void()> listener) override { listener_ = std::move(listener); }
    void clear() {
        content_.reset();
        damaged_ = false;
        changed();
    }

  private:
    void changed() {
        if (listener_)
            listener_();
    }

    std::optional<raster::Bitmap> content_;
    std::function<void()> listener_;
    bool damaged_ = false;
    int bitmapQueries_ = 0;
};

}  // namespace kelvo::platform
