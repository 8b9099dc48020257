/*
 * Decides whether a document may be opened from or written to a given file, asking or telling the
 * user on the way. A save runs from the dialog through the forced extension to the replace
 * question and then the open-file test, and a refusal at any step gives no name. The last chosen
 * name is the one state kept between calls.
 */
#include "document/file_targets.h"

#include "document/file_names.h"

namespace kelvo::document {

using platform::Button;
using platform::MessageKind;

void FileTargets::tellFileAlreadyOpen(const std::string& fileName) {
    ui_.message(MessageKind::Error, fileName + "\r\nFile already open.", unsigned(Button::Ok));
}

bool FileTargets::mayOpen(const std::string& fileName) {
    if (!open_.isFileOpen(fileName))
        return true;
    tellFileAlreadyOpen(fileName);
    return false;
}

bool FileTargets::mayWriteTo(const std::string& fileName) {
    // The question comes up only for an existing file, and agreeing to replace it does not
    // override the open-file test below.
    if (files_.fileExists(fileName) &&
        ui_.message(MessageKind::Warning,
                    fileName + "\r\nThis file already exists.\r\n\r\nReplace existing file?",
                    Button::Yes | Button::No) == Button::No)
        return false;
    return mayOpen(fileName);
}

std::optional<std::string> FileTargets::askSaveName(const std::string& title,
                                                    const std::string& filter) {
    auto name = ui_.saveFileName({title, filter, lastSaveName_});
    // Giving up leaves the earlier suggestion in place; a chosen name is remembered even if it is
    // refused afterwards.
    if (name)
        lastSaveName_ = *name;
    return name;
}

std::optional<std::string> FileTargets::askFileToWrite(Kind kind, WriteFor purpose) {
    const bool cursor = kind == Kind::Cursor;
    const char* title = purpose == WriteFor::NewDocument
                            ? (cursor ? "Enter new CURSOR name" : "Enter new ICON name")
                            : (cursor ? "Save this CURSOR as" : "Save this ICON as");
    const auto chosen = askSaveName(title, cursor ? "Cursors (cur)|*.cur" : "Icons (ico)|*.ico");
    if (!chosen)
        return std::nullopt;
    // The extension comes first so that the tests see the name that will be written: "a" is
    // checked as "a.ico".
    std::string name = forceExtension(*chosen, kind);
    if (!mayWriteTo(name))
        return std::nullopt;
    return name;
}

}  // namespace kelvo::document
