#pragma once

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
    SideWindows(QWidget* window, const document::DocumentSession& session,
                SelectionController& selection, const PendingText& text)
        : window_(window), session_(session), selection_(selection), text_(text) {}

    void showTryCursor();
    // File > Check: a floating selection goes into the image first.
    void showCheckReport();
    // The Try cursor window takes the image again.
    void followEdits();

    TryCursorWindow* tryCursor() const { return tryCursor_; }
    CheckReportWindow* checkReport() const { return checkReport_; }

  private:
    // The document window's frame in the frame's area, which these windows open beside.
    const QWidget* documentFrame() const;

    QWidget* window_;
    const document::DocumentSession& session_;
    SelectionController& selection_;
    const PendingText& text_;
    TryCursorWindow* tryCursor_ = nullptr;
    CheckReportWindow* checkReport_ = nullptr;
};

}  // namespace kelvo::ui
