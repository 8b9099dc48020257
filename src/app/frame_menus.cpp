/*
 * Builds the frame's menus once and then decides which of them the menu bar shows. Both sets of
 * menus stay alive with the frame, and merge() puts one set's own actions on the bar according to
 * whether a document is active. The tail of the Window menu is rewritten by listDocuments each
 * time the menu is about to open, so it needs no upkeep when documents come, go or change title.
 */
#include "app/frame_menus.h"

#include <QMainWindow>
#include <QMenuBar>

#include "app/commands.h"
#include "app/document_windows.h"
#include "app/recent_menu.h"
#include "document/ui/child_form.h"
#include "widgets/hints.h"

namespace kelvo::ui {

namespace {
QAction* item(QMenu* menu, const QString& caption, const QString& hint) {
    QAction* action = menu->addAction(caption);
    setHint(action, hint);
    return action;
}
}  // namespace

FrameMenus::FrameMenus(QMainWindow* frame, DocumentWindows& windows, Commands& commands)
    : QObject(frame), frame_(frame), windows_(windows) {
    fileMenu_ = new QMenu(tr("&File"), frame);
    commands.fill(fileMenu_, CommandMenu::File, true);
    documentFileMenu_ = new QMenu(tr("&File"), frame);
    setHint(documentFileMenu_->menuAction(), tr("File related commands"));
    commands.fill(documentFileMenu_, CommandMenu::File, false);
    // Both File menus hold the one Open Recent, after Open.
    recentMenu_ = new RecentMenu(frame);
    for (QMenu* file : {fileMenu_, documentFileMenu_}) {
        const QList<QAction*> items = file->actions();
        const qsizetype open = items.indexOf(commands.action(CommandId::Open));
        // If Open is item 1, the submenu goes before item 2; if Open is the last item, value()
        // gives null and insertMenu appends.
        file->insertMenu(items.value(open + 1), recentMenu_);
    }
    editMenu_ = new QMenu(tr("&Edit"), frame);
    commands.fill(editMenu_, CommandMenu::Edit, false);
    viewMenu_ = new QMenu(tr("&View"), frame);
    setHint(viewMenu_->menuAction(), tr("How the image is shown"));
    commands.fill(viewMenu_, CommandMenu::View, false);
    imageMenu_ = new QMenu(tr("&Image"), frame);
    setHint(imageMenu_->menuAction(), tr("The images of the file: each size and depth"));
    commands.fill(imageMenu_, CommandMenu::Image, false);

    windowMenu_ = new QMenu(tr("&Window"), frame);
    cascadeItem_ = item(windowMenu_, tr("&Cascade"), tr("Arrange windows to overlap"));
    arrangeItem_ = item(windowMenu_, tr("&Arrange Icons"),
                        tr("Arrange window icons at bottom of main window"));
    minimizeItem_ = item(windowMenu_, tr("&Minimize All"), tr("Minimize all windows"));
    connect(cascadeItem_, &QAction::triggered, &windows_, &DocumentWindows::cascade);
    connect(arrangeItem_, &QAction::triggered, &windows_, &DocumentWindows::arrangeIcons);
    connect(minimizeItem_, &QAction::triggered, &windows_, &DocumentWindows::minimizeAll);
    // Everything after this separator is deleted by listDocuments, so a fixed item has to be added
    // above it.
    documentsSeparator_ = windowMenu_->addSeparator();
    connect(windowMenu_, &QMenu::aboutToShow, this, &FrameMenus::listDocuments);

    helpMenu_ = new QMenu(tr("&Help"), frame);
    connect(item(helpMenu_, tr("&About"), tr("About this application")), &QAction::triggered, this,
            &FrameMenus::helpAbout);
    merge(nullptr);
}

void FrameMenus::merge(TChildForm* active) {
    QList<QMenu*> menus;
    if (active)
        menus = {documentFileMenu_, editMenu_, viewMenu_, imageMenu_, windowMenu_, helpMenu_};
    else
        menus = {fileMenu_, windowMenu_, helpMenu_};
    QList<QAction*> wanted;
    for (QMenu* menu : menus) wanted.append(menu->menuAction());
    // Rebuilding the bar costs more than opening a window, and a change of active document
    // mostly leaves it as it is.
    QMenuBar* bar = frame_->menuBar();
    if (bar->actions() == wanted)
        return;
    // Clearing only takes the actions off the bar; each belongs to its menu and can be put back by
    // a later merge.
    bar->clear();
    bar->addActions(wanted);
}

void FrameMenus::setWindowItemsEnabled(bool enabled) {
    for (QAction* action : {cascadeItem_, arrangeItem_, minimizeItem_}) action->setEnabled(enabled);
}

void FrameMenus::listDocuments() {
    const QList<QAction*> actions = windowMenu_->actions();
    // Deleting an action also removes it from the menu, but the loop walks the list copied above,
    // so its indexes hold. The separator is item 3, so two listed documents are items 4 and 5.
    for (qsizetype i = actions.indexOf(documentsSeparator_) + 1; i < actions.size(); ++i)
        delete actions[i];
    documentsSeparator_->setVisible(windows_.count() > 0);
    int number = 1;
    for (TChildForm* window : windows_.all()) {
        // The title is filled in last, so a "%1" inside it is not taken for a place marker.
        QAction* action =
            windowMenu_->addAction(QString("&%1 %2").arg(number++).arg(window->windowTitle()));
        // Only the active document carries a mark; the others show no empty box.
        const bool current = window == windows_.active();
        action->setCheckable(current);
        action->setChecked(current);
        // The captured pointer is renewed with each opening of the menu, when the entries are made
        // again from the windows then open.
        connect(action, &QAction::triggered, &windows_,
                [this, window] { windows_.bringForward(window); });
    }
}

}  // namespace kelvo::ui
