/*
 * Checks what a ChangeReport tells its listeners about a Document. The tests mostly write straight
 * to the document's fields inside a scope without telling the report, so it has to find those
 * changes itself when the scope ends; note() hands it a kind directly. A listening Recorder keeps
 * the reports it gets, and the tests compare their number, order and contents.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "document/change_report.h"
#include "document/edit_steps.h"

namespace kelvo::document {
namespace {

// Every report, in order.
class Recorder final : public ChangeListener {
  public:
    void documentChanged(const Changes& changes) override {
        reports.push_back(changes);
        // The report is stored before react runs, so a report that react causes lands after the
        // one being told.
        if (react)
            react();
    }
    std::vector<Changes> reports;
    std::function<void()> react;
};

class ChangeReportTest : public ::testing::Test {
  protected:
    ChangeReportTest() {
        doc.format.setDetail(0);
        doc.picToUse.setBitmap(raster::Bitmap(32, 32, 4));
        doc.picMask.setBitmap(raster::Bitmap(32, 32, 1));
        doc.loading = false;
        { const auto loaded = report.scope(); }
        // Subscribed after the empty scope above has ended, so anything that scope reports about
        // the set-up is not recorded.
        report.subscribe(recorder);
    }

    Document doc;
    EditHistory history;
    // Members are built in this order, so steps does not exist yet when report is given it:
    // ChangeReport's constructor may keep the reference but must not use it.
    ChangeReport report{doc, steps};
    EditSteps steps{doc, history, report, [](const EditStep&) {}};
    Recorder recorder;
};

TEST_F(ChangeReportTest, TheDocumentsOwnChangesAreFoundAndNamed) {
    const struct {
        const char* name;
        std::function<void(Document&)> change;
        Changes expected;
    } cases[] = {
        {"pixel",
         [](Document& d) {
             d.picToUse.setPixel({3, 4}, raster::kWhite);
         },
         {Change::Pixels}},
        {"mask",
         [](Document& d) {
             d.picMask.setPixel({3, 4}, raster::kWhite);
         },
         {Change::Mask}},
        {"hot spot", [](Document& d) { d.hotSpotX = 5; }, {Change::HotSpot}},
        {"format", [](Document& d) { d.format.setDetail(2); }, {Change::Format}},
        {"palette", [](Document& d) { d.palette[7] = 9; }, {Change::Palette}},
        {"file name", [](Document& d) { d.fileName = "/a/b.ico"; }, {Change::FileName}},
        {"nothing", [](Document&) {}, {}},
    };
    // The document is not put back between cases, so a change is measured against what the case
    // before it left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.reports.clear();
        {
            const auto changing = report.scope();
            c.change(doc);
        }
        const std::vector<Changes> expected =
            c.expected.empty() ? std::vector<Changes>{} : std::vector<Changes>{c.expected};
        // Reports are rebuilt from their kinds alone, which leaves the area out of the comparison.
        // Modified is looked for although no case expects it, so a stray one fails; Paints, Text
        // and Background are not looked for.
        std::vector<Changes> kinds;
        for (const Changes& r : recorder.reports) {
            Changes k;
            for (Change one : {Change::Pixels, Change::Mask, Change::HotSpot, Change::Format,
                               Change::Palette, Change::Modified, Change::FileName})
                if (r.has(one))
                    k.add(one);
            kinds.push_back(k);
        }
        EXPECT_EQ(kinds, expected) << c.name;
    }
}

// A command's many changes, its nested calls' included, are one report at its end.
TEST_F(ChangeReportTest, ChangesInNestedScopesAreReportedOnceWhenTheOutermostEnds) {
    {
        const auto command = report.scope();
        doc.picToUse.setPixel({1, 2}, raster::kWhite);
        {
            const auto inner = report.scope();
            doc.picMask.setPixel({10, 20}, raster::kWhite);
            report.note(Change::Paints);
        }
        EXPECT_TRUE(recorder.reports.empty());
        doc.hotSpotY = 3;
    }
    ASSERT_EQ(recorder.reports.size(), 1u);
    const Changes& r = recorder.reports[0];
    EXPECT_TRUE(r.has(Change::Pixels) && r.has(Change::Mask) && r.has(Change::Paints) &&
                r.has(Change::HotSpot));
    EXPECT_FALSE(r.has(Change::Format));
    // The pixels (1, 2) and (10, 20) are joined in one rectangle whose right and bottom edges are
    // exclusive: 10 + 1 = 11 and 20 + 1 = 21.
    EXPECT_EQ(r.area(), (raster::Rect{1, 2, 11, 21}));
}

TEST_F(ChangeReportTest, ANoteOutsideAScopeIsReportedAtOnceAndNothingNewGivesNoReport) {
    report.note(Change::Background);
    ASSERT_EQ(recorder.reports.size(), 1u);
    EXPECT_TRUE(recorder.reports[0].has(Change::Background));
    { const auto quiet = report.scope(); }
    EXPECT_EQ(recorder.reports.size(), 1u);
}

// What a listener changes while it is told comes in a report of its own, to every listener.
TEST_F(ChangeReportTest, AChangeMadeWhileListenersAreToldIsReportedNext) {
    Recorder second;
    report.subscribe(second);
    recorder.react = [&] {
        recorder.react = nullptr;
        const auto changing = report.scope();
        doc.hotSpotX = 7;
    };
    report.note(Change::Text);
    ASSERT_EQ(second.reports.size(), 2u);
    EXPECT_TRUE(second.reports[0].has(Change::Text));
    EXPECT_TRUE(second.reports[1].has(Change::HotSpot));
    EXPECT_FALSE(second.reports[1].has(Change::Text));
    // second is a local and dies before the fixture's report does, so it has to be taken off the
    // list first.
    report.unsubscribe(second);
    report.note(Change::Text);
    EXPECT_EQ(second.reports.size(), 2u);
}

}  // namespace
}  // namespace kelvo::document
