#include "document/ui/child_form.h"

#include <QCloseEvent>
#include <utility>

#include "canvas/composition.h"
#include "canvas/ui/view_widget.h"
#include "document/bitmap_files.h"
#include "document/file_names.h"
#include "document/ui/bitmap_exchange.h"
#include "document/ui/clipboard_commands.h"
#include "widgets/hints.h"

namespace kelvo::ui {

TChildForm::TChildForm(const DocumentEnvironment& env, QWidget* parent)
    : QWidget(parent),
      env_(env),
      session_(env.session),
      controller_({doc_, viewPicture_, paints_, mouse_, env.editor, *this}) {
    QFont font("System");
    font.setPixelSize(13);
    setFont(font);

    view_ = new ViewWidget(viewPicture_, this);
    view_->setObjectName("Image1");
    view_->setController(&controller_);
    SelectionHost& host = *this;
    selection_ =
        std::make_unique<SelectionController>(doc_, history_, viewPicture_, env_.outlineBlink, host,
                                              this, env_.tools.cursor(canvas::Pointer::Hand));

    // setUpEditor: the left button paints black, the right one transparent.
    paints_.leftColor = raster::kBlack;
    paints_.rightColor = env_.editor.backColor;
    paints_.leftIsBack = false;
    paints_.rightIsBack = true;
    view_->setEnabled(false);
    doc_.loading = true;
}

TChildForm::~TChildForm() = default;

void TChildForm::sizeView() {
    const int size = doc_.format.viewSize;
    viewPicture_.setBitmap(raster::Bitmap(size, size, 32));
    view_->setGeometry(0, 0, size, size);
    setFixedSize(size, size);
    emit viewSized();
}

void TChildForm::finishLoading() {
    sizeView();
    env_.tools.setHotSpotButtonEnabled(doc_.format.kind == document::Kind::Cursor);
    view_->setEnabled(true);
    doc_.modified = false;
    doc_.loading = false;
    RedrawView(canvas::Redraw::ViewAndPanels);
    env_.refreshCommands();
}

void TChildForm::CreateNew(document::Kind kind, int detail, const std::string& fileName) {
    setWindowTitle(QString::fromStdString(document::documentCaption(kind, fileName)));
    // A window without its document serves nothing.
    if (!session_.createNew(kind, detail, fileName)) {
        closeWindow();
        return;
    }
    finishLoading();
}

void TChildForm::OpenFile(const std::string& fileName) {
    const document::Kind kind = document::kindFromExtension(fileName);
    setWindowTitle(QString::fromStdString(document::documentCaption(kind, fileName)));
    const auto outcome = session_.open(fileName);
    if (!outcome)
        closeWindow();
    else if (*outcome == document::OpenOutcome::AnimatedCursor)
        refuseAnimatedCursor();
    else
        finishLoading();
}

void TChildForm::refuseAnimatedCursor() {
    view_->hide();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QWidget* frame = parentWidget())
        frame->resize(200, 100);
    session_.tellAnimatedCursorRefused();
    closeWindow();
}

void TChildForm::closeWindow() {
    parentWidget() ? parentWidget()->close() : close();
}

bool TChildForm::SaveFile(const std::string& newName) {
    // What the user sees is what is saved: a floating selection goes into the image first.
    CommitSelection();
    if (!session_.save(newName))
        return false;
    updateCaption();
    // Save is disabled until the next change.
    env_.refreshCommands();
    return true;
}

void TChildForm::save() {
    SaveFile(doc_.fileName);
    RedrawView(canvas::Redraw::ViewAndPanels);
}

void TChildForm::saveAs() {
    if (const auto name = session_.askSaveAsName())
        SaveFile(*name);
}

// A floating selection goes into the image first, as it would be lost with the old image.
void TChildForm::importBitmap() {
    CommitSelection();
    history_.begin(doc_);
    const bool imported =
        importBitmapFile(env_.session.ui, env_.session.files, env_.session.temps.homeDir(), doc_);
    finishEdit("import");
    if (imported) {
        sizeView();
        // Also refreshes the preview, the panels and the palette grid in the new format.
        RedrawView(canvas::Redraw::ViewAndPanels);
    }
    env_.refreshCommands();
}

void TChildForm::exportBitmap() {
    exportBitmapFile(env_.session.ui, env_.session.files, doc_);
}

void TChildForm::windowActivated() {
    mouse_.leftDown = mouse_.rightDown = false;
    canvas::EditorState& editor = env_.editor;
    if (selection_->floats()) {
        if (editor.tool != canvas::ToolId::Select)
            CommitSelection();
        else
            selection_->startBlinking();
    }
    if (doc_.format.kind == document::Kind::Cursor) {
        env_.tools.setHotSpotButtonEnabled(true);
    } else {
        if (env_.tools.hotSpotButtonDown())
            env_.tools.putSelectButtonDown();
        env_.tools.setHotSpotButtonEnabled(false);
    }
    env_.refreshCommands();
    UpdateToolCursor();
    if (editor.textActive)
        env_.text.RenderText();
    else
        RedrawView(canvas::Redraw::ViewAndPanels);
}

void TChildForm::UpdateToolCursor() {
    const canvas::Tool& tool = controller_.currentTool();
    view_->setCursor(env_.tools.cursor(tool.pointer()));
    setHint(view_, tool.hint());
    selection_->showImage();
    RedrawView(canvas::Redraw::ViewAndPanels);
}

void TChildForm::CommitSelection() {
    selection_->stamp();
    RedrawView(canvas::Redraw::ViewAndPanels);
}

void TChildForm::SelectAll() {
    CommitSelection();
    env_.tools.putSelectButtonDown();
    UpdateToolCursor();
    const int size = doc_.format.imageSize;
    liftSelection({0, 0, size, size});
    env_.refreshCommands();
}

void TChildForm::commitByKey() {
    if (!selection_->floats())
        return;
    CommitSelection();
    selection_->hideImage();
}

void TChildForm::endEdit() {
    // A lifted selection's step runs on until it is stamped or dropped.
    if (!selection_->floats())
        finishEdit(controller_.currentTool().stepName());
}

void TChildForm::finishEdit(const std::string& stepName) {
    history_.end(doc_, stepName);
    // A pending text is work the close question must not lose, though not yet a step.
    if (env_.editor.textActive)
        doc_.modified = true;
    updateCaption();
    env_.refreshCommands();
}

void TChildForm::recordEdit(const std::string& stepName, const std::function<void()>& edit) {
    // A floating selection's step stays open until it is stamped; an edit made meanwhile
    // joins it, so the stamp still counts as a change.
    if (selection_->floats()) {
        edit();
        doc_.modified = true;
        updateCaption();
        env_.refreshCommands();
        return;
    }
    history_.begin(doc_);
    edit();
    finishEdit(stepName);
}

void TChildForm::stampText(const std::function<void(document::Document&)>& stamp) {
    recordEdit("text", [&] { stamp(doc_); });
    UpdatePreview();
}

// Not in the middle of a press, whose step is still being made.
void TChildForm::Undo() {
    if (mouse_.leftDown || mouse_.rightDown)
        return;
    if (selection_->abandon()) {
        showHistoryStep(nullptr);
        return;
    }
    showHistoryStep(history_.undo(doc_));
}

std::string TChildForm::undoName() const {
    return selection_->floats() ? "selection" : history_.undoName();
}

void TChildForm::Redo() {
    if (canRedo() && !mouse_.leftDown && !mouse_.rightDown)
        showHistoryStep(history_.redo(doc_));
}

// A step that brought back another format or colour table rewrites the temporary bitmaps,
// as the import that made it did.
void TChildForm::showHistoryStep(const document::EditStep* step) {
    if (session_.followStep(step))
        sizeView();
    updateCaption();
    RedrawView(canvas::Redraw::ViewAndPanels);
    env_.refreshCommands();
}

void TChildForm::updateCaption() {
    setWindowTitle(QString::fromStdString(session_.caption()));
}

void TChildForm::setViewHint(const std::string& hint) {
    setHint(view_, QString::fromStdString(hint));
}

void TChildForm::RedrawView(canvas::Redraw how) {
    if (doc_.loading)
        return;
    const raster::Bitmap cells = composeCells();
    canvas::composeView(viewPicture_, cells, doc_.format.zoom);
    if (how == canvas::Redraw::ViewAndPanels)
        showPreviewAndPanels(cells);
    view_->refresh();
    if (how == canvas::Redraw::ViewOnly)
        followEdits();
}

// The document at 1:1 over the background, with a pending text: the preview, and the view
// before its enlargement.
raster::Bitmap TChildForm::composeCells() const {
    const int size = doc_.format.imageSize;
    raster::Bitmap cells(size, size, 24);
    canvas::compose(cells, doc_, env_.editor.backColor, env_.text.pendingText());
    return cells;
}

void TChildForm::UpdatePreview() {
    showPreviewAndPanels(composeCells());
}

void TChildForm::showPreviewAndPanels(const raster::Bitmap& cells) {
    const document::Format& format = doc_.format;
    env_.status.setStatusPanel(StatusPanel::Format, document::formatLabel(format.detail));
    env_.status.setStatusPanel(StatusPanel::HotSpot,
                               format.kind == document::Kind::Cursor
                                   ? "Hot spot (" + std::to_string(doc_.hotSpotX) + ", " +
                                         std::to_string(doc_.hotSpotY) + ")"
                                   : std::string());
    env_.strip.showPaints(paints_, env_.editor.backColor);
    // Composed at 1:1 from the bitmaps, so the preview never shows the view's grid.
    env_.strip.showPreview(cells);
    env_.strip.showPaletteGrid(doc_.paletteGrid);
    env_.strip.showBackColour(env_.editor.backColor);
    followEdits();
}

void TChildForm::closeEvent(QCloseEvent* event) {
    if (!mayClose() || !session_.removeFiles()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed(this);
}

bool TChildForm::mayClose() {
    switch (session_.askToClose()) {
        case document::CloseChoice::Close:
            return true;
        case document::CloseChoice::Stay:
            return false;
        case document::CloseChoice::SaveFirst:
            break;
    }
    // A save that fails keeps the window open with its document.
    if (!SaveFile(doc_.fileName))
        return false;
    RedrawView(canvas::Redraw::ViewAndPanels);
    return true;
}

}  // namespace kelvo::ui
