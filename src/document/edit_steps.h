#pragma once

#include <functional>
#include <string>

#include "document/change_report.h"
#include "document/document.h"
#include "document/edit_history.h"

namespace kelvo::document {

// Something floating over the document, such as a selection, whose undo step stays open
// until it is put down.
class FloatingStep {
  public:
    virtual ~FloatingStep() = default;
    virtual bool floats() const = 0;
    // What Undo calls the step while it floats.
    virtual const std::string& stepName() const = 0;
    // Takes it away and gives back the document as it was before it floated; false when
    // nothing floats.
    virtual bool abandon() = 0;
};

// What the undo steps ask of the window showing the document.
class StepWindow {
  public:
    virtual ~StepWindow() = default;
    // A mouse press is being made into a step; Undo and Redo wait for its release.
    virtual bool pressHeld() const = 0;
    // A text waits to be stamped: work the close question must not lose, though not a step.
    virtual bool textPending() const = 0;
    // Undo or redo brought the document to `step`'s other side; null when a floating
    // selection was abandoned.
    virtual void showStep(const EditStep* step) = 0;
};

// When one document's undo steps begin and end: a press, a command or a text is one step;
// while something floats its step runs on, an edit made meanwhile joining it; Undo while
// it floats takes it away.
class EditSteps {
  public:
    EditSteps(Document& doc, EditHistory& history, ChangeReport& changes, FloatingStep& floating,
              StepWindow& window)
        : doc_(doc), history_(history), changes_(changes), floating_(floating), window_(window) {}

    // A press begins a step.
    void begin() { history_.begin(doc_); }
    // Its release ends it under the tool's name, unless a selection was lifted meanwhile:
    // that step runs on.
    void endPress(const std::string& stepName);
    // Ends the open step under `stepName`.
    void finish(const std::string& stepName);
    // Runs `edit` on the document as one step named `stepName`.
    void record(const std::string& stepName, const std::function<void()>& edit);

    bool canUndo() const { return history_.canUndo() || floating_.floats(); }
    bool canRedo() const { return history_.canRedo() && !history_.isEditOpen(); }
    // What Undo and Redo would take, for their hints; empty when nothing.
    std::string undoName() const;
    std::string redoName() const { return history_.redoName(); }
    void undo();
    void redo();

  private:
    Document& doc_;
    EditHistory& history_;
    ChangeReport& changes_;
    FloatingStep& floating_;
    StepWindow& window_;
};

}  // namespace kelvo::document
