#pragma once

#include <optional>
#include <string>

#include "document/data_files.h"
#include "document/document.h"

namespace kelvo::document {

// What Image > Add image... starts the new image with.
enum class AddedPicture { Blank, FromCurrent };

// The image of the document with the size and depth of `detail`, if it has one: a file keeps
// one image of each, as readers take one of them.
std::optional<std::size_t> imageLike(const Document& doc, int detail);

// The image Add image... makes in `detail` with `palette` (the default one of its depth, as a
// new document has it): blank, fully transparent; or the current image scaled (down by area
// averaging, up by repeating pixels) and mapped to the palette by the editor's nearest
// colour, transparent where less than half shows. A cursor's hot spot is the current one's,
// scaled.
ImageState addedImage(const Document& doc, int detail, AddedPicture from,
                      const PaletteBytes& palette);

}  // namespace kelvo::document
