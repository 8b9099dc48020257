#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "canvas/canvas_controller.h"
#include "canvas/mouse_state.h"
#include "colours/paints.h"
#include "document/document.h"
#include "document/document_session.h"
#include "document/edit_history.h"
#include "document/icon_check.h"
#include "document/ui/document_environment.h"
#include "raster/canvas.h"
#include "selection/floating_selection.h"
#include "selection/selection_picture.h"

namespace kelvo::ui {

class CheckReportWindow;
class SelectionImage;
class TryCursorWindow;

class ViewWidget;

// A floating selection's state; the selection tools fill it.
struct SelectionState {
    bool hasSelection = false;
    bool grasping = false;  // a button went down on the selection image and is still down
    int graspX = 0;         // where it went down, in the selection image's pixels
    int graspY = 0;
    selection::FloatingSelection floating;
};

// One open document: a child window of the frame showing the image enlarged with its grid.
class TChildForm : public QWidget, public TextTarget, private canvas::ToolHost {
    Q_OBJECT
  public:
    explicit TChildForm(const DocumentEnvironment& env, QWidget* parent = nullptr);
    ~TChildForm() override;

    void CreateNew(document::Kind kind, int detail, const std::string& fileName);
    // A file that cannot be opened, or an animated cursor, is refused and the window closes
    // itself after the box.
    void OpenFile(const std::string& fileName);
    bool SaveFile(const std::string& newName);

    void windowActivated();
    // The close question; true if the window may close.
    bool mayClose();

    void RedrawView(canvas::Redraw how) override;
    void UpdatePreview() override;
    void UpdateToolCursor();
    void CommitSelection() override;
    // Floats `floating` over the view at its place with a new selection's grid, and starts
    // the outline timer; it shows at the timer's next tick.
    void FloatSelection(selection::FloatingSelection floating);
    // Drops a floating selection, leaving the image without the block it was lifted from.
    void deleteSelection(const std::string& stepName = "delete");

    // A floating selection of the whole image, with the select tool.
    void SelectAll();
    // Escape: stamps a floating selection where it is.
    void commitByKey();
    // Undo while a selection floats drops it and gives back the image
    // as it was before the selection was lifted or pasted.
    void Undo();
    void Redo();
    bool canUndo() const { return history_.canUndo() || selection_.hasSelection; }
    bool canRedo() const { return history_.canRedo() && !history_.isEditOpen(); }
    // What Undo and Redo would take, for their hints; empty when nothing.
    std::string undoName() const;
    std::string redoName() const { return history_.redoName(); }
    // Runs `edit` on the document as one undo step named `stepName`.
    void recordEdit(const std::string& stepName, const std::function<void()>& edit);
    // A tick of the outline timer while this window is active.
    void ShowSelectionOutline(raster::Colour colour);

    void graspSelection(QPoint at);
    void dragSelection(QPoint at);
    void releaseSelection();

    // Closes the window, asking first about unsaved changes.
    void closeWindow();
    void save();
    void saveAs();
    // File > Import > BMP and File > Export > BMP.
    void importBitmap();
    void exportBitmap();
    // Edit > Try cursor and File > Check, each opening its window or raising it again.
    void showTryCursor();
    void showCheckReport();
    // Selects the pixels of a finding of the check as a floating selection; for the hot
    // spot, its cell alone.
    void selectFinding(const document::Finding& finding);

    const DocumentEnvironment& environment() const { return env_; }
    const document::Document& document() const { return doc_; }
    document::Document& document() { return doc_; }
    colours::Paints& paints() { return paints_; }
    const canvas::MouseState& mouse() const { return mouse_; }
    const raster::Canvas& viewPicture() const { return viewPicture_; }
    const SelectionState& selection() const { return selection_; }
    const document::EditHistory& history() const { return history_; }
    ViewWidget* viewWidget() const { return view_; }
    SelectionImage* selectionImage() const { return selectionImage_; }
    TryCursorWindow* tryCursorWindow() const { return tryCursor_; }
    CheckReportWindow* checkReportWindow() const { return checkReport_; }

  signals:
    void closed(TChildForm* form);
    // The client area changed size: the window's frame follows.
    void viewSized();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // TextTarget
    const document::Document& textDocument() const override { return doc_; }
    const colours::Paints& textPaints() const override { return paints_; }
    void showText() override { RedrawView(canvas::Redraw::ViewAndPanels); }
    void stampText(const std::function<void(document::Document&)>& stamp) override;

    void finishLoading();
    void refuseAnimatedCursor();
    void sizeView();
    void composeSelectionImage(selection::SelectionGrid grid);
    // The Try cursor window takes the image again after every change.
    void followEdits();
    // The selection a chosen finding lifted still floats where it was lifted.
    bool findingFloats() const;
    // Ends such a selection by putting the image back as it was; false when there is none.
    bool putBackFinding();
    // The document window's frame in the frame's area, which the Check and Try cursor
    // windows open beside.
    const QWidget* documentFrame() const;
    void finishEdit(const std::string& stepName);
    // After the history moved: the temporary bitmaps, the view's size, the caption.
    void showHistoryStep(const document::EditStep* step);
    void updateCaption();
    raster::Bitmap composeCells() const;
    void showPreviewAndPanels(const raster::Bitmap& cells);

    // ToolHost
    void dropSelection() override;
    void liftSelection(raster::Rect block) override;
    void beginEdit() override { history_.begin(doc_); }
    void endEdit() override;
    void refreshCommands() override { env_.refreshCommands(); }
    void setViewHint(const std::string& hint) override;
    void setCellStatus(const std::string& text) override {
        env_.status.setStatusPanel(StatusPanel::Cell, text);
    }
    void beginText() override { env_.text.beginText(); }
    void RenderText() override { env_.text.RenderText(); }

    DocumentEnvironment env_;
    document::DocumentSession session_;
    // The session's document and history, which most of the window's work is about.
    document::Document& doc_ = session_.document();
    document::EditHistory& history_ = session_.history();
    colours::Paints paints_;
    canvas::MouseState mouse_;
    SelectionState selection_;
    raster::Canvas viewPicture_;
    canvas::CanvasController controller_;

    ViewWidget* view_ = nullptr;
    SelectionImage* selectionImage_ = nullptr;
    TryCursorWindow* tryCursor_ = nullptr;
    CheckReportWindow* checkReport_ = nullptr;
    // The block the last chosen finding lifted, until another selection floats.
    std::optional<raster::Rect> findingBlock_;
};

}  // namespace kelvo::ui
