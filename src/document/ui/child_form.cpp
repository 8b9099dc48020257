#include "document/ui/child_form.h"

#include "canvas/composition.h"
#include "canvas/cursor_picture.h"
#include "canvas/ui/view_widget.h"
#include "document/ui/document_panels.h"
#include "widgets/hints.h"

namespace kelvo::ui {

TChildForm::TChildForm(const DocumentEnvironment& env, QWidget* parent)
    : QWidget(parent),
      env_(env),
      session_(env.session),
      controller_({doc_, viewPicture_, paints_, mouse_, env.editor, *this}),
      side_(
          this, [this] { return triedCursor(); },
          [this](const document::Finding& finding) { selectFinding(finding); }) {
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
    document::StepWindow& stepWindow = *this;
    steps_ = std::make_unique<document::EditSteps>(doc_, history_, *selection_, stepWindow);

    // The left button paints black, the right one transparent.
    paints_.rightColor = env_.editor.backColor;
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

void TChildForm::windowActivated() {
    endHeldPress();
    if (selection_->floats()) {
        if (env_.editor.tool != canvas::ToolId::Select)
            CommitSelection();
        else
            selection_->startBlinking();
    }
    env_.tools.offerHotSpot(doc_.format.kind == document::Kind::Cursor);
    env_.refreshCommands();
    UpdateToolCursor();
    showInFull();
}

// A pending text is drawn again for this window, as it may have been drawn for another.
void TChildForm::showInFull() {
    if (env_.editor.textActive)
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

void TChildForm::setViewHint(const std::string& hint) {
    setHint(view_, QString::fromStdString(hint));
}

void TChildForm::RedrawView(canvas::Redraw how) {
    if (doc_.loading)
        return;
    const raster::Bitmap cells = composeCells();
    canvas::composeView(viewPicture_, cells, doc_.format.zoom);
    selection_->followView();
    if (how == canvas::Redraw::ViewAndPanels)
        showPreviewAndPanels(cells);
    view_->refresh();
    if (how == canvas::Redraw::ViewOnly)
        followEdits();
}

raster::Bitmap TChildForm::composeCells() const {
    return canvas::composeCells(doc_, env_.editor.backColor, env_.text.pendingText());
}

void TChildForm::UpdatePreview() {
    showPreviewAndPanels(composeCells());
}

void TChildForm::showPreviewAndPanels(const raster::Bitmap& cells) {
    showDocumentPanels(env_, doc_, paints_, cells);
    followEdits();
}

void TChildForm::endHeldPress() {
    if (!pressHeld())
        return;
    mouse_.leftDown = mouse_.rightDown = false;
    endEdit();
}

canvas::CursorPicture TChildForm::triedCursor() const {
    return canvas::cursorPicture(doc_,
                                 selection_->floats() ? &selection_->state().floating : nullptr,
                                 env_.text.pendingText());
}

void TChildForm::showCheckReport() {
    CommitSelection();
    side_.showCheckReport(document::checkDocument(doc_, env_.session.files), doc_.modified);
}

void TChildForm::selectFinding(const document::Finding& finding) {
    const raster::Rect block = document::findingBlock(finding, doc_.format.imageSize);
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
    UpdateToolCursor();
    selection_->liftFinding(block);
    env_.refreshCommands();
}

void TChildForm::stampText(const std::function<void(document::Document&)>& stamp) {
    steps_->record("text", [&] { stamp(doc_); });
    UpdatePreview();
}

void TChildForm::showChange() {
    updateCaption();
    env_.refreshCommands();
}

void TChildForm::showStep(const document::EditStep* step) {
    if (session_.followStep(step))
        sizeView();
    updateCaption();
    RedrawView(canvas::Redraw::ViewAndPanels);
    env_.refreshCommands();
}

void TChildForm::updateCaption() {
    setWindowTitle(QString::fromStdString(session_.caption()));
}

}  // namespace kelvo::ui
