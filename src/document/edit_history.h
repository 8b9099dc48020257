#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/edit_step.h"

namespace kelvo::document {

// One document's undo and redo. An edit is opened before it touches the document and ended
// after; what it changed becomes one step. The steps held stay within a memory bound, the
// oldest going first. The history knows which state was last saved and whether a change
// not made a step (a press that painted nothing) came since: that is the document's
// Modified, kept nowhere else. Only EditSteps opens and ends edits.
class EditHistory {
  public:
    static constexpr std::size_t kDefaultByteLimit = std::size_t(64) << 20;

    explicit EditHistory(std::size_t byteLimit = kDefaultByteLimit) : byteLimit_(byteLimit) {}

    // Remembers the document as the start of an edit; an edit already open keeps its start.
    void begin(const Document& doc);
    bool isEditOpen() const { return start_.has_value(); }
    // Ends the open edit, recording what it changed as one step named `name` and forgetting
    // the steps undone before it. False when nothing changed or no edit was open.
    bool end(Document& doc, std::string name);
    // Ends the open edit by putting the document back as it was at its start.
    void abandon(Document& doc);
    // A change that is no step: the document counts as modified until the next save, or an
    // undo or redo that lands on the state saved.
    void markChanged() { changedUnsaved_ = true; }

    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // The name of the step Undo or Redo would take; empty when there is none.
    const std::string& undoName() const;
    const std::string& redoName() const;
    // Takes back the last step, or does again the last one undone. They return the step
    // applied (null when there was none), valid until the next change of the history.
    const EditStep* undo(Document& doc);
    const EditStep* redo(Document& doc);
    // Undo of the open edit: abandons it as an undo does.
    void undoOpenEdit(Document& doc);

    // The document as it is now is the one on disk. Saved while an edit is open (a stroke
    // whose button is still held), that state is the saved one only if the edit ends there.
    void markSaved(Document& doc);
    // The document differs from the state last saved, that state can no longer be reached, or
    // a change came since that is no step.
    bool isModified() const { return changedUnsaved_ || currentId() != savedId_; }

    std::size_t bytes() const { return bytes_; }
    std::size_t stepCount() const { return done_.size() + undone_.size(); }

  private:
    std::uint64_t currentId() const { return done_.empty() ? baseId_ : done_.back().id; }
    void keepWithinLimit();
    // Once the edit open at a save has ended, whether the history reached the state saved.
    void placeSavedState(const Document& doc);

    std::size_t byteLimit_;
    std::size_t bytes_ = 0;
    std::deque<EditStep> done_;
    std::vector<EditStep> undone_;
    std::optional<DocumentSnapshot> start_;
    // States are named by the id of the step that made them; the oldest one kept by baseId_.
    std::uint64_t nextId_ = 1;
    std::uint64_t baseId_ = 0;
    std::uint64_t savedId_ = 0;
    // The document as saved while an edit was open, until that edit ends.
    std::optional<DocumentSnapshot> savedMidEdit_;
    bool changedUnsaved_ = false;
};

}  // namespace kelvo::document
