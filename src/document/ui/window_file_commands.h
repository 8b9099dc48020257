#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "document/document.h"
#include "document/document_session.h"

namespace kelvo::ui {

class SelectionController;

// What the file commands ask of the document window they serve; what the documents' changes
// show, the window takes from their report.
class FileCommandsHost {
  public:
    virtual ~FileCommandsHost() = default;
    // The caption of a window whose document is still being made.
    virtual void showCaption(const std::string& caption) = 0;
    // The window makes room for the box refusing an animated cursor.
    virtual void makeRoomForRefusal() = 0;
    // Closes the window, asking first about unsaved changes.
    virtual void closeWindow() = 0;
};

// The document window's file commands: new, open, save, Save As, import and the close
// question, each around the session that does the file work. What the user sees is what
// is saved: a floating selection goes into the image first.
class WindowFileCommands {
  public:
    WindowFileCommands(document::DocumentSession& session, SelectionController& selection,
                       FileCommandsHost& host)
        : session_(session), selection_(selection), host_(host) {}

    // A window without its document serves nothing: it closes.
    void createNew(document::Kind kind, int detail, const std::string& fileName);
    // The images of a file made in memory, as a new document named `fileName`.
    void createMade(std::span<const std::uint8_t> bytes, const std::string& fileName);
    // A file that cannot be opened, or an animated cursor, is refused and the window closes
    // itself after the box.
    void open(const std::string& fileName);
    void save();
    void saveAs();
    // File > Import > BMP and Picture..., one undo step each; the exports are the session's
    // alone.
    void importBitmap();
    void importPicture(platform::PictureDecoder& decoder);
    // File > Export > X cursor...
    void exportXcursor();
    // The close question; true if the window may close.
    bool mayClose();

  private:
    void refuseAnimatedCursor();
    // Writes the document as `newName`, which becomes its name; false when it was not saved.
    bool saveFile(const std::string& newName);

    document::DocumentSession& session_;
    SelectionController& selection_;
    FileCommandsHost& host_;
};

}  // namespace kelvo::ui
