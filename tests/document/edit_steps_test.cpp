#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/edit_steps.h"

namespace kelvo::document {
namespace {

// A selection lifted from the document: its step opens at the lift and stays open while
// it floats.
class LiftedBlock final : public FloatingStep {
  public:
    LiftedBlock(Document& doc, EditHistory& history) : doc_(doc), history_(history) {}
    void lift(std::string name) {
        history_.begin(doc_);
        doc_.hotSpotX = 9;
        name_ = std::move(name);
        floats_ = true;
    }
    bool floats() const override { return floats_; }
    const std::string& stepName() const override { return name_; }
    bool abandon() override {
        if (!floats_)
            return false;
        floats_ = false;
        history_.abandon(doc_);
        return true;
    }

  private:
    Document& doc_;
    EditHistory& history_;
    std::string name_;
    bool floats_ = false;
};

// What the window was asked to show, and how often the document's changes were reported.
class WatchedWindow final : public StepWindow, public ChangeListener {
  public:
    bool pressHeld() const override { return pressing; }
    bool textPending() const override { return typing; }
    void showStep(const EditStep* step) override {
        shown.push_back(step ? step->name : std::string("abandoned"));
    }
    void documentChanged(const Changes&) override { ++changes; }

    bool pressing = false;
    bool typing = false;
    int changes = 0;
    std::vector<std::string> shown;
};

class EditStepsTest : public ::testing::Test {
  protected:
    EditStepsTest() {
        doc.loading = false;
        history.markSaved(doc);
        report.note(Change::Loaded);
        report.subscribe(window);
    }
    // A press and its release, each reported as the window's press and release are.
    void press(const std::string& tool, int x) {
        {
            const auto pressing = report.scope();
            steps.begin();
            doc.hotSpotX = x;
        }
        const auto releasing = report.scope();
        steps.endPress(tool);
    }

    Document doc;
    EditHistory history;
    ChangeReport report{doc, history};
    LiftedBlock floating{doc, history};
    WatchedWindow window;
    EditSteps steps{doc, history, report, floating, window};
};

TEST_F(EditStepsTest, APressIsOneStepNamedByItsTool) {
    press("pencil", 3);
    EXPECT_EQ(steps.undoName(), "pencil");
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(window.changes, 2);
    steps.undo();
    EXPECT_EQ(doc.hotSpotX, 0);
    EXPECT_EQ(steps.redoName(), "pencil");
    EXPECT_EQ(window.shown, std::vector<std::string>{"pencil"});
}

// A press that lifted a selection leaves its step open until the selection is put down.
TEST_F(EditStepsTest, APressLiftingASelectionLeavesItsStepOpen) {
    {
        const auto releasing = report.scope();
        steps.begin();
        floating.lift("selection");
        steps.endPress("select");
    }
    EXPECT_TRUE(history.isEditOpen());
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(window.changes, 1);
    EXPECT_EQ(steps.undoName(), "selection");
    EXPECT_TRUE(steps.canUndo());
}

TEST_F(EditStepsTest, AnEditWhileASelectionFloatsJoinsItsStep) {
    floating.lift("paste");
    steps.record("palette", [&] { doc.hotSpotY = 4; });
    EXPECT_TRUE(history.isEditOpen());
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(doc.modified);
    EXPECT_EQ(window.changes, 1);
    EXPECT_EQ(steps.undoName(), "paste");
}

// Undo while a selection floats gives back the document as it was before the lift, the
// edits joined to its step included, and leaves the earlier steps alone.
TEST_F(EditStepsTest, UndoWhileASelectionFloatsTakesItAway) {
    press("pencil", 3);
    floating.lift("paste");
    steps.record("palette", [&] { doc.hotSpotY = 4; });
    steps.undo();
    EXPECT_FALSE(floating.floats());
    EXPECT_EQ(doc.hotSpotX, 3);
    EXPECT_EQ(doc.hotSpotY, 0);
    EXPECT_EQ(window.shown, std::vector<std::string>{"abandoned"});
    EXPECT_EQ(steps.undoName(), "pencil");
    EXPECT_FALSE(steps.canRedo());
}

TEST_F(EditStepsTest, UndoAndRedoWaitForAHeldPress) {
    press("pencil", 3);
    steps.undo();
    window.pressing = true;
    steps.redo();
    steps.undo();
    EXPECT_EQ(window.shown.size(), 1u);
    EXPECT_TRUE(steps.canRedo());
    window.pressing = false;
    steps.redo();
    EXPECT_EQ(doc.hotSpotX, 3);
}

// A step open (a press not yet released, a floating selection) would be lost by a redo.
TEST_F(EditStepsTest, RedoIsRefusedWhileAStepIsOpen) {
    press("pencil", 3);
    steps.undo();
    steps.begin();
    EXPECT_FALSE(steps.canRedo());
    steps.redo();
    EXPECT_EQ(doc.hotSpotX, 0);
    EXPECT_EQ(window.shown.size(), 1u);
}

struct PendingTextCase {
    const char* name;
    bool typing;
    bool changed;
    bool modified;
};

class PendingText : public EditStepsTest, public ::testing::WithParamInterface<PendingTextCase> {};

// A pending text is work the close question must not lose, though not yet a step.
TEST_P(PendingText, KeepsTheDocumentModifiedAfterAStep) {
    window.typing = GetParam().typing;
    steps.record("palette", [&] { doc.hotSpotY = GetParam().changed ? 5 : 0; });
    EXPECT_EQ(doc.modified, GetParam().modified);
    EXPECT_EQ(history.canUndo(), GetParam().changed);
}

INSTANTIATE_TEST_SUITE_P(EditSteps, PendingText,
                         ::testing::Values(PendingTextCase{"NoTextNoChange", false, false, false},
                                           PendingTextCase{"NoTextChange", false, true, true},
                                           PendingTextCase{"TextNoChange", true, false, true},
                                           PendingTextCase{"TextChange", true, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kelvo::document
