/*
 * Holds the editor's menu commands as one constant table, which other code reads through a span. A
 * row joins what a menu shows with two functions: enabled judges a CommandState, a set of plain
 * facts about the window and its document, and run acts on a CommandContext, which leads to the
 * opener, the theme commands, the frame or the active window. The small predicates above the table
 * are shared by its rows. Nothing here keeps state, so a command's availability depends only on
 * the CommandState passed in, and that has to be current when it is asked.
 */
#include "app/command_table.h"

#include <QWidget>

#include "app/document_opener.h"
#include "document/detail.h"
#include "document/ui/child_form.h"
#include "document/ui/clipboard_commands.h"
#include "document/ui/image_commands.h"
#include "document/ui/theme_commands.h"

namespace kelvo::ui {

namespace {

using enum CommandId;
using enum CommandMenu;

// For commands that need no open window. The parameter goes unused but must be there, since the
// rows hold these functions in the same field as the ones that read the state.
bool always(const CommandState&) {
    return true;
}
// Weaker than withDocument: Close uses it, so a window can still be closed when the state reports
// no document in it.
bool withWindow(const CommandState& s) {
    return s.window;
}
// The usual condition for commands that read or change the file as a whole, such as Save As, the
// exports and Add image.
bool withDocument(const CommandState& s) {
    return s.document;
}
// Used by Save alone. Save As asks only for a document, so an unchanged file can still be written
// under another name.
bool whenModified(const CommandState& s) {
    return s.document && s.modified;
}
// Shared by Delete, Cut and Copy. It asks for the window and not the document, and the window test
// must stay because those commands use c.active without testing it.
bool withSelection(const CommandState& s) {
    return s.window && s.selection;
}
// Only trying the cursor as the pointer depends on this. The X cursor export asks for a document
// alone, so it is offered for icons too.
bool withCursor(const CommandState& s) {
    return s.document && s.cursor;
}
// Paste needs both a target and a picture. The clipboard is not read here; the answer is as fresh
// as the state that was passed in.
bool withClipboardPicture(const CommandState& s) {
    return s.document && s.clipboardPicture;
}
// Keeps Remove image from taking the last one: with 1 image it is off, with 2 it is on.
bool withSeveralImages(const CommandState& s) {
    return s.document && s.images > 1;
}
// Counts the images that can be edited, not all of them. In a file of three images with only one
// editable, Next and Previous are off while Remove image is on, because there is nothing else to
// step to.
bool withOtherImageToEdit(const CommandState& s) {
    return s.document && s.editableImages > 1;
}
// The comparison is strict, so Zoom In goes off exactly at kLargestZoom, where a further step
// would have nowhere to go.
bool belowLargestZoom(const CommandState& s) {
    return s.document && s.zoom < document::kLargestZoom;
}
// The counterpart for Zoom Out, off at kSmallestZoom. Between the two limits both commands are on.
bool aboveSmallestZoom(const CommandState& s) {
    return s.document && s.zoom > document::kSmallestZoom;
}

// Fields left out of a row keep their defaults, and those given must follow the order in which
// CommandRow declares them. A run function uses c.active without a test, so such a row needs an
// enabled function that asks for a window or a document; the rows marked withoutDocument use only
// the other members. QT_TRANSLATE_NOOP merely marks a text, which still has to be looked up in the
// "Commands" context when shown. Keys are a standard key followed by fixed ones; UnknownKey stands
// where Qt has no standard key, as for Next image. Rows of one submenu repeat its text exactly, as
// both Export rows do.
constexpr CommandRow kCommands[] = {
    {.id = New,
     .menu = File,
     .caption = QT_TRANSLATE_NOOP("Commands", "&New"),
     .hint = QT_TRANSLATE_NOOP("Commands", "New icon or cursor"),
     .keys = {QKeySequence::New, {Qt::CTRL | Qt::Key_N}},
     .withoutDocument = true,
     .enabled = always,
     .run = [](const CommandContext& c) { c.opener.newDocument(); }},
    {.id = Open,
     .menu = File,
     .caption = QT_TRANSLATE_NOOP("Commands", "&Open"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Open an existing file"),
     .keys = {QKeySequence::Open, {Qt::CTRL | Qt::Key_O}},
     .withoutDocument = true,
     .enabled = always,
     .run = [](const CommandContext& c) { c.opener.openDocument(); }},
    {.id = Close,
     .menu = File,
     .caption = QT_TRANSLATE_NOOP("Commands", "&Close"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Close current window"),
     .keys = {QKeySequence::Close, {Qt::CTRL | Qt::Key_W}},
     .enabled = withWindow,
     .run = [](const CommandContext& c) { c.active->closeWindow(); }},
    {.id = Save,
     .menu = File,
     .caption = QT_TRANSLATE_NOOP("Commands", "&Save"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Save current window"),
     .keys = {QKeySequence::Save, {Qt::CTRL | Qt::Key_S}},
     .enabled = whenModified,
     .run = [](const CommandContext& c) { c.active->fileCommands().save(); }},
    {.id = SaveAs,
     .menu = File,
     .caption = QT_TRANSLATE_NOOP("Commands", "Save &As..."),
     .hint = QT_TRANSLATE_NOOP("Commands", "Save current windows as..."),
     .keys = {QKeySequence::SaveAs, {Qt::CTRL | Qt::SHIFT | Qt::Key_S}},
     .enabled = withDocument,
     .run = [](const CommandContext& c) { c.active->fileCommands().saveAs(); }},
    {.id = Import,
     .menu = File,
     .submenu = QT_TRANSLATE_NOOP("Commands", "&Import"),
     .caption = "BMP",
     .separatorBefore = true,
     .enabled = withDocument,
     .run = [](const CommandContext& c) { c.active->fileCommands().importBitmap(); }},
    {.id = Export,
     .menu = File,
     .submenu = QT_TRANSLATE_NOOP("Commands", "&Export"),
     .caption = "BMP",
     .enabled = withDocument,
     .run = [](const CommandContext& c) { c.active->session().exportBitmap(); }},
    {.id = ExportXcursor,
     .menu = File,
     .submenu = QT_TRANSLATE_NOOP("Commands", "&Export"),
     .caption = QT_TRANSLATE_NOOP("Commands", "&X cursor..."),
     .hint = QT_TRANSLATE_NOOP("Commands",
                               "Write the cursor's images as an X cursor file for Linux desktops"),
     .enabled = withDocument,
     .run = [](const CommandContext& c) { c.active->fileCommands().exportXcursor(); }},
    {.id = Check,
     .menu = File,
     .caption = QT_TRANSLATE_NOOP("Commands", "Chec&k"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Check the file for faults other programs trip over"),
     .enabled = withDocument,
     .run = [](const CommandContext& c) { c.active->sideWindows().showCheckReport(); }},
    {.id = NewFromPicture,
     .menu = File,
     .caption = QT_TRANSLATE_NOOP("Commands", "New from &picture..."),
     .hint = QT_TRANSLATE_NOOP(
         "Commands", "Make an icon or cursor of several sizes from a PNG, SVG or other picture"),
     .separatorBefore = true,
     .withoutDocument = true,
     .enabled = always,
     .run = [](const CommandContext& c) { c.opener.newFromPicture(c.frame, c.background); }},
    {.id = ExportTheme,
     .menu = File,
     .caption = QT_TRANSLATE_NOOP("Commands", "Export cursor &theme..."),
     .hint = QT_TRANSLATE_NOOP("Commands",
                               "Make an X cursor theme and a Windows scheme from cursor files"),
     .withoutDocument = true,
     .enabled = always,
     .run = [](const CommandContext& c) { c.themes.exportTheme(); }},
    {.id = ImportScheme,
     .menu = File,
     .caption = QT_TRANSLATE_NOOP("Commands", "Import &Windows scheme..."),
     .hint = QT_TRANSLATE_NOOP(
         "Commands", "Take a Windows cursor scheme's cursors and roles into a cursor theme"),
     .withoutDocument = true,
     .enabled = always,
     .run = [](const CommandContext& c) { c.themes.importScheme(); }},
    {.id = Exit,
     .menu = File,
     .caption = QT_TRANSLATE_NOOP("Commands", "E&xit"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Exit the application"),
     .keys = {QKeySequence::Quit, {Qt::CTRL | Qt::Key_Q}},
     .separatorBefore = true,
     .withoutDocument = true,
     .enabled = always,
     .run = [](const CommandContext& c) { c.frame.close(); }},
    {.id = Undo,
     .menu = Edit,
     .caption = QT_TRANSLATE_NOOP("Commands", "&Undo"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Undo the last change"),
     .keys = {QKeySequence::Undo, {Qt::CTRL | Qt::Key_Z}},
     .enabled = [](const CommandState& s) { return s.document && s.canUndo; },
     .run = [](const CommandContext& c) { c.active->session().steps().undo(); },
     .step = [](const CommandState& s) { return s.undoName; }},
    {.id = Redo,
     .menu = Edit,
     .caption = QT_TRANSLATE_NOOP("Commands", "&Redo"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Redo the change last undone"),
     .keys = {QKeySequence::Redo, {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}},
     .enabled = [](const CommandState& s) { return s.document && s.canRedo; },
     .run = [](const CommandContext& c) { c.active->session().steps().redo(); },
     .step = [](const CommandState& s) { return s.redoName; }},
    {.id = Delete,
     .menu = Edit,
     .caption = QT_TRANSLATE_NOOP("Commands", "&Delete"),
     .keys = {QKeySequence::Delete, {Qt::Key_Delete}},
     .separatorBefore = true,
     .enabled = withSelection,
     .run =
         [](const CommandContext& c) {
             // This names the step and is not a menu text, hence the separate "Steps" context. The
             // marker leaves it untranslated, so whoever shows it must look it up in that same
             // context.
             c.active->selectionController().remove(QT_TRANSLATE_NOOP("Steps", "delete"));
         }},
    {.id = Cut,
     .menu = Edit,
     .caption = QT_TRANSLATE_NOOP("Commands", "Cu&t"),
     .keys = {QKeySequence::Cut, {Qt::CTRL | Qt::Key_X}},
     .enabled = withSelection,
     .run = [](const CommandContext& c) { cutSelection(*c.active); }},
    {.id = Copy,
     .menu = Edit,
     .caption = QT_TRANSLATE_NOOP("Commands", "&Copy"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Copy to clipboard"),
     .keys = {QKeySequence::Copy, {Qt::CTRL | Qt::Key_C}},
     .enabled = withSelection,
     .run = [](const CommandContext& c) { copySelection(*c.active); }},
    {.id = Paste,
     .menu = Edit,
     .caption = QT_TRANSLATE_NOOP("Commands", "&Paste"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Paste from clipboard"),
     .keys = {QKeySequence::Paste, {Qt::CTRL | Qt::Key_V}},
     .enabled = withClipboardPicture,
     .run = [](const CommandContext& c) { pasteClipboard(*c.active); }},
    {.id = TryCursor,
     .menu = Edit,
     .caption = QT_TRANSLATE_NOOP("Commands", "Tr&y cursor"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Try the cursor as the real pointer"),
     .separatorBefore = true,
     .enabled = withCursor,
     .run = [](const CommandContext& c) { c.active->sideWindows().showTryCursor(); }},
    {.id = SelectAll,
     .menu = Edit,
     .caption = QT_TRANSLATE_NOOP("Commands", "Select &All"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Select the whole image"),
     .keys = {QKeySequence::SelectAll, {Qt::CTRL | Qt::Key_A}},
     .separatorBefore = true,
     .enabled = withDocument,
     .run = [](const CommandContext& c) { c.active->selectionController().selectAll(); }},
    {.id = AddImage,
     .menu = Image,
     .caption = QT_TRANSLATE_NOOP("Commands", "&Add image..."),
     .hint = QT_TRANSLATE_NOOP("Commands", "Add an image of another size or depth to the file"),
     .enabled = withDocument,
     .run = [](const CommandContext& c) { addImageByDialog(*c.active, c.forms); }},
    {.id = RemoveImage,
     .menu = Image,
     .caption = QT_TRANSLATE_NOOP("Commands", "&Remove image"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Remove the current image from the file"),
     .enabled = withSeveralImages,
     .run = [](const CommandContext& c) { c.active->removeImage(); }},
    {.id = NextImage,
     .menu = Image,
     .caption = QT_TRANSLATE_NOOP("Commands", "&Next image"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Edit the next image of the file"),
     .keys = {QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_PageDown}},
     .separatorBefore = true,
     .enabled = withOtherImageToEdit,
     .run = [](const CommandContext& c) { showNextImage(*c.active, 1); }},
    {.id = PreviousImage,
     .menu = Image,
     .caption = QT_TRANSLATE_NOOP("Commands", "&Previous image"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Edit the previous image of the file"),
     .keys = {QKeySequence::UnknownKey, {Qt::CTRL | Qt::Key_PageUp}},
     .enabled = withOtherImageToEdit,
     .run = [](const CommandContext& c) { showNextImage(*c.active, -1); }},
    {.id = ImportPicture,
     .menu = Image,
     .caption = QT_TRANSLATE_NOOP("Commands", "&Import picture..."),
     .hint = QT_TRANSLATE_NOOP("Commands",
                               "Put a PNG, SVG or other picture into the image, scaled to it"),
     .separatorBefore = true,
     .enabled = withDocument,
     .run = [](const CommandContext& c) { c.active->fileCommands().importPicture(c.pictures); }},
    {.id = ExportPicture,
     .menu = Image,
     .caption = QT_TRANSLATE_NOOP("Commands", "&Export picture..."),
     .hint =
         QT_TRANSLATE_NOOP("Commands", "Write the image as a PNG picture, transparent where it is"),
     .enabled = withDocument,
     .run = [](const CommandContext& c) { c.active->session().exportPicture(); }},
    {.id = ExportAllImages,
     .menu = Image,
     .caption = QT_TRANSLATE_NOOP("Commands", "Export a&ll images..."),
     .hint = QT_TRANSLATE_NOOP("Commands",
                               "Write every image of the file as a PNG picture into a folder"),
     .enabled = withDocument,
     .run = [](const CommandContext& c) { c.active->session().exportAllImages(); }},
    // Ctrl+= is Ctrl++ without Shift on keyboards that put + above =.
    {.id = ZoomIn,
     .menu = View,
     .caption = QT_TRANSLATE_NOOP("Commands", "Zoom &In"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Show the image larger, a step at a time"),
     .keys = {QKeySequence::ZoomIn, {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}},
     .enabled = belowLargestZoom,
     .run = [](const CommandContext& c) { c.active->zoomView(1); }},
    {.id = ZoomOut,
     .menu = View,
     .caption = QT_TRANSLATE_NOOP("Commands", "Zoom &Out"),
     .hint = QT_TRANSLATE_NOOP("Commands", "Show the image smaller, a step at a time"),
     .keys = {QKeySequence::ZoomOut, {Qt::CTRL | Qt::Key_Minus}},
     .enabled = aboveSmallestZoom,
     .run = [](const CommandContext& c) { c.active->zoomView(-1); }},
};

}  // namespace

// The span refers to the constant array itself, so it stays valid for the whole run and nothing is
// copied. Its length comes from the array: a new row reaches the callers without a count to
// update, in the order in which it stands in the table.
std::span<const CommandRow> commandTable() {
    return kCommands;
}

}  // namespace kelvo::ui
