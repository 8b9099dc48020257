#pragma once

#include <functional>

#include "canvas/cursor_picture.h"
#include "document/icon_check.h"

class QWidget;

namespace kelvo::ui {

class CheckReportWindow;
class TryCursorWindow;

// The Try cursor and Check windows of one document window: each is made on first use,
// beside the document's frame and clear of the other, and raised when asked for again.
class SideWindows {
  public:
    using PictureSource = std::function<canvas::CursorPicture()>;
    using FindingChosen = std::function<void(const document::Finding&)>;

    SideWindows(QWidget* window, PictureSource picture, FindingChosen chosen)
        : window_(window), picture_(std::move(picture)), chosen_(std::move(chosen)) {}

    void showTryCursor();
    void showCheckReport(document::CheckReport report, bool unsaved);
    // The Try cursor window takes the image again.
    void followEdits();

    TryCursorWindow* tryCursor() const { return tryCursor_; }
    CheckReportWindow* checkReport() const { return checkReport_; }

  private:
    // The document window's frame in the frame's area, which these windows open beside.
    const QWidget* documentFrame() const;

    QWidget* window_;
    PictureSource picture_;
    FindingChosen chosen_;
    TryCursorWindow* tryCursor_ = nullptr;
    CheckReportWindow* checkReport_ = nullptr;
};

}  // namespace kelvo::ui
