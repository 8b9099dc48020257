#pragma once

#include <functional>
#include <string>
#include <utility>

#include "canvas/redraw.h"
#include "document/document.h"
#include "document/document_session.h"
#include "document/edit_steps.h"

namespace kelvo::ui {

class SelectionController;

// What the file commands ask of the document window they serve.
class FileCommandsHost {
  public:
    virtual ~FileCommandsHost() = default;
    virtual void showCaption(const std::string& caption) = 0;
    // The document is built: the window sizes its view, leaves loading and shows it all.
    virtual void showLoaded() = 0;
    // The document took another format: the view is sized again.
    virtual void sizeView() = 0;
    virtual void RedrawView(canvas::Redraw how) = 0;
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
    WindowFileCommands(document::DocumentSession& session, document::EditSteps& steps,
                       SelectionController& selection, std::function<void()> refreshCommands,
                       FileCommandsHost& host)
        : session_(session),
          steps_(steps),
          selection_(selection),
          refreshCommands_(std::move(refreshCommands)),
          host_(host) {}

    // A window without its document serves nothing: it closes.
    void createNew(document::Kind kind, int detail, const std::string& fileName);
    // A file that cannot be opened, or an animated cursor, is refused and the window closes
    // itself after the box.
    void open(const std::string& fileName);
    void save();
    void saveAs();
    // File > Import > BMP; File > Export > BMP is the session's alone.
    void importBitmap();
    // The close question; true if the window may close.
    bool mayClose();

  private:
    void refuseAnimatedCursor();
    // Writes the document as `newName`, which becomes its name; false when it was not saved.
    bool saveFile(const std::string& newName);

    document::DocumentSession& session_;
    document::EditSteps& steps_;
    SelectionController& selection_;
    std::function<void()> refreshCommands_;
    FileCommandsHost& host_;
};

}  // namespace kelvo::ui
