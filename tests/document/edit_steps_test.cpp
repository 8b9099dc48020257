#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/edit_steps.h"

namespace kelvo::document {
namespace {

// How often the document's changes were reported.
class Reports final : public ChangeListener {
  public:
    void documentChanged(const Changes&) override { ++count; }
    int count = 0;
};

class EditStepsTest : public ::testing::Test {
  protected:
    EditStepsTest() {
        doc.loading = false;
        history.markSaved(doc);
        report.note(Change::Loaded);
        report.subscribe(reports);
    }
    // A press and its release, each reported as the window's press and release are.
    void press(const std::string& tool, int x) {
        std::optional<Transaction> held;
        {
            const auto pressing = report.scope();
            held.emplace(steps.beginPress(tool));
            steps.markChanged();
            doc.hotSpotX = x;
        }
        const auto releasing = report.scope();
        held->commit();
    }
    // A selection lifted: its step floats on, named `name`.
    void lift(const std::string& name) {
        Transaction step = steps.begin(name);
        doc.hotSpotX = 9;
        step.keepFloating();
    }

    Document doc;
    EditHistory history;
    ChangeReport report{doc, steps};
    EditSteps steps{doc, history, report,
                    [this](const EditStep& s) { followed.push_back(s.name); }};
    Reports reports;
    std::vector<std::string> followed;
};

TEST_F(EditStepsTest, APressIsOneStepNamedByItsTool) {
    press("pencil", 3);
    EXPECT_EQ(steps.undoName(), "pencil");
    EXPECT_TRUE(steps.modified());
    EXPECT_EQ(reports.count, 2);
    steps.undo();
    EXPECT_EQ(doc.hotSpotX, 0);
    EXPECT_EQ(steps.redoName(), "pencil");
    EXPECT_EQ(followed, std::vector<std::string>{"pencil"});
}

// The scope a step was begun in ends without a commit: the document is as it was.
TEST_F(EditStepsTest, AStepNeitherCommittedNorKeptFloatingIsAbandoned) {
    {
        Transaction step = steps.begin("import");
        doc.hotSpotY = 6;
    }
    EXPECT_EQ(doc.hotSpotY, 0);
    EXPECT_FALSE(history.isEditOpen());
    EXPECT_FALSE(steps.canUndo());
    EXPECT_FALSE(steps.modified());
}

// A command's step begun inside another's is part of it: it ends when the outer one does.
TEST_F(EditStepsTest, AStepBegunWhileAnotherIsOpenJoinsIt) {
    Transaction outer = steps.begin("outer");
    doc.hotSpotX = 1;
    {
        Transaction inner = steps.begin("inner");
        doc.hotSpotY = 2;
        inner.commit();
    }
    EXPECT_TRUE(history.isEditOpen());
    EXPECT_FALSE(history.canUndo());
    outer.commit();
    EXPECT_EQ(steps.undoName(), "outer");
    steps.undo();
    EXPECT_EQ((raster::Point{doc.hotSpotX, doc.hotSpotY}), (raster::Point{0, 0}));
}

// Saved while a press was held, the document changed by a command made meanwhile is not the
// file's, though the press's step has not ended.
TEST_F(EditStepsTest, AnEditJoiningAPressAfterASaveMarksTheDocument) {
    Transaction held = steps.beginPress("line");
    history.markSaved(doc);
    steps.record("import", [&] { doc.hotSpotX = 2; });
    EXPECT_TRUE(steps.modified());
    held.commit();
    EXPECT_TRUE(steps.modified());
}

// A press that lifted a selection leaves its step open until the selection is put down.
TEST_F(EditStepsTest, APressLiftingASelectionLeavesItsStepFloating) {
    {
        const auto releasing = report.scope();
        Transaction held = steps.beginPress("select");
        lift("selection");
        held.commit();
    }
    EXPECT_TRUE(steps.floats());
    EXPECT_TRUE(history.isEditOpen());
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(reports.count, 1);
    EXPECT_EQ(steps.undoName(), "selection");
    EXPECT_TRUE(steps.canUndo());
    steps.putDown("delete");
    EXPECT_FALSE(steps.floats());
    EXPECT_EQ(steps.undoName(), "delete");
}

TEST_F(EditStepsTest, AnEditWhileASelectionFloatsJoinsItsStep) {
    lift("paste");
    steps.record("palette", [&] { doc.hotSpotY = 4; });
    EXPECT_TRUE(history.isEditOpen());
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(steps.modified());
    EXPECT_EQ(steps.undoName(), "paste");
}

// A line pressed while a selection floats stamps it first; what the line draws afterwards
// is its own step.
TEST_F(EditStepsTest, APressGoesOnAsItsOwnStepOnceTheFloatingStepIsPutDown) {
    lift("selection");
    Transaction held = steps.beginPress("line");
    steps.putDown();
    doc.hotSpotY = 5;
    held.commit();
    EXPECT_EQ(steps.undoName(), "line");
    steps.undo();
    EXPECT_EQ((raster::Point{doc.hotSpotX, doc.hotSpotY}), (raster::Point{9, 0}));
    EXPECT_EQ(steps.undoName(), "selection");
}

// Undo while a selection floats gives back the document as it was before the lift, the
// edits joined to its step included, and leaves the earlier steps alone; a finding's pixels
// taken back make no change either.
TEST_F(EditStepsTest, UndoWhileASelectionFloatsTakesItAway) {
    press("pencil", 3);
    lift("paste");
    steps.record("palette", [&] { doc.hotSpotY = 4; });
    steps.undo();
    EXPECT_FALSE(steps.floats());
    EXPECT_EQ(doc.hotSpotX, 3);
    EXPECT_EQ(doc.hotSpotY, 0);
    EXPECT_TRUE(followed.empty());
    EXPECT_EQ(steps.undoName(), "pencil");
    EXPECT_FALSE(steps.canRedo());

    lift("selection");
    steps.takeBack();
    EXPECT_EQ(doc.hotSpotX, 3);
    EXPECT_EQ(steps.undoName(), "pencil");
}

TEST_F(EditStepsTest, UndoAndRedoWaitForAHeldPress) {
    press("pencil", 3);
    steps.undo();
    {
        Transaction held = steps.beginPress("pencil");
        EXPECT_TRUE(steps.pressHeld());
        steps.redo();
        steps.undo();
        EXPECT_EQ(followed.size(), 1u);
        held.commit();
    }
    EXPECT_TRUE(steps.canRedo());
    steps.redo();
    EXPECT_EQ(doc.hotSpotX, 3);
}

// A step open (a press not yet released, a floating selection) would be lost by a redo.
TEST_F(EditStepsTest, RedoIsRefusedWhileAStepIsOpen) {
    press("pencil", 3);
    steps.undo();
    Transaction open = steps.begin("palette");
    EXPECT_FALSE(steps.canRedo());
    steps.redo();
    EXPECT_EQ(doc.hotSpotX, 0);
    EXPECT_EQ(followed.size(), 1u);
}

struct MarkCase {
    const char* name;
    bool marked;
    bool changed;
    bool modified;
};

class MarkedChange : public EditStepsTest, public ::testing::WithParamInterface<MarkCase> {};

// A press on the view marks the document: work the close question must not lose, though it
// painted nothing and made no step.
TEST_P(MarkedChange, KeepsTheDocumentModifiedUntilTheNextSave) {
    Transaction step = steps.beginPress("picker");
    if (GetParam().marked)
        steps.markChanged();
    doc.hotSpotY = GetParam().changed ? 5 : 0;
    step.commit();
    EXPECT_EQ(steps.modified(), GetParam().modified);
    EXPECT_EQ(history.canUndo(), GetParam().changed);
    history.markSaved(doc);
    EXPECT_FALSE(steps.modified());
}

INSTANTIATE_TEST_SUITE_P(EditSteps, MarkedChange,
                         ::testing::Values(MarkCase{"NotMarkedNoChange", false, false, false},
                                           MarkCase{"NotMarkedChange", false, true, true},
                                           MarkCase{"MarkedNoChange", true, false, true},
                                           MarkCase{"MarkedChange", true, true, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// An undo that lands on the state saved clears the mark a press left.
TEST_F(EditStepsTest, AnUndoLandingOnTheSavedStateClearsAPresssMark) {
    press("pencil", 3);
    {
        Transaction picker = steps.beginPress("picker");
        steps.markChanged();
        picker.commit();
    }
    EXPECT_TRUE(steps.modified());
    steps.undo();
    EXPECT_FALSE(steps.modified());
}

}  // namespace
}  // namespace kelvo::document
