// The document window's undo steps: the edits of the tools, the commands and the text,
// and undo and redo.

#include "document/ui/child_form.h"

namespace kelvo::ui {

void TChildForm::endEdit() {
    // A lifted selection's step runs on until it is stamped or dropped; the caption shows
    // the change at once.
    if (selection_->floats())
        updateCaption();
    else
        finishEdit(controller_.currentTool().stepName());
}

void TChildForm::endHeldPress() {
    if (!mouse_.leftDown && !mouse_.rightDown)
        return;
    mouse_.leftDown = mouse_.rightDown = false;
    endEdit();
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
    return selection_->floats() ? selection_->stepName() : history_.undoName();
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

}  // namespace kelvo::ui
