#include "document/edit_steps.h"

namespace kelvo::document {

// A lifted selection's step runs on until it is stamped or dropped.
void EditSteps::endPress(const std::string& stepName) {
    if (!floating_.floats())
        finish(stepName);
}

void EditSteps::finish(const std::string& stepName) {
    const auto changing = changes_.scope();
    history_.end(doc_, stepName);
    if (window_.textPending())
        doc_.modified = true;
}

void EditSteps::record(const std::string& stepName, const std::function<void()>& edit) {
    const auto changing = changes_.scope();
    // The floating step stays open until it is put down; the edit joins it, so putting it
    // down still counts as a change.
    if (floating_.floats()) {
        edit();
        doc_.modified = true;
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
    const auto changing = changes_.scope();
    if (floating_.abandon()) {
        window_.showStep(nullptr);
        return;
    }
    window_.showStep(history_.undo(doc_));
}

void EditSteps::redo() {
    if (!canRedo() || window_.pressHeld())
        return;
    const auto changing = changes_.scope();
    window_.showStep(history_.redo(doc_));
}

}  // namespace kelvo::document
