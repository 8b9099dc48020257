#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;

namespace kelvo::ui {

class Commands;
class RecentMenu;
class DocumentWindows;
class TChildForm;

// The frame's menu bar: its own File menu, or while a document is active the document's File,
// Edit, View and Image menus in its place, followed by Window (which lists the open
// documents) and Help. The File, Edit, View and Image menus hold the shared commands.
class FrameMenus : public QObject {
    Q_OBJECT
  public:
    FrameMenus(QMainWindow* frame, DocumentWindows& windows, Commands& commands);

    void merge(TChildForm* active);
    void setWindowItemsEnabled(bool enabled);

    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* documentFileMenu() const { return documentFileMenu_; }
    QMenu* editMenu() const { return editMenu_; }
    QMenu* viewMenu() const { return viewMenu_; }
    QMenu* imageMenu() const { return imageMenu_; }
    QMenu* windowMenu() const { return windowMenu_; }
    RecentMenu* recentMenu() const { return recentMenu_; }

  signals:
    void helpAbout();

  private:
    void listDocuments();

    QMainWindow* frame_;
    DocumentWindows& windows_;
    QMenu* fileMenu_ = nullptr;
    QMenu* documentFileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* imageMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    RecentMenu* recentMenu_ = nullptr;
    QAction* cascadeItem_ = nullptr;
    QAction* arrangeItem_ = nullptr;
    QAction* minimizeItem_ = nullptr;
    QAction* documentsSeparator_ = nullptr;
};

}  // namespace kelvo::ui
