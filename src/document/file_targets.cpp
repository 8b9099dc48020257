/*
 * Decides which files may be opened or written, asking the user where the rule leaves a choice.
 * askFileToWrite runs the whole path: save dialog, extension, consent to replace, then the check
 * against open documents. An empty result means that one of these steps stopped it, and nothing is
 * written here.
 */
#include "document/file_targets.h"

#include "document/file_names.h"
#include "raster/translation.h"

namespace kelvo::document {

using platform::Button;
using platform::MessageKind;
using raster::fillIn;
using raster::translate;

void FileTargets::tellFileAlreadyOpen(const std::string& fileName) {
    ui_.message(MessageKind::Error,
                fillIn(translate("FileTargets", "%1\r\nFile already open."), {fileName}),
                unsigned(Button::Ok));
}

bool FileTargets::mayOpen(const std::string& fileName) {
    if (!open_.isFileOpen(fileName))
        return true;
    tellFileAlreadyOpen(fileName);
    return false;
}

bool FileTargets::mayWriteTo(const std::string& fileName) {
    if (files_.fileExists(fileName) &&
        ui_.message(
            MessageKind::Warning,
            fillIn(translate("FileTargets",
                             "%1\r\nThis file already exists.\r\n\r\nReplace existing file?"),
                   {fileName}),
            Button::Yes | Button::No) == Button::No)
        return false;
    // Consent to replace does not lift the rule on open files, so this check follows for an
    // existing file and a new one alike.
    return mayOpen(fileName);
}

std::optional<std::string> FileTargets::askSaveName(const std::string& title,
                                                    const std::string& filter) {
    auto name = ui_.saveFileName({title, filter, lastSaveName_});
    // Remembered as chosen, before an extension is added and even if the file is then refused, so
    // the next dialog offers it again.
    if (name)
        lastSaveName_ = *name;
    return name;
}

std::optional<std::string> FileTargets::askFileToWrite(Kind kind, WriteFor purpose) {
    const bool cursor = kind == Kind::Cursor;
    const std::string title = purpose == WriteFor::NewDocument
                                  ? (cursor ? translate("FileTargets", "Enter new CURSOR name")
                                            : translate("FileTargets", "Enter new ICON name"))
                                  : (cursor ? translate("FileTargets", "Save this CURSOR as")
                                            : translate("FileTargets", "Save this ICON as"));
    const auto chosen = askSaveName(title, cursor ? translate("FileTargets", "Cursors (cur)|*.cur")
                                                  : translate("FileTargets", "Icons (ico)|*.ico"));
    if (!chosen)
        return std::nullopt;
    // The extension comes before the checks so that they look at the name handed back: "logo" is
    // checked as "logo.ico".
    std::string name = forceExtension(*chosen, kind);
    if (!mayWriteTo(name))
        return std::nullopt;
    return name;
}

}  // namespace kelvo::document
