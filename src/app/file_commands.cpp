/*
 * Turns a request for a document, whether new, picked in a dialog, recent or named at start, into
 * a window made by DocumentWindows::create and then filled by CreateNew or OpenFile. Each path
 * settles its cancelled dialogs and refusals before create() runs, so none of them leaves an empty
 * window behind. The paths that open a file ask refuseIfOpen first; the one for a new document
 * passes the same is-open answer to mayWriteTo instead.
 */
#include "app/file_commands.h"

#include <QDialog>

#include "app/document_windows.h"
#include "document/document_files.h"
#include "document/file_names.h"
#include "document/ui/child_form.h"
#include "document/ui/new_form.h"

namespace kelvo::ui {

using platform::Button;
using platform::MessageKind;

namespace {
constexpr const char* kOpenFilter =
    "Icon or Cursor files (ico, cur, ani)|*.ico;*.cur;*.ani|Icons (ico)|*.ico|Cursors "
    "(cur)|*.cur|Animated cursors (ani)|*.ani";
}  // namespace

bool FileCommands::refuseIfOpen(const std::string& name) {
    if (!windows_.isFileOpen(name))
        return false;
    document::tellFileAlreadyOpen(ui_, name);
    return true;
}

// The name is remembered only when one was chosen, so a cancelled dialog keeps the earlier offer.
std::optional<std::string> FileCommands::askSaveName(const std::string& title,
                                                     const std::string& filter) {
    auto name = ui_.saveFileName({title, filter, lastSaveName_});
    if (name)
        lastSaveName_ = *name;
    return name;
}

void FileCommands::newDocument() {
    if (forms_.exec(newForm_) != QDialog::Accepted)
        return;
    const auto kind = document::Kind(newForm_.kind());
    const bool cursor = kind == document::Kind::Cursor;
    const auto chosen = askSaveName(cursor ? "Enter new CURSOR name" : "Enter new ICON name",
                                    cursor ? "Cursors (cur)|*.cur" : "Icons (ico)|*.ico");
    if (!chosen)
        return;
    // The extension is forced before the checks, so that they judge the name the document will
    // really get.
    const std::string name = document::forceExtension(*chosen, kind);
    if (!document::mayWriteTo(ui_, files_, name, windows_.isFileOpen(name)))
        return;
    windows_.create()->CreateNew(kind, newForm_.detail(), name);
}

void FileCommands::openDocument() {
    const auto chosen = ui_.openFileName({"", kOpenFilter, ""});
    if (!chosen || refuseIfOpen(*chosen))
        return;
    windows_.create()->OpenFile(*chosen);
}

void FileCommands::openRecent(const std::string& name) {
    if (!files_.fileExists(name)) {
        recent_.remove(name);
        ui_.message(MessageKind::Warning,
                    name + "\r\nThis file no longer exists. It is taken off the recent files.",
                    unsigned(Button::Ok));
        return;
    }
    if (!refuseIfOpen(name))
        windows_.create()->OpenFile(name);
}

void FileCommands::openCommandLine(const QStringList& parameters) {
    for (const QString& parameter : parameters) {
        const std::string typed = parameter.toStdString();
        if (!files_.fileExists(typed))
            continue;
        // With the current directory /home/u, "a.ico" becomes "/home/u/a.ico"; a name with a
        // directory part, even a relative one, stays as typed.
        const std::string name = document::directoryPart(typed).empty()
                                     ? files_.currentDirectory() + "/" + typed
                                     : typed;
        if (refuseIfOpen(name))
            continue;
        windows_.create()->OpenFile(name);
    }
}

}  // namespace kelvo::ui
