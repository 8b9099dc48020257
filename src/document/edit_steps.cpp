#include "document/edit_steps.h"

namespace kelvo::document {

// A lifted selection's step runs on until it is stamped or dropped; the change shows at once.
void EditSteps::endPress(const std::string& stepName) {
    if (floating_.floats())
        window_.showChange();
    else
        finish(stepName);
}

void EditSteps::finish(const std::string& stepName) {
    history_.end(doc_, stepName);
    if (window_.textPending())
        doc_.modified = true;
    window_.showChange();
}

void EditSteps::record(const std::string& stepName, const std::function<void()>& edit) {
    // The floating step stays open until it is put down; the edit joins it, so putting it
    // down still counts as a change.
    if (floating_.floats()) {
        edit();
        doc_.modified = true;
        window_.showChange();
        return;
    }
    history_.begin(doc_);
    edit();
    finish(stepName);
}

std::string EditSteps::undoName() const {
    return floating_.floats() ? floating_.stepName() : history_.undoName();
}

void EditSteps::undo() {
    if (window_.pressHeld())
        return;
    if (floating_.abandon()) {
        window_.showStep(nullptr);
        return;
    }
    window_.showStep(history_.undo(doc_));
}

void EditSteps::redo() {
    if (canRedo() && !window_.pressHeld())
        window_.showStep(history_.redo(doc_));
}

}  // namespace kelvo::document
