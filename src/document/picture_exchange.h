#pragma once

#include <optional>
#include <string>
#include <vector>

#include "document/document.h"
#include "platform/file_system.h"
#include "platform/picture.h"
#include "platform/user_interface.h"
#include "raster/rgba_image.h"

namespace kelvo::document {

// The filter of a question for a picture: every format `decoder` reads, then all files.
std::string pictureFilter(platform::PictureDecoder& decoder);

// `picture` drawn at the current image's size (fitted, its aspect kept) and mapped to the
// image's palette by the editor's nearest colour, the mask set where less than half of a
// pixel shows.
void putPicture(Document& doc, const platform::Picture& picture);

// The current image as a picture: its colours opaque, alpha 0 where the mask is set.
raster::RgbaImage imagePicture(const Document& doc);

// One picture of Export all images: its file name ("logo-48x48-8.png") and its pixels.
struct ExportedPicture {
    std::string fileName;
    raster::RgbaImage pixels;
};
// Every image of the document in its order; one the editor can only keep as stored and
// cannot draw (compressed in a way it does not read) is left out.
std::vector<ExportedPicture> exportedPictures(const Document& doc);

// Image > Import picture...: asks for a picture, and where its size is not the image's,
// whether to scale it; a picture that cannot be read is refused with its message. True
// when the image was changed.
bool importPictureFile(platform::UserInterface& ui, platform::FileSystem& files,
                       platform::PictureDecoder& decoder, Document& doc);

// Image > Export picture...: the current image as a PNG with alpha, under the name chosen
// with ".png" added unless it has it, written whole or not at all.
void exportPictureFile(platform::UserInterface& ui, platform::FileSystem& files,
                       const Document& doc, const std::string& backupFolder);

// Image > Export all images...: every image as a PNG into the folder chosen; a file there
// of one of those names is replaced only if the user agrees.
void exportAllPictures(platform::UserInterface& ui, platform::FileSystem& files,
                       const Document& doc, const std::string& backupFolder);

}  // namespace kelvo::document
