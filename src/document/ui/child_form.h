#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "canvas/canvas_controller.h"
#include "canvas/mouse_state.h"
#include "colours/paints.h"
#include "document/document.h"
#include "document/document_session.h"
#include "document/edit_history.h"
#include "document/edit_steps.h"
#include "document/ui/document_display.h"
#include "document/ui/document_environment.h"
#include "document/ui/side_windows.h"
#include "document/ui/window_file_commands.h"
#include "raster/canvas.h"
#include "selection/selection_state.h"
#include "selection/ui/selection_controller.h"

namespace kelvo::ui {

class ImageStrip;
class ViewWidget;

// One open document: a child window of the frame showing the image enlarged with its grid.
// The window holds the widgets and wires them to the parts that do the work: the session
// (files, undo steps, the report of changes), the floating selection, the display and the
// side windows. It follows the session's report.
class TChildForm : public QWidget,
                   public TextTarget,
                   private canvas::ToolHost,
                   private SelectionHost,
                   private FileCommandsHost,
                   private document::ChangeListener {
    Q_OBJECT
  public:
    explicit TChildForm(const DocumentEnvironment& env, QWidget* parent = nullptr);
    ~TChildForm() override;

    void CreateNew(document::Kind kind, int detail, const std::string& fileName) {
        fileCommands_.createNew(kind, detail, fileName);
    }
    void OpenFile(const std::string& fileName) { fileCommands_.open(fileName); }

    void windowActivated();
    void RedrawView(canvas::Redraw how) { display_.redraw(how); }
    void UpdatePreview() { display_.showPreviewAndPanels(); }
    void UpdateToolCursor();
    // The view's zoom `steps` whole steps larger (or smaller), within the zoom's bounds.
    void zoomView(int steps);
    void CommitSelection() override { selection_.commit(); }
    // The images: another made current, one added or the current one removed, each with the
    // floating selection and a pending text stamped into the image first.
    void chooseImage(std::size_t index);
    void addImage(int detail, document::AddedPicture from);
    void removeImage();
    // Closes the window, asking first about unsaved changes.
    void closeWindow() override;

    const DocumentEnvironment& environment() const { return env_; }
    document::DocumentSession& session() { return session_; }
    const document::DocumentSession& session() const { return session_; }
    const document::Document& document() const { return doc_; }
    document::Document& document() { return doc_; }
    colours::Paints& paints() { return paints_; }
    const canvas::MouseState& mouse() const { return mouse_; }
    const raster::Canvas& viewPicture() const { return viewPicture_; }
    const selection::SelectionState& selection() const { return selection_.state(); }
    SelectionController& selectionController() { return selection_; }
    ViewWidget* viewWidget() const { return view_; }
    ImageStrip* imageStrip() const { return strip_; }
    SideWindows& sideWindows() { return side_; }
    WindowFileCommands& fileCommands() { return fileCommands_; }

  signals:
    void closed(TChildForm* form);
    // The client area changed size: the window's frame follows.
    void viewSized();
    // The wheel turned with Ctrl held: `steps` notches away from the user (or towards).
    void zoomWheeled(int steps);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    // TextTarget
    const document::Document& textDocument() const override { return doc_; }
    const colours::Paints& textPaints() const override { return paints_; }
    void showText() override { session_.changes().note(document::Change::Text); }
    void stampText(const std::function<void(document::Document&)>& stamp) override;

    // ToolHost
    void dropSelection() override { selection_.drop(); }
    void liftSelection(raster::Rect block) override { selection_.lift(block); }
    void setViewHint(const std::string& hint) override;
    void setCellStatus(const std::string& text) override {
        env_.status.setStatusPanel(StatusPanel::Cell, text);
    }
    void beginText() override { env_.text.beginText(); }
    void RenderText() override { env_.text.RenderText(); }

    // SelectionHost
    void chooseSelectTool() override;
    void endHeldPress() override { controller_.endHeldPress(); }
    void showPreview(const raster::Bitmap& preview) override { env_.strip.showPreview(preview); }
    raster::Colour backColor() override { return env_.editor.backColor; }

    // ChangeListener: the window follows every change of its document.
    void documentChanged(const document::Changes& changes) override;
    // The title: the document's kind and name, marked while it has unsaved changes.
    void updateCaption() { showCaption(session_.caption()); }
    // The document is built: the view is sized and enabled, and the tools follow its kind.
    void showLoaded();
    void sizeView();
    // The window is the view and, for a document of several images, the strip below it.
    void sizeWindow();
    // What is being made goes into the image before the image changes.
    void stampPending();
    // Whole notches of the wheel with Ctrl held ask for as many zoom steps.
    void turnZoomWheel(int angle);

    // FileCommandsHost
    void showCaption(const std::string& caption) override;
    void makeRoomForRefusal() override;

    DocumentEnvironment env_;
    document::DocumentSession session_;
    // The session's document, which most of the window's work is about.
    document::Document& doc_ = session_.document();
    colours::Paints paints_;
    canvas::MouseState mouse_;
    raster::Canvas viewPicture_;
    canvas::CanvasController controller_;

    ViewWidget* view_;
    ImageStrip* strip_;
    // Made after the view, so that its image lies above it.
    SelectionController selection_;
    SideWindows side_;
    DocumentDisplay display_;
    WindowFileCommands fileCommands_;
    // What the wheel turned short of a whole notch, so that fine wheels zoom too.
    int wheelAngle_ = 0;
};

}  // namespace kelvo::ui
