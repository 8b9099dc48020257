#include "app/command_table.h"

#include "app/document_windows.h"
#include "app/file_commands.h"
#include "app/main_form.h"
#include "document/ui/child_form.h"
#include "document/ui/clipboard_commands.h"

namespace kelvo::ui {

namespace {

using enum CommandId;
using enum CommandMenu;

bool always(const CommandState&) {
    return true;
}
bool withWindow(const CommandState& s) {
    return s.window;
}
bool withDocument(const CommandState& s) {
    return s.document;
}
bool whenModified(const CommandState& s) {
    return s.document && s.modified;
}
bool withSelection(const CommandState& s) {
    return s.window && s.selection;
}
bool withCursor(const CommandState& s) {
    return s.document && s.cursor;
}
bool withClipboardPicture(const CommandState& s) {
    return s.document && s.clipboardPicture;
}

// Runs `command` on the active document window, if there is one.
template <typename Command>
void onActive(TMainForm& frame, Command command) {
    if (TChildForm* active = frame.documents().active())
        command(*active);
}

constexpr CommandRow kCommands[] = {
    {New, File, nullptr, "&New", "New icon or cursor", false, true, always,
     [](TMainForm& f) { f.fileCommands().newDocument(); }},
    {Open, File, nullptr, "&Open", "Open an existing file", false, true, always,
     [](TMainForm& f) { f.fileCommands().openDocument(); }},
    {Close, File, nullptr, "&Close", "Close current window", false, false, withWindow,
     [](TMainForm& f) { onActive(f, [](TChildForm& w) { w.closeWindow(); }); }},
    {Save, File, nullptr, "&Save", "Save current window", false, false, whenModified,
     [](TMainForm& f) { onActive(f, [](TChildForm& w) { w.fileCommands().save(); }); }},
    {SaveAs, File, nullptr, "Save &As...", "Save current windows as...", false, false, withDocument,
     [](TMainForm& f) { onActive(f, [](TChildForm& w) { w.fileCommands().saveAs(); }); }},
    {Import, File, "&Import", "BMP", "", true, false, withDocument,
     [](TMainForm& f) { onActive(f, [](TChildForm& w) { w.fileCommands().importBitmap(); }); }},
    {Export, File, "&Export", "BMP", "", false, false, withDocument,
     [](TMainForm& f) { onActive(f, [](TChildForm& w) { w.session().exportBitmap(); }); }},
    {Check, File, nullptr, "Chec&k", "Check the file for faults other programs trip over", false,
     false, withDocument,
     [](TMainForm& f) { onActive(f, [](TChildForm& w) { w.sideWindows().showCheckReport(); }); }},
    {Exit, File, nullptr, "E&xit", "Exit the application", true, true, always,
     [](TMainForm& f) { f.close(); }},
    {Undo, Edit, nullptr, "&Undo", "Undo the last change", false, false,
     [](const CommandState& s) { return s.document && s.canUndo; },
     [](TMainForm& f) { onActive(f, [](TChildForm& w) { w.session().steps().undo(); }); }},
    {Redo, Edit, nullptr, "&Redo", "Redo the change last undone", false, false,
     [](const CommandState& s) { return s.document && s.canRedo; },
     [](TMainForm& f) { onActive(f, [](TChildForm& w) { w.session().steps().redo(); }); }},
    {Delete, Edit, nullptr, "&Delete", "", true, false, withSelection,
     [](TMainForm& f) {
         onActive(f, [](TChildForm& w) { w.selectionController().remove("delete"); });
     }},
    {Cut, Edit, nullptr, "Cu&t", "", false, false, withSelection,
     [](TMainForm& f) { onActive(f, [](TChildForm& w) { cutSelection(w); }); }},
    {Copy, Edit, nullptr, "&Copy", "Copy to clipboard", false, false, withSelection,
     [](TMainForm& f) { onActive(f, [](TChildForm& w) { copySelection(w); }); }},
    {Paste, Edit, nullptr, "&Paste", "Paste from clipboard", false, false, withClipboardPicture,
     [](TMainForm& f) { onActive(f, [](TChildForm& w) { pasteClipboard(w); }); }},
    {TryCursor, Edit, nullptr, "T&ry cursor", "Try the cursor as the real pointer", true, false,
     withCursor,
     [](TMainForm& f) { onActive(f, [](TChildForm& w) { w.sideWindows().showTryCursor(); }); }},
    {SelectAll, Edit, nullptr, "Select &All", "Select the whole image", true, false, withDocument,
     [](TMainForm& f) { onActive(f, [](TChildForm& w) { w.selectionController().selectAll(); }); }},
};

}  // namespace

std::span<const CommandRow> commandTable() {
    return kCommands;
}

}  // namespace kelvo::ui
