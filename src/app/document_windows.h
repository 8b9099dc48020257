#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "document/cursor_theme.h"
#include "document/file_targets.h"
#include "platform/file_system.h"

class QMdiArea;
class QMdiSubWindow;

namespace kelvo::ui {

class TChildForm;

// The frame's document windows inside its multiple-document area, in creation order.
class DocumentWindows : public QObject, public document::OpenDocuments {
    Q_OBJECT
  public:
    // `makeWindow` builds a document window for the area to hold.
    DocumentWindows(QMdiArea* area, platform::FileSystem& files,
                    std::function<TChildForm*()> makeWindow);

    // A new document window, active at once (still loading), shown once its document is.
    TChildForm* create();
    TChildForm* active() const { return active_; }
    const std::vector<TChildForm*>& all() const { return windows_; }
    int count() const { return int(windows_.size()); }
    bool isFileOpen(const std::string& fileName) const override;
    // The open cursor documents as a theme takes them, in creation order, each with its
    // floating selection put down first: what the user sees is what goes in.
    std::vector<document::ThemeCursor> openCursors();
    void activate(TChildForm* window);
    // Restores the window if it is minimised and activates it.
    void bringForward(TChildForm* window);

    // Asks every window in order whether it may close; false as soon as one refuses.
    bool queryCloseAll();
    // Closes every window from the last to the first; false if one stays open.
    bool closeAll();

    // While a batch lasts, each window shown is the editor's active one at once, but Qt's
    // area activates only the last, when the batch ends: an activation there goes over every
    // other window, so activating each of many files cost the square of their number.
    class Batch {
      public:
        explicit Batch(DocumentWindows& windows) : windows_(windows) { ++windows_.batches_; }
        ~Batch() { windows_.endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        DocumentWindows& windows_;
    };

    void cascade();
    void arrangeIcons();
    void minimizeAll();

  signals:
    // The active document window changed (null: none is open).
    void activated(TChildForm* window);
    void countChanged();

  private:
    void onSubWindowActivated(QMdiSubWindow* sub);
    void makeActive(TChildForm* window);
    void onClosed(TChildForm* window);
    QMdiSubWindow* subWindowOf(TChildForm* window) const;
    void placeNew(QMdiSubWindow* sub);
    void showNew(QMdiSubWindow* sub);
    void endBatch();
    void activateLastShown();

    QMdiArea* area_;
    platform::FileSystem& files_;
    std::function<TChildForm*()> makeWindow_;
    std::vector<TChildForm*> windows_;
    TChildForm* active_ = nullptr;
    int batches_ = 0;
    // Shown in a batch, not yet active in Qt's area.
    QPointer<QMdiSubWindow> lastShown_;
};

}  // namespace kelvo::ui
