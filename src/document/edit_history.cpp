/*
 * Keeps undo and redo as two lists of steps, with the latest step at the back of each. An edit
 * starts with a snapshot, and its end stores the difference from it as a step. Each step's id also
 * names the state it leads to, so the document is modified when the current id is not the saved
 * one, or when a change without a step is marked.
 */
#include "document/edit_history.h"

#include <limits>
#include <utility>

namespace kelvo::document {

namespace {

// No state of the history carries this id.
constexpr std::uint64_t kNoState = std::numeric_limits<std::uint64_t>::max();
const std::string kNoName;

}  // namespace

void EditHistory::begin(const Document& doc) {
    if (!start_)
        start_ = snapshotOf(doc);
}

bool EditHistory::end(Document& doc, std::string name) {
    if (!start_)
        return false;
    std::optional<EditStep> step = stepBetween(*start_, doc);
    start_.reset();
    if (step) {
        // bytes_ counts undone steps too, so they are subtracted before the list is cleared.
        for (const EditStep& dropped : undone_) bytes_ -= dropped.bytes();
        undone_.clear();
        // Ids are not reused. Save at step 2, undo to 1, then edit: the new step is 3, and the
        // saved state 2 can no longer be matched.
        step->id = nextId_++;
        step->name = std::move(name);
        bytes_ += step->bytes();
        done_.push_back(std::move(*step));
        keepWithinLimit();
    }
    placeSavedState(doc);
    return step.has_value();
}

// The difference is applied backwards and then dropped, so the steps already undone stay available
// to redo.
void EditHistory::abandon(Document& doc) {
    if (!start_)
        return;
    const DocumentSnapshot start = std::move(*start_);
    start_.reset();
    if (std::optional<EditStep> step = stepBetween(start, doc))
        applyBefore(*step, doc);
    placeSavedState(doc);
}

void EditHistory::undoOpenEdit(Document& doc) {
    abandon(doc);
    changedUnsaved_ = false;
}

const std::string& EditHistory::undoName() const {
    return done_.empty() ? kNoName : done_.back().name;
}

const std::string& EditHistory::redoName() const {
    return undone_.empty() ? kNoName : undone_.back().name;
}

const EditStep* EditHistory::undo(Document& doc) {
    if (done_.empty())
        return nullptr;
    // Must come before the step moves, while currentId() still names the state the document is in.
    placeSavedState(doc);
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    applyBefore(undone_.back(), doc);
    changedUnsaved_ = false;
    return &undone_.back();
}

const EditStep* EditHistory::redo(Document& doc) {
    if (undone_.empty())
        return nullptr;
    placeSavedState(doc);
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    applyAfter(done_.back(), doc);
    changedUnsaved_ = false;
    return &done_.back();
}

void EditHistory::markSaved(Document& doc) {
    savedId_ = currentId();
    savedMidEdit_.reset();
    // With an edit open, the document may already differ from the state currentId() names, so a
    // snapshot is kept to settle it when the edit ends.
    if (start_)
        savedMidEdit_ = snapshotOf(doc);
    changedUnsaved_ = false;
}

// The state now is the saved one if it is what was saved; otherwise no state is.
void EditHistory::placeSavedState(const Document& doc) {
    if (!savedMidEdit_)
        return;
    // If the stroke went on after the save, the states differ and kNoState keeps the document
    // modified until the next save.
    savedId_ = stepBetween(*savedMidEdit_, doc) ? kNoState : currentId();
    savedMidEdit_.reset();
}

// The oldest steps go first; the state before the oldest one kept becomes the base.
void EditHistory::keepWithinLimit() {
    while (bytes_ > byteLimit_ && !done_.empty()) {
        bytes_ -= done_.front().bytes();
        // Read before the pop. A step larger than the whole limit is dropped as well, and its id
        // as base still names the current state.
        baseId_ = done_.front().id;
        done_.pop_front();
    }
}

}  // namespace kelvo::document
