/*
 * Lets overlapping edits share the one edit the history keeps open. Each transaction has an entry
 * in open_, and owner_ tells whose end also ends the history's edit; the others just leave the
 * list. Before the history ends or abandons its edit, owner_ is cleared, and if entries remain the
 * oldest becomes the owner of a fresh edit.
 */
#include "document/edit_steps.h"

#include <algorithm>

namespace kelvo::document {

Transaction::~Transaction() {
    // The pointer is null once the step was committed, kept floating or moved from, so a step ends
    // only once.
    if (steps_)
        steps_->abandon(id_);
}

void Transaction::commit() {
    // The pointer is cleared before the call, so the destructor does not abandon the step even if
    // the commit throws.
    if (EditSteps* steps = std::exchange(steps_, nullptr))
        steps->commit(id_);
}

void Transaction::keepFloating() {
    if (EditSteps* steps = std::exchange(steps_, nullptr))
        steps->keepFloating(id_);
}

Transaction EditSteps::begin(std::string name) {
    return begin(std::move(name), false);
}

Transaction EditSteps::beginPress(std::string name) {
    return begin(std::move(name), true);
}

Transaction EditSteps::begin(std::string name, bool press) {
    const std::uint64_t id = nextId_++;
    open_.push_back({id, std::move(name), press});
    // Ids start at 2, clear of kNone and kFloating. If step 2 is open, step 3 joins it and owner_
    // stays 2; a floating step is joined the same way.
    if (!history_.isEditOpen()) {
        history_.begin(doc_);
        owner_ = id;
    }
    return Transaction(*this, id);
}

void EditSteps::record(const std::string& name, const std::function<void()>& edit) {
    // Declared before the step so that it outlives it: if `edit` throws, the step is abandoned
    // while this scope is still open.
    const auto changing = changes_.scope();
    Transaction step = begin(name);
    edit();
    step.commit();
}

EditSteps::Open EditSteps::take(std::uint64_t id) {
    // The id must be in open_, as the result is dereferenced without a test.
    const auto found =
        std::find_if(open_.begin(), open_.end(), [id](const Open& o) { return o.id == id; });
    Open open = std::move(*found);
    open_.erase(found);
    return open;
}

// An edit that joined another step is a change until that one ends: a floating selection
// put down where it was lifted, or a press whose file was saved while it was held.
void EditSteps::commit(std::uint64_t id) {
    const auto changing = changes_.scope();
    const Open open = take(id);
    if (owner_ != id) {
        history_.markChanged();
        return;
    }
    owner_ = kNone;
    history_.end(doc_, open.name);
    reopenForOpenSteps();
}

void EditSteps::abandon(std::uint64_t id) {
    const auto changing = changes_.scope();
    take(id);
    if (owner_ != id)
        return;
    owner_ = kNone;
    history_.abandon(doc_);
    reopenForOpenSteps();
}

void EditSteps::keepFloating(std::uint64_t id) {
    const auto changing = changes_.scope();
    floatingName_ = take(id).name;
    owner_ = kFloating;
}

void EditSteps::putDown() {
    putDown(floatingName_);
}

void EditSteps::putDown(const std::string& name) {
    if (!floats())
        return;
    const auto changing = changes_.scope();
    owner_ = kNone;
    history_.end(doc_, name);
    reopenForOpenSteps();
}

void EditSteps::takeBack() {
    if (!floats())
        return;
    const auto changing = changes_.scope();
    owner_ = kNone;
    history_.abandon(doc_);
    reopenForOpenSteps();
}

void EditSteps::reopenForOpenSteps() {
    if (open_.empty())
        return;
    // The new edit starts from the document as it stands now, after the ended step's changes.
    history_.begin(doc_);
    owner_ = open_.front().id;
}

bool EditSteps::pressHeld() const {
    return std::any_of(open_.begin(), open_.end(), [](const Open& o) { return o.press; });
}

// Undo with a step still being made would tear it.
void EditSteps::undo() {
    if (!open_.empty())
        return;
    const auto changing = changes_.scope();
    // The floating step is still the history's open edit, so it is undone as such, and followStep_
    // is not called.
    if (floats()) {
        owner_ = kNone;
        history_.undoOpenEdit(doc_);
        return;
    }
    if (const EditStep* step = history_.undo(doc_))
        followStep_(*step);
}

void EditSteps::redo() {
    // canRedo is false while the history has an open edit, so Redo is refused while something
    // floats, though Undo is not.
    if (!open_.empty() || !canRedo())
        return;
    const auto changing = changes_.scope();
    if (const EditStep* step = history_.redo(doc_))
        followStep_(*step);
}

}  // namespace kelvo::document
