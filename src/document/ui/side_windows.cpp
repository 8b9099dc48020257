#include "document/ui/side_windows.h"

#include "canvas/ui/try_cursor_window.h"
#include "document/ui/check_report_window.h"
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
        tryCursor_ = new TryCursorWindow(picture_, window_);
        openBeside(tryCursor_, documentFrame(), checkReport_);
    }
    bringUp(tryCursor_);
}

void SideWindows::showCheckReport(document::CheckReport report, bool unsaved) {
    const bool opening = !checkReport_;
    if (opening) {
        checkReport_ = new CheckReportWindow(window_);
        QObject::connect(checkReport_, &CheckReportWindow::findingChosen, window_,
                         [this](const document::Finding& finding) { chosen_(finding); });
    }
    checkReport_->showReport(std::move(report), unsaved);
    if (opening)
        openBeside(checkReport_, documentFrame(), tryCursor_);
    bringUp(checkReport_);
}

void SideWindows::followEdits() {
    if (tryCursor_)
        tryCursor_->refresh();
}

const QWidget* SideWindows::documentFrame() const {
    return window_->parentWidget() ? window_->parentWidget() : window_;
}

}  // namespace kelvo::ui
