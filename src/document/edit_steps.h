#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "document/change_report.h"
#include "document/document.h"
#include "document/edit_history.h"

namespace kelvo::document {

class EditSteps;

// One undo step being made: begun before its edit touches the document, it is abandoned,
// the document put back, when it goes out of scope unless it was committed or kept
// floating. One begun while another is open joins that one, whose step it becomes part of.
class [[nodiscard]] Transaction {
  public:
    Transaction(Transaction&& other) noexcept
        : steps_(std::exchange(other.steps_, nullptr)), id_(other.id_) {}
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();

    // What changed since the step began becomes one undo step, under the name it was begun
    // with; joined to another step, it only leaves that one to end.
    void commit();
    // The step runs on after its scope as the floating step, under the name it was begun
    // with, until it is put down or undone: a floating selection's.
    void keepFloating();

  private:
    friend class EditSteps;
    Transaction(EditSteps& steps, std::uint64_t id) : steps_(&steps), id_(id) {}

    EditSteps* steps_;
    std::uint64_t id_;
};

// The one owner of a document's undo steps: when they begin and end. A press, a command or
// a text is one step; while something floats its step runs on, an edit made meanwhile
// joining it, and Undo while it floats takes it away. Every call that changes what Undo and
// Redo would do is reported.
class EditSteps {
  public:
    // `followStep` is told of each step undone or redone.
    EditSteps(Document& doc, EditHistory& history, ChangeReport& changes,
              std::function<void(const EditStep&)> followStep)
        : doc_(doc), history_(history), changes_(changes), followStep_(std::move(followStep)) {}

    Transaction begin(std::string name);
    // A press on the view: Undo and Redo wait until its step ends.
    Transaction beginPress(std::string name);
    // Runs `edit` on the document as one step named `name`.
    void record(const std::string& name, const std::function<void()>& edit);
    // A change that is not a step (yet), such as a pasted picture floating.
    void markChanged() { history_.markChanged(); }

    bool floats() const { return owner_ == kFloating; }
    // What Undo calls the floating step: "selection" for a lifted block.
    const std::string& floatingName() const { return floatingName_; }
    // Ends the floating step as one undo step, under its own name or `name`.
    void putDown();
    void putDown(const std::string& name);
    // Ends the floating step by putting the document back as it was: no step, no change.
    void takeBack();

    bool pressHeld() const;
    // No step is being made and nothing floats.
    bool idle() const { return open_.empty() && !floats(); }
    bool canUndo() const { return history_.canUndo() || floats(); }
    bool canRedo() const { return history_.canRedo() && !history_.isEditOpen(); }
    // What Undo and Redo would take, for their captions; empty when nothing.
    const std::string& undoName() const { return floats() ? floatingName_ : history_.undoName(); }
    const std::string& redoName() const { return history_.redoName(); }
    bool modified() const { return history_.isModified(); }
    void undo();
    void redo();

  private:
    friend class Transaction;
    struct Open {
        std::uint64_t id;
        std::string name;
        bool press;
    };
    static constexpr std::uint64_t kNone = 0;
    static constexpr std::uint64_t kFloating = 1;

    Transaction begin(std::string name, bool press);
    Open take(std::uint64_t id);
    void commit(std::uint64_t id);
    void abandon(std::uint64_t id);
    void keepFloating(std::uint64_t id);
    // A step still open once the one it joined has ended makes a step of its own from here.
    void reopenForOpenSteps();

    Document& doc_;
    EditHistory& history_;
    ChangeReport& changes_;
    std::function<void(const EditStep&)> followStep_;
    // The steps begun and not yet ended, the outermost first.
    std::vector<Open> open_;
    // Whose the history's open edit is: an open step's id, the floating step, or none.
    std::uint64_t owner_ = kNone;
    std::uint64_t nextId_ = kFloating + 1;
    std::string floatingName_;
};

}  // namespace kelvo::document
