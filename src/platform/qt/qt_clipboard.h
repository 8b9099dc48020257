#pragma once

#include <QMetaObject>
#include <QMimeData>
#include <QPointer>
#include <optional>

#include "platform/user_interface.h"

namespace kelvo::platform {

// The desktop's clipboard through QGuiApplication. Palette bitmaps travel as indexed images,
// so their palette and indices come back unchanged. Whether it holds a picture is asked of
// the display server once, and again only after the clipboard says it changed. Pictures of
// other programs are untrusted bytes, checked before they are decoded.
class QtClipboard final : public Clipboard {
  public:
    QtClipboard();
    ~QtClipboard() override;
    QtClipboard(const QtClipboard&) = delete;
    QtClipboard& operator=(const QtClipboard&) = delete;

    bool hasBitmap() override;
    ClipboardPicture picture(int largestSide) override;
    void setBitmap(const raster::Bitmap& bitmap) override;
    void onChange(std::function<void()> listener) override;

  private:
    QMetaObject::Connection changes_;
    QMetaObject::Connection forget_;
    std::optional<bool> hasBitmap_;
    QPointer<QMimeData> own_;  // what this clipboard last set, until it is replaced
};

}  // namespace kelvo::platform
