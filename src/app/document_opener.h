#pragma once

#include <string>
#include <vector>

#include "document/document_session.h"
#include "document/file_targets.h"
#include "document/picture_choices.h"
#include "document/recent_files.h"
#include "platform/file_system.h"
#include "platform/picture.h"
#include "platform/qt/form_runner.h"
#include "platform/settings_store.h"
#include "platform/user_interface.h"

class QWidget;

namespace kelvo::ui {

class DocumentWindows;
class TNewForm;

// Opens document windows: File New, File Open, Open Recent and the files named on the
// command line. It keeps what every open document shares: the rule for the files documents
// go to and the recent files.
class DocumentOpener {
  public:
    DocumentOpener(DocumentWindows& windows, platform::UserInterface& ui,
                   platform::FileSystem& files, platform::FormRunner& forms, TNewForm& newForm,
                   platform::SettingsStore& settings, document::TempNamePool& temps,
                   platform::PictureDecoder& pictures);

    void newDocument();
    // File > New from picture...: the form (modal to `parent`) shows the images over
    // `background`; they become a new document named by the File New question, or where
    // none of them is one the editor edits, are written to that file if the user agrees.
    void newFromPicture(QWidget& parent, raster::Colour background);
    void openDocument();
    // Opens every existing file in order; bare names are taken from the current directory.
    void openCommandLine(const std::vector<std::string>& parameters);
    // File > Open Recent: a file gone since is taken off the list, with a message.
    void openRecent(const std::string& name);
    document::RecentFiles& recent() { return recent_; }
    const document::DocumentServices& services() const { return services_; }

  private:
    DocumentWindows& windows_;
    platform::UserInterface& ui_;
    platform::FileSystem& files_;
    platform::FormRunner& forms_;
    TNewForm& newForm_;
    document::TempNamePool& temps_;
    platform::PictureDecoder& pictures_;
    // What New from picture made the last time, which it starts from the next time.
    document::PictureOrder lastPictureOrder_;
    document::FileTargets targets_;
    document::RecentFiles recent_;
    document::DocumentServices services_;
};

}  // namespace kelvo::ui
