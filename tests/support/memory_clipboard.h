#pragma once

#include "platform/user_interface.h"

namespace kelvo::platform {

// A clipboard of the test's own: what is set is what comes back, untouched by the desktop.
class MemoryClipboard final : public Clipboard {
  public:
    bool hasBitmap() override { return content_.has_value(); }
    std::optional<raster::Bitmap> bitmap() override { return content_; }
    void setBitmap(const raster::Bitmap& bitmap) override { content_ = bitmap; }
    void clear() { content_.reset(); }

  private:
    std::optional<raster::Bitmap> content_;
};

}  // namespace kelvo::platform
