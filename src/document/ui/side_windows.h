#pragma once

#include <functional>

#include "document/document_session.h"

class QWidget;

namespace kelvo::ui {

class CheckReportWindow;
class SelectionController;
class PendingText;
class TryCursorWindow;

// The Try cursor and Check windows of one document window: each is made on first use,
// beside the document's frame and clear of the other, and raised when asked for again.
// Both show the image as it is seen: with a floating selection and a pending text.
class SideWindows {
  public:
    // `chooseImage` makes another image of the document current, as a finding of it is chosen.
    SideWindows(QWidget* window, const document::DocumentSession& session,
                SelectionController& selection, const PendingText& text,
                std::function<void(std::size_t)> chooseImage)
        : window_(window),
          session_(session),
          selection_(selection),
          text_(text),
          chooseImage_(std::move(chooseImage)) {}

    void showTryCursor();
    // File > Check: a floating selection goes into the image first.
    void showCheckReport();
    // The Try cursor window takes the images again.
    void followEdits();

    TryCursorWindow* tryCursor() const { return tryCursor_; }
    CheckReportWindow* checkReport() const { return checkReport_; }

  private:
    // The document window's frame in the frame's area, which these windows open beside.
    const QWidget* documentFrame() const;
    // A finding's pixels are selected in its image, made current first; one without pixels
    // leaves the current image as it is.
    void selectFinding(const document::Finding& finding);

    QWidget* window_;
    const document::DocumentSession& session_;
    SelectionController& selection_;
    const PendingText& text_;
    std::function<void(std::size_t)> chooseImage_;
    TryCursorWindow* tryCursor_ = nullptr;
    CheckReportWindow* checkReport_ = nullptr;
};

}  // namespace kelvo::ui
