#pragma once

#include "platform/user_interface.h"

namespace kelvo::platform {

// A clipboard of the test's own: what is set is what comes back, untouched by the desktop.
class MemoryClipboard final : public Clipboard {
  public:
    bool hasBitmap() override { return content_.has_value(); }
    std::optional<raster::Bitmap> bitmap() override { return content_; }
    // As the editor or another program would put a picture there.
    void setBitmap(const raster::Bitmap& bitmap) override {
        content_ = bitmap;
        changed();
    }
    void onChange(std::function<void()> listener) override { listener_ = std::move(listener); }
    void clear() {
        content_.reset();
        changed();
    }

  private:
    void changed() {
        if (listener_)
            listener_();
    }

    std::optional<raster::Bitmap> content_;
    std::function<void()> listener_;
};

}  // namespace kelvo::platform
