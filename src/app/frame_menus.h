#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;

namespace kelvo::ui {

class DocumentWindows;
class TChildForm;

// The frame's menu bar: its own File menu, or the active document's File and Edit menus in
// its place, followed by Window (which lists the open documents) and Help.
class FrameMenus : public QObject {
    Q_OBJECT
  public:
    FrameMenus(QMainWindow* frame, DocumentWindows& windows);

    void merge(TChildForm* active);
    void setWindowItemsEnabled(bool enabled);

    QMenu* fileMenu() const { return file1_; }
    QMenu* windowMenu() const { return window1_; }

  signals:
    void fileNew();
    void fileOpen();
    void fileExit();
    void helpAbout();

  private:
    void listDocuments();

    QMainWindow* frame_;
    DocumentWindows& windows_;
    QMenu* file1_ = nullptr;
    QMenu* window1_ = nullptr;
    QMenu* help1_ = nullptr;
    QAction* cascadeItem_ = nullptr;
    QAction* arrangeItem_ = nullptr;
    QAction* minimizeItem_ = nullptr;
    QAction* documentsSeparator_ = nullptr;
};

}  // namespace kelvo::ui
