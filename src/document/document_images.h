#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/family_writer.h"
#include "document/icon_family.h"

namespace kelvo::document {

// How many images the document holds: an empty list is its one image.
std::size_t imageCount(const Document& doc);

// The current image as the document's fields hold it.
ImageState currentState(const Document& doc);
// Puts an image's state into the document's fields.
void loadState(Document& doc, const ImageState& state);

// The image a document of one image has: its own fields, made in the editor.
std::vector<DocumentImage> oneMadeImage(const Document& doc);

// The images of a file for a document of `kind`, the one at `current` already in the
// document's fields (state and original are taken from them). An image in one of the three
// formats is editable, with the hot spot the editor reads (low bytes, cursors only).
std::vector<DocumentImage> familyImages(IconFamily family, Kind kind, std::size_t current,
                                        const Document& doc);

// Makes an editable image current: the current one's state is kept in its place and the
// other's taken into the fields. Nothing for the current image or one that is not editable.
void makeImageCurrent(Document& doc, std::size_t index);

// Adds an editable image after the current one and makes it current.
void addImage(Document& doc, const ImageState& state);
// Removes the current image, making the editable image at `next` current first.
void removeCurrentImage(Document& doc, std::size_t next);

// The editable image after (or before, `step` -1) the current one, round the list; none when
// the current is the only one.
std::optional<std::size_t> nextEditableImage(const Document& doc, int step);

// The image's format in the detail table; none for an image kept as stored.
std::optional<int> imageDetail(const Document& doc, std::size_t index);
// Its size, depth and storage: "48x48 256-colour", "256x256 32-bit PNG".
std::string imageDescription(const Document& doc, std::size_t index);
// "image 2 of 4, 48x48 256-colour".
std::string imageName(const Document& doc, std::size_t index);

// Whether a save writes the image anew: it was made in the editor or changed since read.
bool imageEdited(const Document& doc, std::size_t index);

// Every image as a family file holds it: kept entries byte for byte, edited ones encoded in
// their format with their own hot spot.
std::vector<FamilyEntry> familyEntries(const Document& doc);

}  // namespace kelvo::document
