#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "raster/bitmap.h"
#include "raster/geometry.h"
#include "raster/rgba_image.h"

namespace kelvo::platform {

enum class MessageKind { Warning, Error, Information, Confirm };

// "Warning", "Error", "Information" or "Confirm".
const char* messageTitle(MessageKind kind);

enum class Button : unsigned { None = 0, Yes = 1, No = 2, Ok = 4, Cancel = 8 };
using Buttons = unsigned;
constexpr Buttons operator|(Button a, Button b) {
    return unsigned(a) | unsigned(b);
}
constexpr Buttons operator|(Buttons a, Button b) {
    return a | unsigned(b);
}
// "Yes", "No", "OK", "Cancel".
const char* buttonText(Button button);

struct FileDialogRequest {
    std::string title;       // empty: the system's default title
    std::string filter;      // "Description|*.a;*.b|Other|*.c"
    std::string fileName;    // offered at start
    bool mustExist = false;  // an open dialog accepts only a file that exists
};

struct FontSpec {
    std::string family = "MS Sans Serif";
    int pixelHeight = 11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    raster::Colour colour = raster::kBlack;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// What a colour dialog starts from and offers.
struct ColourRequest {
    raster::Argb current = 0xFF000000;
    bool withAlpha = false;  // the dialog offers the colour's alpha too
    friend bool operator==(const ColourRequest&, const ColourRequest&) = default;
};

// What the clipboard offers to Paste.
struct ClipboardPicture {
    std::optional<raster::Bitmap> bitmap;  // none when there is no picture, or it is too large
    // Wider or taller than was asked for, as its header tells; it was never decoded.
    bool tooLarge = false;
};

// The system clipboard, holding one bitmap with its palette.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual bool hasBitmap() = 0;
    // The picture, decoded only when it is at most `largestSide` pixels each way.
    virtual ClipboardPicture picture(int largestSide) = 0;
    virtual void setBitmap(const raster::Bitmap& bitmap) = 0;
    // Calls `listener` whenever the content changes, whichever program changed it; an empty
    // function stops the calls.
    virtual void onChange(std::function<void()> listener) = 0;
};

// Draws text without smoothing, so glyphs stay crisp at icon size.
class TextRasteriser {
  public:
    virtual ~TextRasteriser() = default;
    // Draws `text` with its top-left corner at `origin` on an opaque white background behind
    // the characters, in the font's colour, cut off at the edges of `target`.
    virtual void drawText(raster::Bitmap& target, raster::Point origin, const FontSpec& font,
                          const std::string& text) = 0;
};

// Everything the program asks of the user and the desktop.
class UserInterface {
  public:
    virtual ~UserInterface() = default;
    // A message box of `kind` with its fixed title; returns the button pressed
    // (Cancel, or No where there is no Cancel, when the box is closed).
    virtual Button message(MessageKind kind, const std::string& text, Buttons buttons) = 0;
    virtual std::optional<std::string> openFileName(const FileDialogRequest& request) = 0;
    // The dialog itself asks before an existing file is chosen.
    virtual std::optional<std::string> saveFileName(const FileDialogRequest& request) = 0;
    // Any number of existing files at once, none when cancelled.
    virtual std::vector<std::string> openFileNames(const FileDialogRequest& request) = 0;
    // An existing folder; the request's file name is the folder offered at start.
    virtual std::optional<std::string> chooseFolder(const FileDialogRequest& request) = 0;
    virtual std::optional<FontSpec> chooseFont(const FontSpec& current) = 0;
    // Any colour, and with the request's alpha its alpha; none when cancelled.
    virtual std::optional<raster::Argb> chooseColour(const ColourRequest& request) = 0;
    virtual Clipboard& clipboard() = 0;
    virtual TextRasteriser& textRasteriser() = 0;
};

}  // namespace kelvo::platform
