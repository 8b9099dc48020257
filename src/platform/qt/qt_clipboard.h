#pragma once

#include <QMetaObject>
#include <optional>

#include "platform/user_interface.h"

namespace kelvo::platform {

// The desktop's clipboard through QGuiApplication. Palette bitmaps travel as indexed images,
// so their palette and indices come back unchanged. Whether it holds a picture is asked of
// the display server once, and again only after the clipboard says it changed.
class QtClipboard final : public Clipboard {
  public:
    QtClipboard();
    ~QtClipboard() override;
    QtClipboard(const QtClipboard&) = delete;
    QtClipboard& operator=(const QtClipboard&) = delete;

    bool hasBitmap() override;
    std::optional<raster::Bitmap> bitmap() override;
    void setBitmap(const raster::Bitmap& bitmap) override;
    void onChange(std::function<void()> listener) override;

  private:
    QMetaObject::Connection changes_;
    QMetaObject::Connection forget_;
    std::optional<bool> hasBitmap_;
};

}  // namespace kelvo::platform
