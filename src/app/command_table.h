#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <array>
#include <span>
#include <string>

#include "platform/picture.h"
#include "raster/colour.h"

class QWidget;

namespace kelvo::platform {
class FormRunner;
}

namespace kelvo::ui {

class DocumentOpener;
class TChildForm;
class ThemeCommands;

enum class CommandId {
    New,
    NewFromPicture,
    Open,
    Close,
    Save,
    SaveAs,
    Import,
    ImportPicture,
    Export,
    ExportXcursor,
    ExportPicture,
    ExportAllImages,
    Check,
    ExportTheme,
    ImportScheme,
    Exit,
    Undo,
    Redo,
    Delete,
    Cut,
    Copy,
    Paste,
    TryCursor,
    SelectAll,
    AddImage,
    RemoveImage,
    NextImage,
    PreviousImage,
    ZoomIn,
    ZoomOut
};

// What the commands' enabled states and texts are computed from, gathered from the active
// document.
struct CommandState {
    bool window = false;    // a document window is active
    bool document = false;  // and holds its document (it is not loading, or failing to)
    bool modified = false;
    bool selection = false;
    bool clipboardPicture = false;
    bool cursor = false;  // the document is a cursor
    bool canUndo = false;
    bool canRedo = false;
    std::string undoName;  // the steps Undo and Redo would take, empty for none
    std::string redoName;
    std::size_t images = 0;          // the images of the document
    std::size_t editableImages = 0;  // those the editor edits, which can become current
    int zoom = 0;                    // the view's pixels per image pixel
};

// What a command runs on: the frame's services and the active document window, with its
// session and parts. A command not offered without a document runs only with one.
struct CommandContext {
    DocumentOpener& opener;  // New and Open
    ThemeCommands& themes;   // cursor themes and Windows schemes
    QWidget& frame;          // closed by Exit, and the parent of its forms
    platform::FormRunner& forms;
    raster::Colour background;  // the background colour images are shown over
    platform::PictureDecoder& pictures;
    TChildForm* active;
};

enum class CommandMenu { File, Edit, View, Image };

// A command's keys: the desktop's standard ones, and the usual others beside them so that
// every desktop offers them (Ctrl+W, Ctrl+Q, Ctrl+Y, Ctrl+Shift+Z). The menus show the first.
struct CommandKeys {
    QKeySequence::StandardKey standard = QKeySequence::UnknownKey;
    std::array<QKeyCombination, 2> others{};
};

// One command, all in one place: where it shows, its caption, hint and keys, when it is
// enabled and what it does. Menus list the commands in the table's order.
struct CommandRow {
    CommandId id;
    CommandMenu menu;
    const char* submenu = nullptr;  // the submenu of `menu` holding the item, or null
    const char* caption;
    const char* hint = "";  // the status-bar text, empty for none
    CommandKeys keys = {};
    bool separatorBefore = false;  // a separator goes before it (or before its submenu)
    bool withoutDocument = false;  // it is also offered while no document is open
    bool (*enabled)(const CommandState& state);
    void (*run)(const CommandContext& context);
    // The step the command would take, which its caption and hint then name ("Undo
    // pencil stroke"); empty, or no function, for the caption and hint as they are.
    std::string (*step)(const CommandState& state) = nullptr;
};

std::span<const CommandRow> commandTable();

}  // namespace kelvo::ui
