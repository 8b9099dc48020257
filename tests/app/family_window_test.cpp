// A document of several images in its window, through the real widgets: the strip, the
// Image menu's commands and their keys, painting, undo and saving.
#include <QListWidget>
#include <QMenu>
#include <QScreen>

#include "document/ui/add_image_form.h"
#include "document/ui/check_report_window.h"
#include "family_window_fixture.h"
#include "real_world_files.h"

namespace kelvo::testing {
namespace {

using platform::Button;
using platform::MessageKind;

// Both sizes of window depend on the scale of the view: a 48x48 image is drawn at 8 screen pixels
// per image pixel, so 48 * 8 = 384 each way. Any height given to the strip would make the window
// taller than wide, so the exact square also proves that a hidden strip takes no room. With one
// image there is nothing to remove or step to, yet adding must stay possible.
TEST_F(FamilyWindowTest, AOneImageDocumentShowsNoStripAndKeepsItsSize) {
    start();
    ui::TChildForm* doc = newDocument(0, 2, home("one.ico"));
    EXPECT_FALSE(strip(doc)->isVisible());
    EXPECT_EQ(doc->size(), QSize(384, 384));
    EXPECT_FALSE(frame->commands().action(ui::CommandId::RemoveImage)->isEnabled());
    EXPECT_FALSE(frame->commands().action(ui::CommandId::NextImage)->isEnabled());
    EXPECT_TRUE(frame->commands().action(ui::CommandId::AddImage)->isEnabled());
}

TEST_F(FamilyWindowTest, TheStripShowsEveryImageAtItsSizeWithItsSizeAndDepth) {
    ui::TChildForm* doc = openFamily("three.ico", familyOfThree());
    ASSERT_NE(doc, nullptr);
    expectShowsCurrentImage(doc);
    // The first image is current on opening: 32 pixels at 10 screen pixels each give 320. The
    // strip adds its height below or above that without narrowing the view.
    EXPECT_EQ(doc->size(), QSize(320, 320 + strip(doc)->height()));
    ASSERT_EQ(strip(doc)->cellCount(), 3u);
    // Cells hold their image unscaled, so their sizes follow the file's order of 32, 64 and 48,
    // which is not an order by size.
    EXPECT_EQ(strip(doc)->cell(1)->image().size(), QSize(64, 64));
    EXPECT_EQ(strip(doc)->cell(2)->image().size(), QSize(48, 48));
    EXPECT_EQ(strip(doc)->cell(0)->accessibleName(), "Image 1 of 3, 32x32 16-colour");
    EXPECT_EQ(strip(doc)->cell(1)->accessibleName(), "Image 2 of 3, 64x64 32-bit PNG");
    EXPECT_EQ(strip(doc)->cell(1)->toolTip(), "64x64 32-bit PNG, kept as it is");
    EXPECT_FALSE(strip(doc)->accessibleName().isEmpty());
    // A 32-bit image shows blended over the background colour: white, at alpha 0.
    EXPECT_EQ(strip(doc)->cell(1)->image().pixel(0, 0), qRgb(255, 255, 255));
    // Checks the blend at a partly transparent pixel. The weights 126 and 129 add up to 255, so
    // the sum is red 63 at alpha 126 over white 255: (7938 + 32895) / 255 = 160 in whole numbers.
    // The tolerance of 2 allows for another way of rounding.
    const QRgb half = strip(doc)->cell(1)->image().pixel(63, 2);
    EXPECT_NEAR(qRed(half), (63 * 126 + 255 * 129) / 255, 2);
}

// Walks the current image through clicks, keys and a command. Index 1 is the PNG image that cannot
// be edited, so it can be neither clicked into nor stepped onto, and both directions wrap round at
// the ends. Moving between images is no edit, which is why the document must still be unmodified
// after all of it.
TEST_F(FamilyWindowTest, AClickOrTheKeysMakeAnotherImageCurrentAndAKeptOneSaysWhy) {
    ui::TChildForm* doc = openFamily("three.ico", familyOfThree());
    clickCell(doc, 2);
    EXPECT_EQ(doc->document().currentImage, 2u);
    EXPECT_EQ(doc->document().format.detail, 2);
    expectShowsCurrentImage(doc);

    // The refused click leaves image 2 current and explains itself in the status bar instead of a
    // message box.
    clickCell(doc, 1);
    EXPECT_EQ(doc->document().currentImage, 2u);
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Hint),
              "The editor cannot edit 64x64 32-bit PNG images yet; it keeps this one as it is.");

    // From index 2, the last, next wraps to 0. The following Page Up wraps back from 0 to 2.
    QTest::keyClick(frame.get(), Qt::Key_PageDown, Qt::ControlModifier);
    settle();
    EXPECT_EQ(doc->document().currentImage, 0u);
    expectShowsCurrentImage(doc);
    QTest::keyClick(frame.get(), Qt::Key_PageUp, Qt::ControlModifier);
    settle();
    EXPECT_EQ(doc->document().currentImage, 2u);
    // The index before 2 is 1, the kept PNG image, so the step passes over it and lands on 0.
    run(ui::CommandId::PreviousImage);
    EXPECT_EQ(doc->document().currentImage, 0u);
    EXPECT_FALSE(doc->session().modified());
}

// The window grows to a larger image's view: what is on screen of the strip is what the strip
// paints, none of it left from before the window grew.
TEST_F(FamilyWindowTest, TheStripOnScreenIsPaintedWholeOnceTheWindowGrows) {
    start();
    // The frame is made large before the document opens, so that the window has room to grow from
    // the 32x32 image's 320 to the 48x48 image's 384 when the cell is clicked.
    frame->resize(1000, 1000);
    writeFile(home("three.ico"), familyOfThree());
    ui::TChildForm* doc = openDocument(home("three.ico"));
    clickCell(doc, 2);
    ASSERT_EQ(doc->width(), 384);
    // grab() has the widget paint itself afresh into a pixmap, while grabWindow() further down
    // reads what the screen holds. A region left unpainted after the resize would differ only in
    // the second. Both go to the same format because QImage equality takes the format into account
    // too.
    const QImage painted = strip(doc)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // grabWindow() takes its offset relative to the window whose id it gets, so the strip's corner
    // is expressed in the frame's coordinates.
    const QPoint at = strip(doc)->mapTo(frame.get(), QPoint(0, 0));
    const QImage onScreen =
        frame->screen()
            ->grabWindow(frame->winId(), at.x(), at.y(), painted.width(), painted.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onScreen, painted);
}

// What floats goes into the image it was lifted from before another image is shown.
TEST_F(FamilyWindowTest, AFloatingSelectionIsStampedBeforeTheImageChanges) {
    ui::TChildForm* doc = openFamily("three.ico", familyOfThree());
    run(ui::CommandId::SelectAll);
    // Without a selection floating at this point, the check after the click would pass with
    // nothing having been stamped.
    ASSERT_TRUE(doc->session().steps().floats());
    clickCell(doc, 2);
    EXPECT_FALSE(doc->session().steps().floats());
    EXPECT_EQ(doc->document().currentImage, 2u);
    expectShowsCurrentImage(doc);
}

// Compares the saved file at two levels. The entries' raw bytes show that the two untouched images
// were copied and not encoded again, and the decoded pictures show that the edited image differs
// in the painted pixel alone. The entries are read before the stroke because Save writes over the
// same path.
TEST_F(FamilyWindowTest, APencilPressChangesOneImageAndTheSaveKeepsTheOthers) {
    const Bytes file = familyOfThree();
    ui::TChildForm* doc = openFamily("three.ico", file);
    const std::vector<document::IconEntry> before = entriesOf(home("three.ico"));
    clickCell(doc, 2);
    paint(doc, 10, 11);
    EXPECT_TRUE(doc->session().modified());
    EXPECT_EQ(doc->windowTitle(), "Icon : three.ico *");
    run(ui::CommandId::Save);
    const std::vector<document::IconEntry> after = entriesOf(home("three.ico"));
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].bytes, before[0].bytes);
    EXPECT_EQ(after[1].bytes, before[1].bytes);
    EXPECT_NE(after[2].bytes, before[2].bytes);
    // The old picture is decoded from the bytes in memory, since the file on disk has already been
    // replaced.
    const auto was = document::readIconFamily(file, "was.ico").images[2].picture;
    const auto now =
        document::readIconFamily(readFile(home("three.ico")), "now.ico").images[2].picture;
    // Each of the 48 * 48 = 2304 pixels is tested both ways: the one at (10, 11) must differ and
    // every other one must be equal.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            EXPECT_EQ(now->rgba.pixel(x, y) != was->rgba.pixel(x, y), x == 10 && y == 11)
                << x << "," << y;

    // Undone to what was read, the image is kept byte for byte again.
    run(ui::CommandId::Undo);
    // Another image is made current before saving, so the restored image has to be recognised as
    // unchanged while it is not the one on show. The file had been saved with the stroke in it, so
    // this Save must bring back the original bytes.
    clickCell(doc, 0);
    run(ui::CommandId::Save);
    EXPECT_EQ(readFile(home("three.ico")), file);
}

// The undo history is shared by the images: a stroke made on image 0 is offered for undo while
// image 2 is on show. Undo and redo both switch to the image they alter, so the user sees the
// effect. The second undo starts from image 2 again, to show that the switch also works after a
// redo.
TEST_F(FamilyWindowTest, UndoMakesTheImageItChangedCurrent) {
    ui::TChildForm* doc = openFamily("three.ico", familyOfThree());
    paint(doc, 1, 1);
    clickCell(doc, 2);
    EXPECT_EQ(frame->commands().action(ui::CommandId::Undo)->text(), "&Undo pencil stroke");
    run(ui::CommandId::Undo);
    EXPECT_EQ(doc->document().currentImage, 0u);
    expectShowsCurrentImage(doc);
    run(ui::CommandId::Redo);
    EXPECT_EQ(doc->document().currentImage, 0u);
    clickCell(doc, 2);
    run(ui::CommandId::Undo);
    EXPECT_EQ(doc->document().currentImage, 0u);
    EXPECT_FALSE(doc->session().modified());
}

TEST_F(FamilyWindowTest, AddImageThroughItsDialogThenUndoAndRedo) {
    start();
    ui::TChildForm* doc = newDocument(0, 0, home("grow.ico"));
    paint(doc, 4, 4);
    int offered = -1;
    // The answer is queued before the command runs, because the command does not return until its
    // dialog has closed. The lambda stands in for the user: it notes the format the dialog came up
    // with, picks another and accepts. The cast relies on the add image command being the next to
    // open a form.
    ui.answerForm([&offered](QDialog& dialog) {
        auto& form = static_cast<ui::TAddImageForm&>(dialog);
        offered = form.detail();
        form.setDetail(2);
        form.setPicture(document::AddedPicture::FromCurrent);
        return int(QDialog::Accepted);
    });
    run(ui::CommandId::AddImage);
    EXPECT_EQ(offered, 1) << "the first format the file lacks";
    ASSERT_EQ(doc->document().images.size(), 2u);
    EXPECT_EQ(doc->document().currentImage, 1u);
    EXPECT_EQ(doc->document().format.detail, 2);
    expectShowsCurrentImage(doc);
    // The stroke at (4, 4) in the 32x32 image moves to 4 * 48 / 32 = 6 in the 48x48 one. A mask
    // bit of 0 there means that the pixel is opaque, so the mask was scaled along with the
    // colours.
    EXPECT_FALSE(doc->document().picMask.bitmap().index(6, 6)) << "the painted pixel, scaled";
    EXPECT_EQ(frame->commands().action(ui::CommandId::Undo)->text(), "&Undo add image");
    EXPECT_TRUE(frame->commands().action(ui::CommandId::RemoveImage)->isEnabled());

    run(ui::CommandId::Undo);
    EXPECT_EQ(doc->document().images.size(), 1u);
    EXPECT_EQ(doc->document().currentImage, 0u);
    expectShowsCurrentImage(doc);
    // Back to one image, the window is 32 * 10 = 320 both ways, with the strip's height given
    // back.
    EXPECT_EQ(doc->size(), QSize(320, 320));
    run(ui::CommandId::Redo);
    EXPECT_EQ(doc->document().images.size(), 2u);
    expectShowsCurrentImage(doc);

    // Asks for detail 0, the format the document was created with. A format already in the file is
    // turned down with a warning and the list of images stays as it was.
    ui.answerForm([](QDialog& dialog) {
        static_cast<ui::TAddImageForm&>(dialog).setDetail(0);
        return int(QDialog::Accepted);
    });
    ui.answerMessage(Button::Ok);
    run(ui::CommandId::AddImage);
    EXPECT_EQ(ui.lastQuestion().kind, MessageKind::Warning);
    EXPECT_EQ(doc->document().images.size(), 2u);

    run(ui::CommandId::Save);
    const std::vector<document::IconEntry> saved = entriesOf(home("grow.ico"));
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].width, 32);
    EXPECT_EQ(saved[1].width, 48);
}

// Cells made while the strip is on screen count at once in the window's height.
TEST_F(FamilyWindowTest, AnImageAddedToAShownStripKeepsEveryCellInView) {
    // Detail 1 is free in this family, whose editable images have details 0 and 2, so the dialog's
    // choice is accepted and a fourth image joins a strip already on show.
    ui::TChildForm* doc = openFamily("three.ico", familyOfThree());
    ui.answerForm([](QDialog& dialog) {
        static_cast<ui::TAddImageForm&>(dialog).setDetail(1);
        return int(QDialog::Accepted);
    });
    run(ui::CommandId::AddImage);
    ASSERT_EQ(doc->document().images.size(), 4u);
    expectShowsCurrentImage(doc);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(strip(doc)->cell(i)->isVisible()) << i;
        // The strip must be at least as high as the tallest cell wants to be, or the 64x64 cell
        // would be cut off.
        EXPECT_GE(strip(doc)->height(), strip(doc)->cell(i)->sizeHint().height()) << i;
    }
}

TEST_F(FamilyWindowTest, RemoveImageAsksFirstAndIsUndone) {
    ui::TChildForm* doc = openFamily("three.ico", familyOfThree());
    // Declining comes first, so that the question's text and the unchanged count are checked while
    // all three images are there. The text counts images from 1, whereas currentImage counts from
    // 0.
    ui.answerMessage(Button::No);
    run(ui::CommandId::RemoveImage);
    EXPECT_EQ(ui.lastQuestion().text, "Remove image 1 of 3, 32x32 16-colour, from three.ico?");
    EXPECT_EQ(doc->document().images.size(), 3u);
    ui.answerMessage(Button::Yes);
    run(ui::CommandId::RemoveImage);
    ASSERT_EQ(doc->document().images.size(), 2u);
    // Removing index 0 leaves the 64x64 PNG at 0 and the 48x48 image at 1. The PNG cannot be
    // edited, so the current image becomes 1, not the one that took the removed place.
    EXPECT_EQ(doc->document().currentImage, 1u);
    EXPECT_EQ(doc->document().format.detail, 2);
    expectShowsCurrentImage(doc);
    EXPECT_EQ(doc->size().width(), 384);
    EXPECT_EQ(frame->commands().action(ui::CommandId::Undo)->text(), "&Undo remove image");
    // Undo has to restore both the image and its place as the current one. Redo must choose the
    // same neighbour as the first removal did.
    run(ui::CommandId::Undo);
    EXPECT_EQ(doc->document().images.size(), 3u);
    EXPECT_EQ(doc->document().currentImage, 0u);
    expectShowsCurrentImage(doc);
    run(ui::CommandId::Redo);
    EXPECT_EQ(doc->document().images.size(), 2u);
    EXPECT_EQ(doc->document().currentImage, 1u);
    expectShowsCurrentImage(doc);
}

TEST_F(FamilyWindowTest, TheHotSpotToolSetsTheCurrentImagesHotSpot) {
    ui::TChildForm* doc = openFamily("three.cur", familyOfThree(document::Kind::Cursor));
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::HotSpot), "Hot spot (3, 3)");
    clickCell(doc, 2);
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::HotSpot), "Hot spot (5, 5)");
    frame->editor().tool = canvas::ToolId::HotSpot;
    QWidget* view = doc->viewWidget();
    // The view draws 48x48 images at 8 screen pixels per pixel, so pixel (20, 30) starts at (160,
    // 240). Adding 4 puts the click in the middle of its square, away from rounding at the edges.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(20 * 8 + 4, 30 * 8 + 4));
    settle();
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::HotSpot), "Hot spot (20, 30)");
    run(ui::CommandId::Save);
    const std::vector<document::IconEntry> saved = entriesOf(home("three.cur"));
    // Each image has a hot spot of its own. The first two keep 3 and 6, and only the third takes
    // the clicked position.
    EXPECT_EQ(saved[0].hotSpotX, 3);
    EXPECT_EQ(saved[1].hotSpotX, 6);
    EXPECT_EQ(saved[2].hotSpotX, 20);
    EXPECT_EQ(saved[2].hotSpotY, 30);
}

// Its transparent pixels are not black: each image the editor edits has a finding with pixels.
TEST_F(FamilyWindowTest, ChoosingAFindingOfAnotherImageMakesItCurrentAndSelectsItsPixels) {
    ui::TChildForm* doc = openFamily("three.ico", familyOfThree());
    run(ui::CommandId::Check);
    ui::CheckReportWindow* report = doc->sideWindows().checkReport();
    ASSERT_NE(report, nullptr);
    int row = -1;
    // Finds the first list row for the third image. The row is then used as an index into the
    // report's findings, which holds because the list shows them in the same order.
    for (int i = 0; i < report->findingList()->count(); ++i)
        if (report->findingList()->item(i)->text().startsWith("Image 3 of 3, 48x48 256-colour: ") &&
            row < 0)
            row = i;
    ASSERT_GE(row, 0);
    const std::vector<document::Finding>& findings = report->report().findings;
    EXPECT_TRUE(std::is_sorted(findings.begin(), findings.end(), [](const auto& a, const auto& b) {
        return a.image < b.image;
    })) << "image by image";
    // A report on a single image would count as sorted whatever its order, so at least two images
    // must have findings.
    EXPECT_NE(findings.front().image, findings.back().image);
    // A copy, so that the checks after the row is chosen do not depend on the report's own list.
    // Its image number counts from 0: 2 here is the "Image 3" of the row's text.
    const document::Finding finding = findings[std::size_t(row)];
    EXPECT_EQ(finding.image, 2);
    ASSERT_FALSE(finding.pixels.empty());
    report->findingList()->setCurrentRow(row);
    settle();
    EXPECT_EQ(doc->document().currentImage, 2u);
    EXPECT_EQ(doc->viewWidget()->width(), 384);
    ASSERT_TRUE(doc->selectionController().floats());
    // The floating block should start where the finding's pixels do, at the left and top of their
    // block in a 48 pixel image. Floating them for show is not an edit, so the document stays
    // unmodified.
    const raster::Rect block = document::findingBlock(finding, 48);
    EXPECT_EQ(doc->selection().floating.selX, block.left);
    EXPECT_EQ(doc->selection().floating.selY, block.top);
    EXPECT_FALSE(doc->session().modified());
}

// The hot spot of the 64x64 image is far from where the others' fall, a finding made after
// those of the 48x48 image's pixels; the report still goes image by image.
TEST_F(FamilyWindowTest, TheCheckListsTheFindingsImageByImage) {
    const std::vector<document::FamilyEntry> entries{
        document::encodedEntry(paletteImage(32, 4, 3)), document::encodedEntry(pngImage(64, 30)),
        document::encodedEntry(paletteImage(48, 8, 5))};
    ui::TChildForm* doc =
        openFamily("three.cur", document::writeIconFamily(document::Kind::Cursor, entries));
    run(ui::CommandId::Check);
    const std::vector<document::Finding>& findings =
        doc->sideWindows().checkReport()->report().findings;
    // Only the order of the image numbers matters here, so they are drawn out into a list that can
    // be printed when the check fails.
    std::vector<int> images;
    for (const document::Finding& finding : findings) images.push_back(finding.image);
    EXPECT_TRUE(std::is_sorted(images.begin(), images.end())) << ::testing::PrintToString(images);
    // Without a finding for the PNG image at index 1, the order would be right without having been
    // put to the test.
    EXPECT_NE(std::find(images.begin(), images.end(), 1), images.end());
}

TEST_F(FamilyWindowTest, TheImageMenuFollowsEdit) {
    openFamily("three.ico", familyOfThree());
    QStringList items;
    // Separators are left out, so the comparison pins the commands and their order but not how
    // they are grouped.
    for (QAction* action : frame->menus().imageMenu()->actions())
        if (!action->isSeparator())
            items << action->text();
    EXPECT_EQ(items,
              QStringList({"&Add image...", "&Remove image", "&Next image", "&Previous image",
                           "&Import picture...", "&Export picture...", "Export a&ll images..."}));
    EXPECT_EQ(frame->commands().action(ui::CommandId::NextImage)->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_PageDown));
}

struct RealWorldFamily {
    const char* file;
    std::size_t images;
    std::size_t current;  // its one 32x32 16-colour image
};

// GoogleTest finds this by argument-dependent lookup and prints the file name for a parameter
// instead of the struct's raw bytes.
void PrintTo(const RealWorldFamily& c, std::ostream* out) {
    *out << c.file;
}

class RealWorldFamilyWindow : public FamilyWindowTest,
                              public ::testing::WithParamInterface<RealWorldFamily> {};

// Opened with every image in the strip; a pixel painted and saved changes that image alone.
TEST_P(RealWorldFamilyWindow, OpensWithEveryImageAndSavesTheOthersByteForByte) {
    KELVO_REQUIRE_REAL_WORLD_FILES();
    const RealWorldFamily& c = GetParam();
    const Bytes file = readFile(std::string(KELVO_FIXTURES_DIR) + "/" + c.file);
    ui::TChildForm* doc = openFamily(c.file, file);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->document().images.size(), c.images);
    EXPECT_EQ(doc->document().currentImage, c.current);
    expectShowsCurrentImage(doc);
    const std::vector<document::IconEntry> before = entriesOf(home(c.file));
    // The sizes to expect come from the file's own entries, so the check needs no table of sizes
    // and also proves that the strip keeps the file's order.
    for (std::size_t i = 0; i < c.images; ++i)
        EXPECT_EQ(strip(doc)->cell(i)->image().size(), QSize(before[i].width, before[i].height))
            << i;

    paint(doc, 0, 0);
    run(ui::CommandId::Save);
    const std::vector<document::IconEntry> after = entriesOf(home(c.file));
    ASSERT_EQ(after.size(), c.images);
    // Both directions at once: for winfile.ico, entry 12 must differ after the stroke and the
    // other 17 must be equal.
    for (std::size_t i = 0; i < c.images; ++i)
        EXPECT_EQ(after[i].bytes == before[i].bytes, i != c.current) << i;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RealWorldFamilyWindow,
                         ::testing::Values(RealWorldFamily{"winfile.ico", 18, 12},
                                           RealWorldFamily{"wfdir.ico", 2, 1}),
                         [](const auto& p) {
                             // GoogleTest allows only letters, digits and underscores in such
                             // names, so the dot is dropped and winfile.ico becomes winfileico.
                             std::string name = p.param.file;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

}  // namespace
}  // namespace kelvo::testing
