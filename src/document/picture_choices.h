#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/icon_check.h"
#include "document/picture_making.h"

namespace kelvo::document {

// What is made of a picture: one of the presets, or sizes and depths of the user's own.
enum class SetChoice { WindowsApplicationIcon, Favicon, Cursor, Own };

// The sizes offered for a set of one's own, and its depths.
inline constexpr int kOfferedSizes[] = {16, 20, 24, 32, 40, 48, 64, 72, 96, 128, 256};
inline constexpr int kOfferedDepths[] = {32, 8, 4};

// What the user chose to make: a preset, or sizes and depths of the user's own, each size at
// each depth, as an icon or a cursor.
struct PictureOrder {
    SetChoice choice = SetChoice::WindowsApplicationIcon;
    std::vector<int> ownSizes;
    std::vector<int> ownDepths;
    Kind ownKind = Kind::Icon;
    raster::Dithering dithering = raster::Dithering::None;
    raster::Point hotSpot;  // a cursor's, in the picture's own pixels
    friend bool operator==(const PictureOrder&, const PictureOrder&) = default;
};

// The set of images an order asks for.
PictureSet orderedSet(const PictureOrder& order);

// The choices of "New from picture..." over one picture, and what they make: the images as
// the file will show them, the file's bytes and the check of that file, made again whenever
// the order changes, so a preview shows exactly the file that is made.
class PictureChoices {
  public:
    // `baseName` names the result in the check, with its kind's extension ("logo.ico").
    // The choices start as `order`, its hot spot kept only where it lies in the picture.
    PictureChoices(std::shared_ptr<const platform::Picture> picture, DefaultPalettes palettes,
                   std::string baseName, PictureOrder order = {});

    void choose(const PictureOrder& order);

    const PictureOrder& order() const { return order_; }
    const PictureSet& set() const { return set_; }
    const platform::Picture& picture() const { return *picture_; }
    // The base name with the kind's extension.
    const std::string& name() const { return name_; }

    // Why nothing can be made; none when the images are made.
    const std::optional<std::string>& fault() const { return fault_; }
    const std::vector<MadeImage>& images() const { return images_; }
    const std::vector<std::uint8_t>& fileBytes() const { return bytes_; }
    const CheckReport& check() const { return check_; }

  private:
    void remake();

    std::shared_ptr<const platform::Picture> picture_;
    DefaultPalettes palettes_;
    std::string baseName_;
    std::string name_;
    PictureOrder order_;
    PictureSet set_;
    std::optional<std::string> fault_;
    std::vector<MadeImage> images_;
    std::vector<std::uint8_t> bytes_;
    CheckReport check_;
};

}  // namespace kelvo::document
