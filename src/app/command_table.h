#pragma once

#include <span>

namespace kelvo::ui {

class TMainForm;

enum class CommandId {
    New,
    Open,
    Close,
    Save,
    SaveAs,
    Import,
    Export,
    Check,
    Exit,
    Undo,
    Redo,
    Delete,
    Cut,
    Copy,
    Paste,
    TryCursor,
    SelectAll
};

// What the commands' enabled states are computed from, gathered from the active document.
struct CommandState {
    bool window = false;    // a document window is active
    bool document = false;  // and holds its document (it is not loading, or failing to)
    bool modified = false;
    bool selection = false;
    bool clipboardPicture = false;
    bool cursor = false;  // the document is a cursor
    bool canUndo = false;
    bool canRedo = false;
};

enum class CommandMenu { File, Edit };

// One command: where it shows, when it is enabled and what it does. Menus list the commands
// in the table's order.
struct CommandRow {
    CommandId id;
    CommandMenu menu;
    const char* submenu;  // the submenu of `menu` holding the item, or null
    const char* caption;
    const char* hint;      // the status-bar text, empty for none
    bool separatorBefore;  // a separator goes before it (before its submenu, if it has one)
    bool withoutDocument;  // it is also offered while no document is open
    bool (*enabled)(const CommandState& state);
    void (*run)(TMainForm& frame);
};

std::span<const CommandRow> commandTable();

}  // namespace kelvo::ui
