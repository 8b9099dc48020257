/*
 * Checks undo and redo on documents built in memory, with no files involved. An edit is bracketed
 * by begin and end, or dropped by abandon; end compares the document with its state at begin and
 * records a step only if something differs. The tests keep whole copies of the document and
 * compare them with what undo and redo restore. They also follow isModified, which depends on
 * whether the document is in the state given to markSaved, not on how many edits were made.
 */
#include <gtest/gtest.h>

#include <functional>

#include "document/edit_history.h"

namespace kelvo::document {
namespace {

// A document in memory: 16 grey levels, all transparent, hot spot at the corner.
Document makeDocument(int detail) {
    Document doc;
    doc.format.setDetail(detail);
    const int size = doc.format.imageSize;
    std::vector<raster::Colour> colours;
    // Fills only the first 16 palette entries, at four bytes each, and leaves the fourth byte
    // alone. Entry 5, for example, gets level 80 in bytes 20 to 22.
    for (std::size_t i = 0; i < 16; ++i) {
        const auto level = std::uint8_t(i * 16);
        colours.push_back(raster::rgb(level, level, level));
        doc.palette[4 * i] = doc.palette[4 * i + 1] = doc.palette[4 * i + 2] = level;
    }
    doc.picToUse.setBitmap(raster::Bitmap(size, size, doc.format.bitCount, colours));
    doc.picMask.setBitmap(raster::Bitmap(size, size, 1));
    // White in the mask, index 1, means transparent, so a new document shows none of its colours
    // until paint sets mask pixels to 0.
    doc.picMask.bitmap().fill(raster::kWhite);
    doc.loading = false;
    return doc;
}

// Sets the colour and makes the pixel opaque. Putting a painted pixel back therefore takes two
// steps: the old colour index and mask index 1.
void paint(Document& doc, int x, int y, std::uint8_t index) {
    doc.picToUse.bitmap().setIndex(x, y, index);
    doc.picMask.bitmap().setIndex(x, y, 0);
}

// Compares what an edit can change: detail, palette, hot spot, colours and mask. Other fields of
// the document are left out.
bool sameDocument(const Document& a, const Document& b) {
    return a.format.detail == b.format.detail && a.palette == b.palette &&
           a.hotSpotX == b.hotSpotX && a.hotSpotY == b.hotSpotY &&
           a.picToUse.bitmap() == b.picToUse.bitmap() && a.picMask.bitmap() == b.picMask.bitmap();
}

struct EditCase {
    const char* name;
    std::function<void(Document&)> edit;
};

class EachEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(EachEdit, IsUndoneAndRedoneExactlyWithModifiedFollowing) {
    Document doc = makeDocument(0);
    // Gives pixel (1, 1) a colour and opacity before the history starts, so the cases that change
    // only its colour or only its mask have something to restore.
    paint(doc, 1, 1, 3);
    EditHistory history;
    history.markSaved(doc);
    const Document before = doc;

    history.begin(doc);
    GetParam().edit(doc);
    ASSERT_TRUE(history.end(doc, GetParam().name));
    const Document after = doc;
    EXPECT_TRUE(history.isModified());
    EXPECT_EQ(history.undoName(), GetParam().name);

    // The second round shows that undoing and redoing a step does not use it up or alter what it
    // holds.
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(history.undo(doc), nullptr);
        EXPECT_TRUE(sameDocument(doc, before));
        EXPECT_FALSE(history.isModified());
        EXPECT_FALSE(history.canUndo());
        EXPECT_EQ(history.redoName(), GetParam().name);
        ASSERT_NE(history.redo(doc), nullptr);
        EXPECT_TRUE(sameDocument(doc, after));
        EXPECT_TRUE(history.isModified());
        EXPECT_FALSE(history.canRedo());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EachEdit,
    ::testing::Values(
        EditCase{"corner pixels", [](Document& d) { paint(d, 0, 0, 5), paint(d, 31, 31, 9); }},
        EditCase{"colour only", [](Document& d) { d.picToUse.bitmap().setIndex(1, 1, 7); }},
        EditCase{"mask only",
                 [](Document& d) {
                     d.picMask.bitmap().setIndex(1, 1, 1);
                     d.picMask.bitmap().setIndex(20, 3, 0);
                 }},
        EditCase{"hot spot", [](Document& d) { d.hotSpotX = 12, d.hotSpotY = 30; }},
        EditCase{"new format",
                 [](Document& d) {
                     // The new document has another size and more colours, so no rectangle of
                     // changed pixels could describe this edit. Byte 1000 belongs to palette entry
                     // 250, far beyond the 16 grey levels, and checks that the whole palette is
                     // restored.
                     Document other = makeDocument(2);
                     paint(other, 47, 47, 200);
                     other.palette[1000] = 99;
                     d.format = other.format;
                     d.palette = other.palette;
                     d.picToUse = other.picToUse;
                     d.picMask = other.picMask;
                 }},
        EditCase{"pixels and hot spot",
                 [](Document& d) {
                     paint(d, 10, 20, 15);
                     d.hotSpotX = 10;
                 }}),
    [](const auto& test) {
        // GoogleTest allows only letters, digits and underscores in these names, so the spaces are
        // replaced.
        std::string name = test.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

TEST(EditHistory, KeepsOnlyTheChangedRectangle) {
    Document doc = makeDocument(2);
    EditHistory history;
    history.begin(doc);
    paint(doc, 3, 4, 1);
    paint(doc, 5, 6, 1);
    ASSERT_TRUE(history.end(doc, "stroke"));
    ASSERT_NE(history.undo(doc), nullptr);
    // The step is reached through redo's return value, which is why the edit is undone first.
    const EditStep* step = history.redo(doc);
    ASSERT_NE(step, nullptr);
    // The right and bottom edges lie outside the rectangle: pixels 3 to 5 by 4 to 6 make 3x3. Nine
    // pixels, for colour and mask, before and after, give the 36 bytes checked below.
    EXPECT_EQ(step->rect, (raster::Rect{3, 4, 6, 7}));
    // Colour and mask of 3x3 pixels, before and after.
    EXPECT_EQ(step->before.size() + step->after.size(), 36u);
    EXPECT_FALSE(step->replacesPicture());
    // Less than one byte for each pixel of the picture, so the history cannot be holding a full
    // copy.
    EXPECT_LT(history.bytes(), 48u * 48u);
}

TEST(EditHistory, AnEditThatChangesNothingIsNoStepAndLeavesTheSavedState) {
    Document doc = makeDocument(1);
    EditHistory history;
    history.begin(doc);
    paint(doc, 2, 2, 4);
    paint(doc, 2, 2, 0);
    // paint has made the pixel opaque, so restoring its colour is not enough; the mask must go
    // back too before the document equals its start.
    doc.picMask.bitmap().setIndex(2, 2, 1);
    EXPECT_FALSE(history.end(doc, "picker"));
    EXPECT_FALSE(history.isModified());
    EXPECT_FALSE(history.canUndo());
}

TEST(EditHistory, ModifiedFollowsTheSavedStateAcrossUndoRedoAndNewEdits) {
    Document doc = makeDocument(0);
    EditHistory history;
    const auto edit = [&](int x) {
        // Each call paints a different pixel of the top row, so it makes a real step as long as x
        // is not repeated.
        history.begin(doc);
        paint(doc, x, 0, 2);
        history.end(doc, "dot");
    };
    edit(0);
    edit(1);
    history.markSaved(doc);
    EXPECT_FALSE(history.isModified());
    history.undo(doc);
    EXPECT_TRUE(history.isModified());
    history.undo(doc);
    EXPECT_TRUE(history.isModified());
    history.redo(doc);
    history.redo(doc);
    EXPECT_FALSE(history.isModified());

    // A new edit after undoing past the save forgets the way back to it.
    history.undo(doc);
    // There are two steps again, as there were at the save, but the second is a different one.
    // Comparing step counts would wrongly call the document saved here.
    edit(5);
    EXPECT_FALSE(history.canRedo());
    EXPECT_TRUE(history.isModified());
    history.undo(doc);
    EXPECT_TRUE(history.isModified());
    history.undo(doc);
    EXPECT_TRUE(history.isModified());
    EXPECT_FALSE(history.canUndo());
}

TEST(EditHistory, StaysWithinItsBoundDroppingTheOldestSteps) {
    Document doc = makeDocument(2);
    // A row of ten pixels takes 40 bytes for colour and mask, before and after, so 40 rows come to
    // only 1600. Reaching the bound of 4000 relies on bytes() counting more than pixels.
    EditHistory history(4000);
    // states[k] is the document after k edits. If 30 steps can be undone, the oldest state within
    // reach is states[10].
    std::vector<Document> states{doc};
    for (int i = 0; i < 40; ++i) {
        history.begin(doc);
        for (int x = 0; x < 10; ++x) paint(doc, x, i, std::uint8_t(i + 1));
        ASSERT_TRUE(history.end(doc, "row"));
        states.push_back(doc);
        EXPECT_LE(history.bytes(), 4000u);
    }
    int undone = 0;
    while (history.undo(doc)) ++undone;
    EXPECT_GT(undone, 0);
    EXPECT_LT(undone, 40);
    // Back at the oldest state kept, exactly; the state saved (the first) is out of reach.
    EXPECT_TRUE(sameDocument(doc, states[std::size_t(40 - undone)]));
    EXPECT_TRUE(history.isModified());
    while (history.redo(doc)) {
    }
    EXPECT_TRUE(sameDocument(doc, states.back()));
}

TEST(EditHistory, AbandonPutsTheDocumentBackAndRecordsNothing) {
    Document doc = makeDocument(0);
    paint(doc, 4, 4, 6);
    const Document before = doc;
    EditHistory history;
    history.begin(doc);
    // This pixel was painted before the edit began, so abandon must bring back index 6 and not a
    // blank pixel.
    paint(doc, 4, 4, 0);
    paint(doc, 8, 9, 11);
    // If this call started the edit afresh, abandon would restore only the hot spot and leave both
    // painted pixels in place.
    history.begin(doc);  // a second begin keeps the first start
    doc.hotSpotX = 3;
    history.abandon(doc);
    EXPECT_TRUE(sameDocument(doc, before));
    EXPECT_FALSE(history.isEditOpen());
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.isModified());
}

// A save while an edit is open (a stroke whose button is still held) writes the state in the
// middle of that edit; the document counts as saved afterwards only where it is that state.
struct SavedMidEditCase {
    const char* name;
    std::function<void(EditHistory&, Document&)> finish;  // after the save
    bool modifiedAfter;
    bool modifiedAfterUndo;  // of the last step, when there is one
};

void PrintTo(const SavedMidEditCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedMidEdit : public ::testing::TestWithParam<SavedMidEditCase> {};

TEST_P(SavedMidEdit, ModifiedTellsWhetherTheDocumentIsWhatWasSaved) {
    Document doc = makeDocument(0);
    EditHistory history;
    history.begin(doc);
    paint(doc, 2, 2, 5);
    // The edit is still open, so the saved state contains the pixel at (2, 2) and matches neither
    // the start of the edit nor, unless nothing more is drawn, its end.
    history.markSaved(doc);
    EXPECT_FALSE(history.isModified());
    GetParam().finish(history, doc);
    EXPECT_FALSE(history.isEditOpen());
    EXPECT_EQ(history.isModified(), GetParam().modifiedAfter);
    // undo returns null where the edit left no step, as when it was abandoned or came back to its
    // start; modifiedAfterUndo is then not looked at.
    if (history.undo(doc)) {
        EXPECT_EQ(history.isModified(), GetParam().modifiedAfterUndo);
        history.redo(doc);
        EXPECT_EQ(history.isModified(), GetParam().modifiedAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Finishes, SavedMidEdit,
    ::testing::Values(SavedMidEditCase{"ends_where_it_was_saved",
                                       [](EditHistory& h, Document& d) { h.end(d, "stroke"); },
                                       false, true},
                      SavedMidEditCase{"goes_on_after_the_save",
                                       [](EditHistory& h, Document& d) {
                                           paint(d, 3, 2, 5);
                                           h.end(d, "stroke");
                                       },
                                       true, true},
                      SavedMidEditCase{"comes_back_to_its_start",
                                       [](EditHistory& h, Document& d) {
                                           // Takes the stroke back by hand, colour and mask, so
                                           // end finds no change and records nothing. The document
                                           // is still modified, because the saved state holds the
                                           // stroke.
                                           d.picToUse.bitmap().setIndex(2, 2, 0);
                                           d.picMask.bitmap().setIndex(2, 2, 1);
                                           EXPECT_FALSE(h.end(d, "stroke"));
                                       },
                                       true, true},
                      SavedMidEditCase{"is_abandoned",
                                       [](EditHistory& h, Document& d) { h.abandon(d); }, true,
                                       true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace kelvo::document
