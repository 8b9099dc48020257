#pragma once

#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_text_rasteriser.h"
#include "platform/user_interface.h"

class QWidget;

namespace kelvo::platform {

// The desktop's own message boxes, file, font and colour dialogs, clipboard and text drawing.
class QtUserInterface final : public UserInterface {
  public:
    explicit QtUserInterface(QWidget* dialogParent = nullptr) : parent_(dialogParent) {}
    // The window the boxes and dialogs are modal to, once it exists.
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    Button message(MessageKind kind, const std::string& text, Buttons buttons) override;
    std::optional<std::string> openFileName(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;
    std::vector<std::string> openFileNames(const FileDialogRequest& request) override;
    std::optional<std::string> chooseFolder(const FileDialogRequest& request) override;
    std::optional<FontSpec> chooseFont(const FontSpec& current) override;
    std::optional<raster::Argb> chooseColour(const ColourRequest& request) override;
    Clipboard& clipboard() override { return clipboard_; }
    TextRasteriser& textRasteriser() override { return rasteriser_; }

  private:
    QWidget* parent_;
    QtClipboard clipboard_;
    QtTextRasteriser rasteriser_;
};

}  // namespace kelvo::platform
