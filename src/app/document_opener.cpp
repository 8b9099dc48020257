/*
 * Turns a request for a new, chosen, recent or typed file into a document window. A file name is
 * settled first, by a question or by targets_.mayOpen(), and windows_.create() is called after
 * that, so a cancelled question leaves no empty window behind. The new window is then told to make
 * or load its document. Pictures that give no editable image take another way out and are written
 * straight to disk.
 */
#include "app/document_opener.h"

#include <QCoreApplication>
#include <QDialog>
#include <algorithm>

#include "app/document_windows.h"
#include "document/error_report.h"
#include "document/file_names.h"
#include "document/ui/child_form.h"
#include "document/ui/new_form.h"
#include "document/ui/picture_commands.h"
#include "document/whole_file_save.h"
#include "raster/translation.h"

namespace kelvo::ui {

using platform::Button;
using platform::MessageKind;

namespace {

// The editable sizes and depths are decided in detailFor(); the message in newFromPicture() lists
// them in words and has to be kept in step with it.
bool editedByTheEditor(const document::MadeImage& image) {
    return document::detailFor(image.request.size, image.request.bitCount).has_value();
}

}  // namespace

// services_ is built from targets_ and recent_, so the class has to declare it after them: members
// are initialised in the order of declaration, not of this list.
DocumentOpener::DocumentOpener(DocumentWindows& windows, platform::UserInterface& ui,
                               platform::FileSystem& files, platform::FormRunner& forms,
                               TNewForm& newForm, platform::SettingsStore& settings,
                               document::TempNamePool& temps, platform::PictureDecoder& pictures)
    : windows_(windows),
      ui_(ui),
      files_(files),
      forms_(forms),
      newForm_(newForm),
      temps_(temps),
      pictures_(pictures),
      targets_(ui, files, windows),
      recent_(settings),
      services_{ui, files, temps, targets_, recent_} {}

void DocumentOpener::newDocument() {
    if (forms_.exec(newForm_) != QDialog::Accepted)
        return;
    // The form's kind numbers have to match the values of document::Kind, as the cast does not
    // check them.
    const auto kind = document::Kind(newForm_.kind());
    const auto name = targets_.askFileToWrite(kind, document::WriteFor::NewDocument);
    if (name)
        windows_.create()->CreateNew(kind, newForm_.detail(), *name);
}

void DocumentOpener::newFromPicture(QWidget& parent, raster::Colour background) {
    const auto made = askMadeFromPicture(ui_, files_, forms_, pictures_, temps_.homeDir(),
                                         background, lastPictureOrder_, &parent);
    if (!made)
        return;
    const auto name = targets_.askFileToWrite(made->kind, document::WriteFor::NewDocument);
    if (!name)
        return;
    // One editable image is enough: a 32x32 image at 16 colours beside one of an unlisted size
    // still opens as a document. An empty list counts as having none and leads to the question
    // below.
    if (std::any_of(made->images.begin(), made->images.end(), editedByTheEditor)) {
        windows_.create()->fileCommands().createMade(made->bytes, *name);
        return;
    }
    // A document holds an image the editor edits; this file can only be written.
    if (ui_.message(MessageKind::Confirm,
                    raster::fillIn(QCoreApplication::translate(
                                       "DocumentOpener",
                                       "%1 holds no image of a size and depth the editor edits "
                                       "(32x32 at 16 or 256 colours, 48x48 at 256 colours), so "
                                       "it cannot be opened as a document.\r\nSave it to %2 "
                                       "now?")
                                       .toStdString(),
                                   {document::fileNamePart(*name), *name}),
                    Button::Yes | Button::No) != Button::Yes)
        return;
    // No window is created on this path and recent_ is not touched.
    document::reportingErrors(
        ui_, [&] { document::saveWholeFile(files_, *name, made->bytes, temps_.backupFolder()); });
}

void DocumentOpener::openDocument() {
    // The filter alternates captions and patterns between bars, with semicolons between the
    // patterns of one entry. A translation has to keep the bars and the patterns.
    const auto chosen = ui_.openFileName(
        {"",
         QCoreApplication::translate(
             "DocumentOpener",
             "Icon or Cursor files (ico, cur, ani)|*.ico;*.cur;*.ani|Icons (ico)|*.ico|Cursors "
             "(cur)|*.cur|Animated cursors (ani)|*.ani")
             .toStdString(),
         ""});
    if (!chosen || !targets_.mayOpen(*chosen))
        return;
    windows_.create()->OpenFile(*chosen);
}

void DocumentOpener::openRecent(const std::string& name) {
    if (!files_.fileExists(name)) {
        // The message below still reads name after this call, so a caller must not pass a
        // reference to the list's own entry.
        recent_.remove(name);
        ui_.message(MessageKind::Warning,
                    raster::fillIn(QCoreApplication::translate(
                                       "DocumentOpener",
                                       "%1\r\nThis file no longer exists. It is taken off the "
                                       "recent files.")
                                       .toStdString(),
                                   {name}),
                    unsigned(Button::Ok));
        return;
    }
    if (targets_.mayOpen(name))
        windows_.create()->OpenFile(name);
}

void DocumentOpener::openCommandLine(const std::vector<std::string>& parameters) {
    // Held for the whole loop, so that the area does not activate the windows one by one as they
    // are shown; the last one shown is activated when the batch ends.
    const DocumentWindows::Batch batch(windows_);
    for (const std::string& typed : parameters) {
        if (!files_.fileExists(typed))
            continue;
        // With /home/me as the current directory, "a.ico" becomes "/home/me/a.ico", while
        // "art/a.ico" has a directory part and stays as typed.
        const std::string name = document::directoryPart(typed).empty()
                                     ? files_.currentDirectory() + "/" + typed
                                     : typed;
        if (targets_.mayOpen(name))
            windows_.create()->OpenFile(name);
    }
}

}  // namespace kelvo::ui
