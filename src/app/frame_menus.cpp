#include "app/frame_menus.h"

#include <QMainWindow>
#include <QMenuBar>

#include "app/document_windows.h"
#include "document/ui/child_form.h"
#include "widgets/hints.h"

namespace kelvo::ui {

namespace {
QAction* item(QMenu* menu, const char* caption, const char* hint) {
    QAction* action = menu->addAction(caption);
    setHint(action, hint);
    return action;
}
}  // namespace

FrameMenus::FrameMenus(QMainWindow* frame, DocumentWindows& windows)
    : QObject(frame), frame_(frame), windows_(windows) {
    file1_ = new QMenu("&File", frame);
    connect(item(file1_, "&New", "New icon or cursor"), &QAction::triggered, this,
            &FrameMenus::fileNew);
    connect(item(file1_, "&Open", "Open an existing file"), &QAction::triggered, this,
            &FrameMenus::fileOpen);
    file1_->addSeparator();
    connect(item(file1_, "E&xit", "Exit the application"), &QAction::triggered, this,
            &FrameMenus::fileExit);

    window1_ = new QMenu("&Window", frame);
    cascadeItem_ = item(window1_, "&Cascade", "Arrange windows to overlap");
    arrangeItem_ =
        item(window1_, "&Arrange Icons", "Arrange window icons at bottom of main window");
    minimizeItem_ = item(window1_, "&Minimize All", "Minimize all windows");
    connect(cascadeItem_, &QAction::triggered, &windows_, &DocumentWindows::cascade);
    connect(arrangeItem_, &QAction::triggered, &windows_, &DocumentWindows::arrangeIcons);
    connect(minimizeItem_, &QAction::triggered, &windows_, &DocumentWindows::minimizeAll);
    documentsSeparator_ = window1_->addSeparator();
    connect(window1_, &QMenu::aboutToShow, this, &FrameMenus::listDocuments);

    help1_ = new QMenu("&Help", frame);
    connect(item(help1_, "&About", "About this application"), &QAction::triggered, this,
            &FrameMenus::helpAbout);
    merge(nullptr);
}

void FrameMenus::merge(TChildForm* active) {
    QMenuBar* bar = frame_->menuBar();
    bar->clear();
    if (active) {
        bar->addMenu(active->fileMenu());
        bar->addMenu(active->editMenu());
    } else {
        bar->addMenu(file1_);
    }
    bar->addMenu(window1_);
    bar->addMenu(help1_);
}

void FrameMenus::setWindowItemsEnabled(bool enabled) {
    for (QAction* action : {cascadeItem_, arrangeItem_, minimizeItem_}) action->setEnabled(enabled);
}

void FrameMenus::listDocuments() {
    const QList<QAction*> actions = window1_->actions();
    for (qsizetype i = actions.indexOf(documentsSeparator_) + 1; i < actions.size(); ++i)
        delete actions[i];
    documentsSeparator_->setVisible(windows_.count() > 0);
    int number = 1;
    for (TChildForm* window : windows_.all()) {
        QAction* action =
            window1_->addAction(QString("&%1 %2").arg(number++).arg(window->windowTitle()));
        action->setCheckable(true);
        action->setChecked(window == windows_.active());
        connect(action, &QAction::triggered, &windows_,
                [this, window] { windows_.activate(window); });
    }
}

}  // namespace kelvo::ui
