#pragma once

#include "platform/user_interface.h"

namespace kelvo::platform {

// The desktop's clipboard through QGuiApplication. Palette bitmaps travel as indexed images,
// so their palette and indices come back unchanged.
class QtClipboard final : public Clipboard {
  public:
    bool hasBitmap() override;
    std::optional<raster::Bitmap> bitmap() override;
    void setBitmap(const raster::Bitmap& bitmap) override;
};

}  // namespace kelvo::platform
