#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "document/added_image.h"
#include "document/change_report.h"
#include "document/document.h"
#include "document/document_io.h"
#include "document/edit_history.h"
#include "document/edit_steps.h"
#include "document/file_targets.h"
#include "document/icon_check.h"
#include "document/recent_files.h"
#include "document/same_file.h"
#include "document/temp_names.h"
#include "platform/file_system.h"
#include "platform/picture.h"
#include "platform/user_interface.h"

namespace kelvo::document {

// What every open document shares: whom it asks, the disk, the temporary names, the rule
// for the files documents go to, and the recent files.
struct DocumentServices {
    platform::UserInterface& ui;
    platform::FileSystem& files;
    TempNamePool& temps;
    FileTargets& targets;
    RecentFiles& recent;
};

// The answer to the close question.
enum class CloseChoice {
    Close,      // nothing to keep, or the user lets the changes go
    SaveFirst,  // the window closes once the document is saved
    Stay,
};

// One open document and its files: the temporary bitmaps beside it, its file on disk and the
// rules for creating, opening, saving and closing it. Failures are shown to the user through
// the user interface; the document is left as it was.
class DocumentSession {
  public:
    explicit DocumentSession(DocumentServices services) : services_(services) {}

    Document& document() { return doc_; }
    const Document& document() const { return doc_; }
    const EditHistory& history() const { return history_; }
    // The one owner of the undo steps.
    EditSteps& steps() { return steps_; }
    const EditSteps& steps() const { return steps_; }
    // Every change of the document, and of what shows it, is reported here once.
    ChangeReport& changes() { return changes_; }
    // The document has changes the file does not have.
    bool modified() const { return steps_.modified(); }

    // False when no document could be built.
    bool createNew(Kind kind, int detail, const std::string& fileName);
    // A new document of the images of a file's `bytes` not written yet, named `fileName`:
    // modified, as nothing of it is saved. False when none could be built.
    bool createMade(std::span<const std::uint8_t> bytes, const std::string& fileName);
    // Empty when the file could not be opened; it goes first in the recent files.
    std::optional<OpenOutcome> open(const std::string& fileName);
    // Animated cursors are refused with a message.
    void tellAnimatedCursorRefused();

    // Writes the document to `fileName`; false when it was not saved. Before writing over its
    // own file where another program changed that file since the document was made, opened
    // or saved, asks; No saves nothing.
    bool save(const std::string& fileName);
    // Save As: the name the document is to be saved under, by the rule of the files.
    std::optional<std::string> askSaveAsName();

    // File > Import > BMP: true when the image was replaced, also in part, so that the
    // window must follow its new format.
    bool importBitmap();
    // File > Export > BMP.
    void exportBitmap();
    // File > Export > X cursor...: every image with its hot spot; an icon is refused.
    void exportXcursor();
    // Import > Picture...: true when the image was changed.
    bool importPicture(platform::PictureDecoder& decoder);
    // Export > Picture... and All images...: PNG pictures with alpha.
    void exportPicture();
    void exportAllImages();

    // Makes an editable image current (a click in the image strip, Next and Previous image)
    // and writes its temporary bitmaps; false when no other image became current, as while a
    // step is being made.
    bool showImage(std::size_t index);
    // Image > Add image...: an image in `detail` after the current one, made current, as one
    // undo step; a size and depth the document has already is refused with a message.
    bool addImage(int detail, AddedPicture from);
    // Image > Remove image: after a question, as one undo step; refused with a message where
    // no other image could become current.
    bool removeImage();

    // File > Check: the image as it is now, and its file as last saved.
    CheckReport check() const { return checkDocument(doc_, services_.files); }
    // Asks about unsaved changes.
    CloseChoice askToClose();
    // The close rule: true when the document may close, after `saveFirst` when the user
    // chose to save; a save that fails keeps the document open.
    bool mayClose(const std::function<bool()>& saveFirst);
    // Deletes the temporary bitmaps; false if one could not be deleted.
    bool removeFiles();

    // The window's caption: the kind, the file name and a mark while modified.
    std::string caption() const;
    // The document's file as it was when last made, opened or saved.
    const FileIdentity& fileOnDisk() const { return onDisk_; }

  private:
    // Whether the user lets a save over the document's own file go on after another program
    // changed it.
    bool maySaveOver(const std::string& fileName);

    // After undo or redo took `step`: a step that brought back another format, colour table or
    // image writes the temporary bitmaps again, as the edit that made it did.
    void followStep(const EditStep& step);
    // The temporary bitmaps become the current image's.
    void writeCurrentImage();

    DocumentServices services_;
    Document doc_;
    EditHistory history_;
    FileIdentity onDisk_;
    // The image the temporary bitmaps were written for.
    std::size_t tempsImage_ = 0;
    ChangeReport changes_{doc_, steps_};
    EditSteps steps_{doc_, history_, changes_, [this](const EditStep& s) { followStep(s); }};
};

}  // namespace kelvo::document
