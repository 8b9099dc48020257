// The document window's Try cursor and Check commands.

#include <algorithm>

#include "canvas/cursor_picture.h"
#include "canvas/ui/try_cursor_window.h"
#include "document/ui/check_report_window.h"
#include "document/ui/child_form.h"
#include "widgets/tool_window_place.h"

namespace kelvo::ui {

namespace {

void bringUp(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

// The rectangle around a finding's pixels; empty when it names none. A hot spot beyond the
// image is shown at the nearest edge pixel, where Try cursor puts it.
raster::Rect findingBlock(const document::Finding& finding, int imageSize) {
    raster::Rect block;
    for (const raster::Point p : finding.pixels)
        block = block.united(raster::Rect::sized(std::clamp(p.x, 0, imageSize - 1),
                                                 std::clamp(p.y, 0, imageSize - 1), 1, 1));
    return block;
}

}  // namespace

void TChildForm::showTryCursor() {
    if (!tryCursor_) {
        tryCursor_ = new TryCursorWindow(
            [this] {
                return canvas::cursorPicture(
                    doc_, selection_->floats() ? &selection_->state().floating : nullptr,
                    env_.text.pendingText());
            },
            this);
        openBeside(tryCursor_, documentFrame(), checkReport_);
    }
    bringUp(tryCursor_);
}

void TChildForm::followEdits() {
    if (tryCursor_ && !doc_.loading)
        tryCursor_->refresh();
}

// What is checked is the image as shown, so a floating selection goes into it first.
void TChildForm::showCheckReport() {
    CommitSelection();
    const bool opening = !checkReport_;
    if (opening) {
        checkReport_ = new CheckReportWindow(this);
        connect(checkReport_, &CheckReportWindow::findingChosen, this,
                [this](const document::Finding& finding) { selectFinding(finding); });
    }
    checkReport_->showReport(document::checkDocument(doc_, env_.session.files), doc_.modified);
    if (opening)
        openBeside(checkReport_, documentFrame(), tryCursor_);
    bringUp(checkReport_);
}

void TChildForm::selectFinding(const document::Finding& finding) {
    const raster::Rect block = findingBlock(finding, doc_.format.imageSize);
    if (selection_->floatsFinding(block))
        return;
    // A finding's pixels go back as they were when the selection ends, so the step they
    // start must not hold a stroke.
    endHeldPress();
    CommitSelection();
    if (block.empty())
        return;
    // A selection floats only while the select tool is current.
    env_.tools.putSelectButtonDown();
    selection_->liftFinding(block);
    env_.refreshCommands();
}

const QWidget* TChildForm::documentFrame() const {
    return parentWidget() ? parentWidget() : this;
}

}  // namespace kelvo::ui
