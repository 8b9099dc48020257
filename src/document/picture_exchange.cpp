/*
 * Carries pictures between the document and picture files. An import is decoded, scaled and mapped
 * to the current image's palette by putPicture(); an export goes through imagePicture() or
 * exportedPictures() to RGBA pixels, is encoded as PNG and written by saveWholeFile(). Each of the
 * dialog functions asks its questions first and changes the document or writes files only after
 * the last answer, so a cancelled dialog or a No leaves everything as it was.
 */
#include "document/picture_exchange.h"

#include <algorithm>

#include "document/document_images.h"
#include "document/error_report.h"
#include "document/file_names.h"
#include "document/icon_family.h"
#include "document/picture_file.h"
#include "document/whole_file_save.h"
#include "raster/palette_mapping.h"
#include "raster/png_codec.h"
#include "raster/translation.h"

namespace kelvo::document {

using platform::Button;
using platform::MessageKind;

namespace {

// The document's name without its extension: "logo" for logo.ico.
std::string baseName(const Document& doc) {
    const std::string name = fileNamePart(doc.fileName);
    return name.substr(0, name.size() - extensionOf(name).size());
}

std::string withPngExtension(const std::string& name) {
    // The case of the ending does not matter, so "logo.PNG" stays. Any other ending is kept and
    // added to, since the content is PNG in any case: "logo.jpg" becomes "logo.jpg.png".
    return upperCase(extensionOf(name)) == ".PNG" ? name : name + ".png";
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

std::string pictureFilter(platform::PictureDecoder& decoder) {
    std::string names;
    std::string patterns;
    // The names are for reading and the patterns for matching: formats "png" and "bmp" give
    // "Pictures (png, bmp)|*.png;*.bmp|All files|*".
    for (const std::string& format : decoder.formats()) {
        names += (names.empty() ? "" : ", ") + format;
        patterns += (patterns.empty() ? "*." : ";*.") + format;
    }
    return raster::fillIn(raster::translate("PictureExchange", "Pictures (%1)|%2|All files|*"),
                          {names, patterns});
}

void putPicture(Document& doc, const platform::Picture& picture) {
    raster::Bitmap& colour = doc.picToUse.bitmap();
    // The picture is drawn at the image's width and matched to the palette the image already has.
    // That palette stays as it is, and only indices are replaced below. Colour and mask come from
    // the same mapping and must be stored together, or the mask would belong to another picture.
    const raster::PaletteImage mapped =
        raster::mapToPalette(picture.drawnAt(colour.width()), colour.bitCount(), colour.palette(),
                             raster::Dithering::None);
    colour.indices() = mapped.colour.indices();
    doc.picMask.bitmap().indices() = mapped.mask.indices();
}

raster::RgbaImage imagePicture(const Document& doc) {
    return raster::toRgba(doc.picToUse.bitmap(), doc.picMask.bitmap());
}

std::vector<ExportedPicture> exportedPictures(const Document& doc) {
    std::vector<ExportedPicture> pictures;
    const auto add = [&](int width, int height, int bitCount, raster::RgbaImage pixels) {
        // An image of 32x32 pixels at 8 bits in logo.ico is named "logo-32x32-8".
        const std::string name =
            baseName(doc) + "-" + sizeText(width, height) + "-" + std::to_string(bitCount);
        // Two images of one size and depth each get a name of their own.
        std::string fileName = name + ".png";
        // The second image of that size and depth becomes "logo-32x32-8-2.png", the third
        // "logo-32x32-8-3.png". Only names in this list are compared; files already in the folder
        // are left to exportAllPictures().
        for (int n = 2; std::any_of(pictures.begin(), pictures.end(),
                                    [&](const auto& p) { return p.fileName == fileName; });
             ++n)
            fileName = name + "-" + std::to_string(n) + ".png";
        pictures.push_back({fileName, std::move(pixels)});
    };
    const int size = doc.format.imageSize;
    for (std::size_t i = 0; i < imageCount(doc); ++i) {
        // The current image is read from the document's own bitmaps, the ones putPicture() writes
        // to, and not from its place in `images`.
        if (i == doc.currentImage) {
            add(size, size, doc.format.bitCount, imagePicture(doc));
        } else if (const DocumentImage& image = doc.images[i]; image.editable()) {
            const WholePicture& picture = image.state->picture;
            add(picture.format.imageSize, picture.format.imageSize, picture.format.bitCount,
                raster::toRgba(picture.colour, picture.mask));
        } else if (image.stored->picture) {
            // Size and depth come from the directory entry, the pixels from the decoded picture. A
            // stored image without a decoded picture matches no branch and is left out, so the
            // list can be shorter than the count of images.
            const IconEntry& entry = image.stored->entry;
            add(entry.width, entry.height, entry.bitCount, image.stored->picture->rgba);
        }
    }
    return pictures;
}

bool importPictureFile(platform::UserInterface& ui, platform::FileSystem& files,
                       platform::PictureDecoder& decoder, Document& doc) {
    const std::optional<std::string> path = ui.openFileName(
        {raster::translate("PictureExchange", "Import Picture"), pictureFilter(decoder), "", true});
    if (!path)
        return false;
    std::unique_ptr<platform::Picture> picture;
    try {
        // The file is decoded before the question about scaling, which needs the picture's size. A
        // file that cannot be decoded ends here with a message and the document untouched.
        picture = readPicture(files, decoder, *path);
    } catch (const platform::PictureError& e) {
        ui.message(MessageKind::Error, e.what(), unsigned(Button::Ok));
        return false;
    }
    const int size = doc.format.imageSize;
    // The question is asked only when the width or the height differs; a picture that fits goes in
    // at once. The image is square, so one size stands for both its sides.
    if ((picture->width() != size || picture->height() != size) &&
        ui.message(
            MessageKind::Confirm,
            raster::fillIn(raster::translate("PictureExchange",
                                             "The picture is %1 pixels and the image "
                                             "%2.\r\nScale the picture to the image?"),
                           {sizeText(picture->width(), picture->height()), sizeText(size, size)}),
            Button::Yes | Button::No) != Button::Yes)
        return false;
    // This is the only step that changes the document, so a return of true tells the caller that
    // the image is a new one.
    putPicture(doc, *picture);
    return true;
}

void exportPictureFile(platform::UserInterface& ui, platform::FileSystem& files,
                       const Document& doc, const std::string& backupFolder) {
    const std::optional<std::string> chosen = ui.saveFileName(
        {raster::translate("PictureExchange", "Export Picture"),
         raster::translate("PictureExchange", "PNG pictures (png)|*.png"), baseName(doc) + ".png"});
    if (!chosen)
        return;
    const std::string path = withPngExtension(*chosen);
    // The dialog asked about the name typed; one with ".png" added is asked about here.
    if (path != *chosen && files.fileExists(path) &&
        ui.message(MessageKind::Confirm,
                   raster::fillIn(raster::translate("PictureExchange",
                                                    "%1 already exists.\r\nDo you want to "
                                                    "replace it?"),
                                  {path}),
                   Button::Yes | Button::No) != Button::Yes)
        return;
    // The pixels are gathered and encoded inside the call too, so an error there takes the same
    // way as one from the save.
    reportingErrors(ui, [&] {
        saveWholeFile(files, path, raster::encodePngRgba(imagePicture(doc)), backupFolder);
    });
}

void exportAllPictures(platform::UserInterface& ui, platform::FileSystem& files,
                       const Document& doc, const std::string& backupFolder) {
    const std::optional<std::string> folder =
        ui.chooseFolder({raster::translate("PictureExchange", "Export All Images"), "",
                         directoryPart(doc.fileName)});
    if (!folder)
        return;
    const std::vector<ExportedPicture> pictures = exportedPictures(doc);
    // The root folder "/" keeps its single slash, while "/home/pictures" gets one added.
    const std::string into = folder->ends_with('/') ? *folder : *folder + "/";
    // Each name brings its own line break in front, so the list starts on a new line after the
    // colon in the question. One answer covers all the names, and an empty list means there is
    // nothing to ask.
    std::string existing;
    for (const ExportedPicture& picture : pictures)
        if (files.fileExists(into + picture.fileName))
            existing += "\r\n" + picture.fileName;
    if (!existing.empty() &&
        ui.message(MessageKind::Confirm,
                   raster::fillIn(raster::translate("PictureExchange",
                                                    "These files are in %1 already:%2\r\nDo "
                                                    "you want to replace them?"),
                                  {*folder, existing}),
                   Button::Yes | Button::No) != Button::Yes)
        return;
    reportingErrors(ui, [&] {
        // The files are saved one by one. An exception from a save leaves the loop: the pictures
        // before it stay written, those after it are not tried, and the closing message is not
        // shown.
        for (const ExportedPicture& picture : pictures)
            saveWholeFile(files, into + picture.fileName, raster::encodePngRgba(picture.pixels),
                          backupFolder);
        ui.message(MessageKind::Information,
                   raster::fillIn(
                       pictures.size() == 1
                           ? raster::translate("PictureExchange", "%1 picture is written to %2.")
                           : raster::translate("PictureExchange", "%1 pictures are written to %2."),
                       {std::to_string(pictures.size()), *folder}),
                   unsigned(Button::Ok));
    });
}

}  // namespace kelvo::document
