/*
 * Makes the content of a new icon or cursor from a picture file the user picks. The file and the
 * default palettes are read first, then a form adjusts the choices object, and the result is taken
 * from that object rather than from the form. Cancelling, or a reported read error, gives nullopt.
 */
#include "document/ui/picture_commands.h"

#include <QCoreApplication>
#include <QDialog>

#include "document/error_report.h"
#include "document/file_names.h"
#include "document/picture_choices.h"
#include "document/picture_exchange.h"
#include "document/picture_file.h"
#include "document/ui/picture_form.h"

namespace kelvo::ui {

using platform::Button;
using platform::MessageKind;

std::optional<MadeFromPicture> askMadeFromPicture(
    platform::UserInterface& ui, platform::FileSystem& files, platform::FormRunner& forms,
    platform::PictureDecoder& decoder, const std::string& homeDir, raster::Colour background,
    document::PictureOrder& last, QWidget* parent) {
    const auto path = ui.openFileName(
        {QCoreApplication::translate("PictureCommands", "New from Picture").toStdString(),
         document::pictureFilter(decoder), "", true});
    if (!path)
        return std::nullopt;
    std::shared_ptr<const platform::Picture> picture;
    document::DefaultPalettes palettes;
    // Both reads finish before the form is made, so a failure in either shows a message and no
    // form.
    try {
        picture = document::readPicture(files, decoder, *path);
        palettes = document::readDefaultPalettes(files, homeDir);
    } catch (const platform::PictureError& e) {
        ui.message(MessageKind::Error, e.what(), unsigned(Button::Ok));
        return std::nullopt;
    } catch (const document::DocumentError& e) {
        document::showError(ui, e);
        return std::nullopt;
    } catch (const platform::FileError& e) {
        document::showError(ui, e);
        return std::nullopt;
    }
    const std::string name = document::fileNamePart(*path);
    const std::string extension = document::extensionOf(name);
    // The base name drops as many characters as the extension has: if that is ".png", "photo.png"
    // keeps 9 - 4 = 5, "photo".
    document::PictureChoices choices(picture, std::move(palettes),
                                     name.substr(0, name.size() - extension.size()), last);
    PictureForm form(choices, background, name, parent);
    if (forms.exec(form) != QDialog::Accepted || choices.fault())
        return std::nullopt;
    // Reached only after an accepted form without a fault, so a cancelled attempt leaves the
    // remembered order untouched.
    last = choices.order();
    return MadeFromPicture{choices.set().kind, choices.images(), choices.fileBytes()};
}

}  // namespace kelvo::ui
