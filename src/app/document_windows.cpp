#include "app/document_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "document/same_file.h"
#include "document/theme_sources.h"
#include "document/ui/child_form.h"

namespace kelvo::ui {

DocumentWindows::DocumentWindows(QMdiArea* area, platform::FileSystem& files,
                                 std::function<TChildForm*()> makeWindow)
    : QObject(area), area_(area), files_(files), makeWindow_(std::move(makeWindow)) {
    connect(area_, &QMdiArea::subWindowActivated, this, &DocumentWindows::onSubWindowActivated);
    // Windows that lie beyond the visible part stay within reach.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

TChildForm* DocumentWindows::create() {
    TChildForm* window = makeWindow_();
    auto* sub =
        area_->addSubWindow(window, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setOption(QMdiSubWindow::RubberBandResize, false);
    // The frame's Close command answers Ctrl+W and Ctrl+F4; the window menu's own items
    // would make those keys ambiguous.
    if (QMenu* menu = sub->systemMenu())
        for (QAction* action : menu->actions()) action->setShortcuts({});
    windows_.push_back(window);
    connect(window, &TChildForm::closed, this, &DocumentWindows::onClosed);
    // The frame of a document window is fixed, yet follows the view's size each time; the
    // first time it also finds the window its place and shows it, its document built.
    connect(window, &TChildForm::viewSized, sub, [this, sub, placed = false]() mutable {
        sub->setMinimumSize(0, 0);
        sub->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        sub->adjustSize();
        sub->setFixedSize(sub->size());
        if (std::exchange(placed, true))
            return;
        placeNew(sub);
        showNew(sub);
    });
    // Active before its document is made, as the tools' rules for a new window want, but
    // unseen until it is there: a box refusing the file shows over no empty window.
    makeActive(window);
    emit countChanged();
    return window;
}

// The next cascade place at which the whole window is visible, wrapping to the top left.
void DocumentWindows::placeNew(QMdiSubWindow* sub) {
    const QSize room = area_->viewport()->size();
    const int step =
        std::max(1, sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub));
    // With a room of 800 by 600, a window of 300 by 200 and a step of 30, min(500, 400) / 30 + 1
    // gives 14 places. The window is already counted, so the first gets place 0 and the fifteenth
    // is back at the top left. A window larger than the room also goes to place 0.
    const int places =
        std::min(room.width() - sub->width(), room.height() - sub->height()) / step + 1;
    const int place = places > 0 ? (count() - 1) % places : 0;
    sub->move(place * step, place * step);
}

void DocumentWindows::showNew(QMdiSubWindow* sub) {
    if (batches_ == 0) {
        sub->show();
        area_->setActiveSubWindow(sub);
        return;
    }
    // Qt's area activates a window as its contents show, unless it is disabled.
    sub->setEnabled(false);
    sub->show();
    sub->setEnabled(true);
    lastShown_ = sub;
}

void DocumentWindows::endBatch() {
    if (--batches_ == 0)
        activateLastShown();
}

void DocumentWindows::activateLastShown() {
    if (QMdiSubWindow* sub = std::exchange(lastShown_, nullptr))
        area_->setActiveSubWindow(sub);
}

void DocumentWindows::activate(TChildForm* window) {
    if (QMdiSubWindow* sub = subWindowOf(window))
        area_->setActiveSubWindow(sub);
    // Called directly so that the active window is right on return even if the area sends no
    // signal. If it did send one, this second call finds the window active already and does
    // nothing.
    onSubWindowActivated(subWindowOf(window));
}

void DocumentWindows::bringForward(TChildForm* window) {
    if (QMdiSubWindow* sub = subWindowOf(window); sub && sub->isMinimized())
        sub->showNormal();
    activate(window);
}

// Only the new name is looked at: each document keeps what its own name reached.
bool DocumentWindows::isFileOpen(const std::string& fileName) const {
    const document::FileIdentity wanted = document::FileIdentity::of(files_, fileName);
    return std::any_of(windows_.rbegin(), windows_.rend(), [&](TChildForm* w) {
        return wanted.sameDocumentAs(w->session().fileOnDisk());
    });
}

std::vector<document::ThemeCursor> DocumentWindows::openCursors() {
    std::vector<document::ThemeCursor> cursors;
    for (TChildForm* window : windows_) {
        const document::Document& doc = window->document();
        if (doc.loading || doc.format.kind != document::Kind::Cursor)
            continue;
        window->CommitSelection();
        cursors.push_back(document::documentCursor(doc));
    }
    return cursors;
}

bool DocumentWindows::queryCloseAll() {
    const std::vector<TChildForm*> windows = windows_;
    return std::all_of(windows.begin(), windows.end(),
                       [](TChildForm* w) { return w->fileCommands().mayClose(); });
}

bool DocumentWindows::closeAll() {
    // Works on a copy, because each window that closes is erased from windows_ by onClosed.
    const std::vector<TChildForm*> windows = windows_;
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (QMdiSubWindow* sub = subWindowOf(*it); sub && !sub->close())
            return false;
    }
    return windows_.empty();
}

void DocumentWindows::cascade() {
    area_->cascadeSubWindows();
    // Stacked in the order they were cascaded, each window's title bar stays uncovered.
    QList<QMdiSubWindow*> subs = area_->subWindowList();
    // A cascade runs down and to the right, so sorting by y and then x and raising in that order
    // leaves the lowest window on top.
    std::stable_sort(subs.begin(), subs.end(), [](const QMdiSubWindow* a, const QMdiSubWindow* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (QMdiSubWindow* sub : subs) {
        if (!sub->isMinimized())
            sub->raise();
    }
}

void DocumentWindows::arrangeIcons() {
    const int height = area_->viewport()->height();
    int left = 0;
    for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized())
            continue;
        // Minimised windows stand side by side along the bottom edge: with widths of 160 they
        // start at 0, 160 and 320.
        sub->move(left, height - sub->height());
        left += sub->width();
    }
}

void DocumentWindows::minimizeAll() {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        if (QMdiSubWindow* sub = subWindowOf(*it))
            sub->showMinimized();
    }
}

void DocumentWindows::onSubWindowActivated(QMdiSubWindow* sub) {
    auto* window = sub ? qobject_cast<TChildForm*>(sub->widget()) : nullptr;
    if (!window || window == active_)
        return;
    if (std::find(windows_.begin(), windows_.end(), window) == windows_.end())
        return;
    makeActive(window);
}

void DocumentWindows::makeActive(TChildForm* window) {
    active_ = window;
    window->windowActivated();
    emit activated(window);
}

void DocumentWindows::onClosed(TChildForm* window) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
    // The window to go back to is the last one shown.
    activateLastShown();
    if (active_ == window) {
        active_ = nullptr;
        QMdiSubWindow* next = area_->activeSubWindow();
        if (next && qobject_cast<TChildForm*>(next->widget()) != window)
            onSubWindowActivated(next);
        else if (!windows_.empty())
            activate(windows_.back());
    }
    if (!active_)
        emit activated(nullptr);
    emit countChanged();
}

QMdiSubWindow* DocumentWindows::subWindowOf(TChildForm* window) const {
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

}  // namespace kelvo::ui
