/*
 * Checks the frame's commands from the outside: which QAction a menu row or tool bar button holds,
 * when commands are enabled, and how the menus are laid out. Each test calls start() before it
 * touches the frame. The state test then changes one thing at a time (a document, an edit, the
 * clipboard, a selection) and reads the actions again. The two layout tests open a document and
 * emit aboutToShow on a menu before they read its rows.
 */
#include <QAction>
#include <QMenu>

#include "frame_fixture.h"

namespace kelvo::testing {
namespace {

using ui::CommandId;

class CommandsTest : public FrameTest {
  protected:
    bool enabled(CommandId id) const { return frame->commands().action(id)->isEnabled(); }
    // The caption must match in full, with its & mark: "New" would not find "&New". The first
    // match wins, and null means that no row has this caption.
    QAction* menuItem(QMenu* menu, const char* caption) const {
        for (QAction* action : menu->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }
};

TEST_F(CommandsTest, MenusAndToolBarButtonsShareOneActionPerCommand) {
    start();
    const struct {
        const char* button;
        QMenu* menu;
        const char* caption;
        CommandId id;
    } cases[] = {
        {"BNew", frame->menus().fileMenu(), "&New", CommandId::New},
        {"BOpen", frame->menus().documentFileMenu(), "&Open", CommandId::Open},
        {"BSave", frame->menus().documentFileMenu(), "&Save", CommandId::Save},
        {"BCopy", frame->menus().editMenu(), "&Copy", CommandId::Copy},
        {"BPaste", frame->menus().editMenu(), "&Paste", CommandId::Paste},
    };
    // Pointers are compared, not captions or states: one shared QAction means that enabling it
    // once changes the menu row and the button together.
    for (const auto& c : cases) {
        QAction* action = frame->commands().action(c.id);
        EXPECT_EQ(button(c.button)->defaultAction(), action) << c.button;
        EXPECT_EQ(menuItem(c.menu, c.caption), action) << c.caption;
    }
}

TEST_F(CommandsTest, EnabledStatesFollowTheActiveDocument) {
    start();
    for (CommandId id :
         {CommandId::Close, CommandId::Save, CommandId::SaveAs, CommandId::Import,
          CommandId::Export, CommandId::Cut, CommandId::Copy, CommandId::Paste, CommandId::Delete})
        EXPECT_FALSE(enabled(id)) << int(id);
    EXPECT_TRUE(enabled(CommandId::New));
    EXPECT_TRUE(enabled(CommandId::Open));

    // A new document can be saved under another name at once, but Save stays off until touch() has
    // changed it.
    ui::TChildForm* doc = newDocument(0, 0, home("c.ico"));
    EXPECT_TRUE(enabled(CommandId::SaveAs));
    EXPECT_FALSE(enabled(CommandId::Save));
    touch(doc);
    EXPECT_TRUE(enabled(CommandId::Save));
    EXPECT_TRUE(button("BSave")->isEnabled());

    EXPECT_FALSE(enabled(CommandId::Paste));
    // The bitmap is put straight on the clipboard, so the test calls UpdateMenuItems() itself
    // before it reads Paste again.
    ui.memoryClipboard().setBitmap(raster::Bitmap(2, 2, 4));
    frame->UpdateMenuItems();
    EXPECT_TRUE(enabled(CommandId::Paste));
    EXPECT_TRUE(button("BPaste")->isEnabled());

    EXPECT_FALSE(enabled(CommandId::Copy));
    // Cut, Copy and Delete need a selection. Its colour bitmap and its 1-bit mask have the same
    // 2x2 size.
    selection::FloatingSelection floating;
    floating.colour = raster::Bitmap(2, 2, 4);
    floating.mask = raster::Bitmap(2, 2, 1);
    doc->selectionController().floatSelection(floating, "selection");
    frame->UpdateMenuItems();
    for (CommandId id : {CommandId::Cut, CommandId::Copy, CommandId::Delete})
        EXPECT_TRUE(enabled(id)) << int(id);
    EXPECT_TRUE(button("BCopy")->isEnabled());
}

// A letter typed in an open menu chooses one item, never two: each item's mnemonic is its own.
TEST_F(CommandsTest, EachMenuHasOneItemPerMnemonic) {
    start();
    newDocument(1, 0, home("m.cur"));
    const ui::FrameMenus& menus = frame->menus();
    for (QMenu* menu :
         {menus.fileMenu(), menus.documentFileMenu(), menus.editMenu(), menus.windowMenu()}) {
        // The menu is never opened here, so the signal Qt sends before showing one is emitted by
        // hand, and whatever fills the menu at that moment has run.
        emit menu->aboutToShow();
        QStringList taken;
        for (QAction* item : menu->actions()) {
            const QString text = item->text();
            const qsizetype mark = text.indexOf('&');
            // Separators, rows without a mark and a mark at the very end have no letter to
            // compare. "&Save" has its mark at 0 and gives "s"; lower case makes "S" and "s"
            // clash.
            if (item->isSeparator() || mark < 0 || mark + 1 >= text.size())
                continue;
            const QString letter = text.mid(mark + 1, 1).toLower();
            EXPECT_FALSE(taken.contains(letter))
                << menu->title().toStdString() << ": " << text.toStdString();
            taken << letter;
        }
    }
}

// File > Export holds BMP and X cursor... in one submenu, offered with a document.
TEST_F(CommandsTest, RowsOfOneSubmenuShareIt) {
    start();
    newDocument(1, 0, home("s.cur"));
    QMenu* file = frame->menus().documentFileMenu();
    emit file->aboutToShow();
    std::vector<QMenu*> exports;
    for (QAction* item : file->actions())
        if (item->text() == "&Export")
            exports.push_back(item->menu());
    // Two here would mean that each row had made an Export submenu of its own. It is an ASSERT
    // because exports[0] is used next.
    ASSERT_EQ(exports.size(), 1u);
    QStringList captions;
    for (QAction* item : exports[0]->actions()) captions << item->text();
    EXPECT_EQ(captions, (QStringList{"BMP", "&X cursor..."}));
    EXPECT_TRUE(exports[0]->menuAction()->isEnabled());
    EXPECT_EQ(exports[0]->actions()[1], frame->commands().action(CommandId::ExportXcursor));
}

}  // namespace
}  // namespace kelvo::testing
