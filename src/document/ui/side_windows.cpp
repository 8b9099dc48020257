/*
 * Opens two tool windows beside a document window and keeps a pointer to each for later calls. The
 * Try cursor window gets a callable that builds its images from the session, the floating
 * selection and the pending text. The check window gets a new report at each request, and the
 * findings chosen in it come back through selectFinding.
 */
#include "document/ui/side_windows.h"

#include <utility>

#include "canvas/cursor_picture.h"
#include "canvas/ui/pending_text.h"
#include "canvas/ui/try_cursor_window.h"
#include "document/document_cursor_images.h"
#include "document/ui/check_report_window.h"
#include "selection/ui/selection_controller.h"
#include "widgets/tool_window_place.h"

namespace kelvo::ui {

namespace {

void bringUp(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void SideWindows::showTryCursor() {
    if (!tryCursor_) {
        const auto images = [this] {
            const bool floats = selection_.floats();
            const canvas::CursorPicture seen = canvas::cursorPicture(
                session_.document(), floats ? &selection_.state().floating : nullptr,
                text_.overlay());
            return document::cursorImages(
                session_.document(),
                document::cursorImageOf(seen.colour, seen.mask, seen.hotSpotX, seen.hotSpotY));
        };
        tryCursor_ = new TryCursorWindow(images, window_);
        openBeside(tryCursor_, documentFrame(), checkReport_);
    }
    bringUp(tryCursor_);
}

void SideWindows::showCheckReport() {
    selection_.commit();
    document::CheckReport report = session_.check();
    // Noted before the window is made, because the placing further down is for the first opening
    // only; later calls leave the window where it is.
    const bool opening = !checkReport_;
    if (opening) {
        checkReport_ = new CheckReportWindow(window_);
        QObject::connect(checkReport_, &CheckReportWindow::findingChosen, window_,
                         [this](const document::Finding& finding) { selectFinding(finding); });
    }
    checkReport_->showReport(std::move(report), session_.modified());
    if (opening)
        openBeside(checkReport_, documentFrame(), tryCursor_);
    bringUp(checkReport_);
}

void SideWindows::selectFinding(const document::Finding& finding) {
    const document::Document& doc = session_.document();
    // A negative image number turns into a huge index here, so the test below looks at
    // finding.image before using it.
    const auto image = std::size_t(finding.image);
    if (finding.image >= 0 && image != doc.currentImage && !finding.pixels.empty()) {
        if (image >= doc.images.size() || !doc.images[image].editable())
            return;
        chooseImage_(image);
        // The callback may leave the current image as it was; the finding's pixels would then be
        // selected in the wrong image.
        if (doc.currentImage != image)
            return;
    }
    selection_.selectFinding(finding);
}

void SideWindows::followEdits() {
    if (tryCursor_)
        tryCursor_->refresh();
}

const QWidget* SideWindows::documentFrame() const {
    return window_->parentWidget() ? window_->parentWidget() : window_;
}

}  // namespace kelvo::ui
