#include "app/document_opener.h"

#include <QCoreApplication>
#include <QDialog>

#include "app/document_windows.h"
#include "document/file_names.h"
#include "document/ui/child_form.h"
#include "document/ui/new_form.h"
#include "raster/translation.h"

namespace kelvo::ui {

using platform::Button;
using platform::MessageKind;

DocumentOpener::DocumentOpener(DocumentWindows& windows, platform::UserInterface& ui,
                               platform::FileSystem& files, platform::FormRunner& forms,
                               TNewForm& newForm, platform::SettingsStore& settings,
                               document::TempNamePool& temps)
    : windows_(windows),
      ui_(ui),
      files_(files),
      forms_(forms),
      newForm_(newForm),
      targets_(ui, files, windows),
      recent_(settings),
      services_{ui, files, temps, targets_, recent_} {}

void DocumentOpener::newDocument() {
    if (forms_.exec(newForm_) != QDialog::Accepted)
        return;
    const auto kind = document::Kind(newForm_.kind());
    const auto name = targets_.askFileToWrite(kind, document::WriteFor::NewDocument);
    if (name)
        windows_.create()->CreateNew(kind, newForm_.detail(), *name);
}

void DocumentOpener::openDocument() {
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
    const DocumentWindows::Batch batch(windows_);
    for (const std::string& typed : parameters) {
        if (!files_.fileExists(typed))
            continue;
        const std::string name = document::directoryPart(typed).empty()
                                     ? files_.currentDirectory() + "/" + typed
                                     : typed;
        if (targets_.mayOpen(name))
            windows_.create()->OpenFile(name);
    }
}

}  // namespace kelvo::ui
