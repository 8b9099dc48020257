// A document of several images in its window, through the real widgets: the strip, the
// Image menu's commands and their keys, painting, undo and saving.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <fstream>

#include "canvas/ui/view_widget.h"
#include "document/document_images.h"
#include "document/entry_encode.h"
#include "document/family_writer.h"
#include "document/icon_family.h"
#include "document/ui/add_image_form.h"
#include "document/ui/check_report_window.h"
#include "document/ui/image_strip.h"
#include "frame_fixture.h"
#include "raster/bmp_codec.h"
#include "real_world_files.h"

namespace kelvo::testing {
namespace {

using platform::Button;
using platform::MessageKind;
using Bytes = std::vector<std::uint8_t>;

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A palette image whose pixels differ, with a few transparent ones.
document::EditedImage paletteImage(int edge, int bitCount, int hotSpot = 0) {
    document::EditedImage image;
    std::vector<raster::Colour> palette;
    for (int i = 0; i < 1 << bitCount; ++i)
        palette.push_back(raster::rgb(std::uint8_t(i * 7), std::uint8_t(255 - i), 40));
    image.colour = raster::Bitmap(edge, edge, bitCount, palette);
    image.mask = raster::Bitmap(edge, edge, 1);
    for (int y = 0; y < edge; ++y)
        for (int x = 0; x < edge; ++x) {
            const bool clear = (x + 2 * y) % 7 == 0;
            image.colour.setIndex(x, y, std::uint8_t(clear ? 0 : (x + y) % (1 << bitCount)));
            image.mask.setIndex(x, y, clear ? 1 : 0);
        }
    image.hotSpotX = hotSpot;
    image.hotSpotY = hotSpot;
    return image;
}

document::EditedImage pngImage(int edge, int hotSpot = 0) {
    document::EditedImage image;
    image.storage = document::EntryStorage::Png;
    image.alpha = true;
    image.rgba = raster::RgbaImage(edge, edge);
    for (int y = 0; y < edge; ++y)
        for (int x = 0; x < edge; ++x)
            image.rgba.setPixel(
                x, y,
                raster::argb(raster::rgb(std::uint8_t(x), 90, 200), std::uint8_t((x * y) % 256)));
    image.hotSpotX = hotSpot;
    image.hotSpotY = hotSpot;
    return image;
}

// 32x32 16 colours, a 64x64 32-bit PNG, 48x48 256 colours: the first and last are edited.
Bytes familyOfThree(document::Kind kind = document::Kind::Icon) {
    const std::vector<document::FamilyEntry> entries{
        document::encodedEntry(paletteImage(32, 4, 3)), document::encodedEntry(pngImage(64, 6)),
        document::encodedEntry(paletteImage(48, 8, 5))};
    return document::writeIconFamily(kind, entries);
}

class FamilyWindowTest : public FrameTest {
  protected:
    ui::TChildForm* openFamily(const std::string& name, const Bytes& bytes) {
        start();
        writeFile(home(name), bytes);
        return openDocument(home(name));
    }
    ui::ImageStrip* strip(ui::TChildForm* window) const { return window->imageStrip(); }
    void clickCell(ui::TChildForm* window, std::size_t index) {
        ui::ImageCell* cell = strip(window)->cell(index);
        QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, cell->rect().center());
        settle();
    }
    void run(ui::CommandId id) {
        frame->commands().action(id)->trigger();
        settle();
    }
    // A pencil press and release on one cell of the view.
    void paint(ui::TChildForm* window, int x, int y) {
        frame->editor().tool = canvas::ToolId::Pencil;
        QWidget* view = window->viewWidget();
        const int zoom = window->document().format.zoom;
        const QPoint at(x * zoom + zoom / 2, y * zoom + zoom / 2);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        }
        settle();
    }
    // The window shows the current image: the view its size, the strip its mark, the status
    // bar its format, the temporary bitmaps its picture.
    void expectShowsCurrentImage(ui::TChildForm* window) {
        const document::Document& doc = window->document();
        const int view = doc.format.viewSize;
        EXPECT_EQ(window->viewWidget()->size(), QSize(view, view));
        EXPECT_EQ(window->width(), view);
        const bool several = doc.images.size() > 1;
        EXPECT_EQ(strip(window)->isVisible(), several);
        EXPECT_EQ(window->height(), view + (several ? strip(window)->height() : 0));
        if (several) {
            ASSERT_EQ(strip(window)->cellCount(), doc.images.size());
            for (std::size_t i = 0; i < doc.images.size(); ++i)
                EXPECT_EQ(strip(window)->cell(i)->isChecked(), i == doc.currentImage) << i;
        }
        EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Format).toStdString(),
                  document::formatLabel(doc.format.detail));
        EXPECT_EQ(raster::decodeBmp(readFile(doc.temp.body)).width(), doc.format.imageSize);
        EXPECT_EQ(raster::decodeBmp(readFile(doc.temp.body)).bitCount(), doc.format.bitCount);
        EXPECT_EQ(raster::decodeBmp(readFile(doc.temp.mask)).indices(),
                  doc.picMask.bitmap().indices());
    }
    std::vector<document::IconEntry> entriesOf(const std::string& path) {
        document::IconFamily family = document::readIconFamily(readFile(path), path);
        std::vector<document::IconEntry> entries;
        for (document::FamilyImage& image : family.images)
            entries.push_back(std::move(image.entry));
        return entries;
    }
};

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
    EXPECT_EQ(doc->size(), QSize(320, 320 + strip(doc)->height()));
    ASSERT_EQ(strip(doc)->cellCount(), 3u);
    EXPECT_EQ(strip(doc)->cell(1)->image().size(), QSize(64, 64));
    EXPECT_EQ(strip(doc)->cell(2)->image().size(), QSize(48, 48));
    EXPECT_EQ(strip(doc)->cell(0)->accessibleName(), "Image 1 of 3, 32x32 16-colour");
    EXPECT_EQ(strip(doc)->cell(1)->accessibleName(), "Image 2 of 3, 64x64 32-bit PNG");
    EXPECT_EQ(strip(doc)->cell(1)->toolTip(), "64x64 32-bit PNG, kept as it is");
    EXPECT_FALSE(strip(doc)->accessibleName().isEmpty());
    // A 32-bit image shows blended over the background colour: white, at alpha 0.
    EXPECT_EQ(strip(doc)->cell(1)->image().pixel(0, 0), qRgb(255, 255, 255));
    const QRgb half = strip(doc)->cell(1)->image().pixel(63, 2);
    EXPECT_NEAR(qRed(half), (63 * 126 + 255 * 129) / 255, 2);
}

TEST_F(FamilyWindowTest, AClickOrTheKeysMakeAnotherImageCurrentAndAKeptOneSaysWhy) {
    ui::TChildForm* doc = openFamily("three.ico", familyOfThree());
    clickCell(doc, 2);
    EXPECT_EQ(doc->document().currentImage, 2u);
    EXPECT_EQ(doc->document().format.detail, 2);
    expectShowsCurrentImage(doc);

    clickCell(doc, 1);
    EXPECT_EQ(doc->document().currentImage, 2u);
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Hint),
              "The editor cannot edit 64x64 32-bit PNG images yet; it keeps this one as it is.");

    QTest::keyClick(frame.get(), Qt::Key_PageDown, Qt::ControlModifier);
    settle();
    EXPECT_EQ(doc->document().currentImage, 0u);
    expectShowsCurrentImage(doc);
    QTest::keyClick(frame.get(), Qt::Key_PageUp, Qt::ControlModifier);
    settle();
    EXPECT_EQ(doc->document().currentImage, 2u);
    run(ui::CommandId::PreviousImage);
    EXPECT_EQ(doc->document().currentImage, 0u);
    EXPECT_FALSE(doc->session().modified());
}

// What floats goes into the image it was lifted from before another image is shown.
TEST_F(FamilyWindowTest, AFloatingSelectionIsStampedBeforeTheImageChanges) {
    ui::TChildForm* doc = openFamily("three.ico", familyOfThree());
    run(ui::CommandId::SelectAll);
    ASSERT_TRUE(doc->session().steps().floats());
    clickCell(doc, 2);
    EXPECT_FALSE(doc->session().steps().floats());
    EXPECT_EQ(doc->document().currentImage, 2u);
    expectShowsCurrentImage(doc);
}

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
    const auto was = document::readIconFamily(file, "was.ico").images[2].picture;
    const auto now =
        document::readIconFamily(readFile(home("three.ico")), "now.ico").images[2].picture;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            EXPECT_EQ(now->rgba.pixel(x, y) != was->rgba.pixel(x, y), x == 10 && y == 11)
                << x << "," << y;

    // Undone to what was read, the image is kept byte for byte again.
    run(ui::CommandId::Undo);
    clickCell(doc, 0);
    run(ui::CommandId::Save);
    EXPECT_EQ(readFile(home("three.ico")), file);
}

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
    EXPECT_FALSE(doc->document().picMask.bitmap().index(6, 6)) << "the painted pixel, scaled";
    EXPECT_EQ(frame->commands().action(ui::CommandId::Undo)->text(), "&Undo add image");
    EXPECT_TRUE(frame->commands().action(ui::CommandId::RemoveImage)->isEnabled());

    run(ui::CommandId::Undo);
    EXPECT_EQ(doc->document().images.size(), 1u);
    EXPECT_EQ(doc->document().currentImage, 0u);
    expectShowsCurrentImage(doc);
    EXPECT_EQ(doc->size(), QSize(320, 320));
    run(ui::CommandId::Redo);
    EXPECT_EQ(doc->document().images.size(), 2u);
    expectShowsCurrentImage(doc);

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

TEST_F(FamilyWindowTest, RemoveImageAsksFirstAndIsUndone) {
    ui::TChildForm* doc = openFamily("three.ico", familyOfThree());
    ui.answerMessage(Button::No);
    run(ui::CommandId::RemoveImage);
    EXPECT_EQ(ui.lastQuestion().text, "Remove image 1 of 3, 32x32 16-colour, from three.ico?");
    EXPECT_EQ(doc->document().images.size(), 3u);
    ui.answerMessage(Button::Yes);
    run(ui::CommandId::RemoveImage);
    ASSERT_EQ(doc->document().images.size(), 2u);
    EXPECT_EQ(doc->document().currentImage, 1u);
    EXPECT_EQ(doc->document().format.detail, 2);
    expectShowsCurrentImage(doc);
    EXPECT_EQ(doc->size().width(), 384);
    EXPECT_EQ(frame->commands().action(ui::CommandId::Undo)->text(), "&Undo remove image");
    run(ui::CommandId::Undo);
    EXPECT_EQ(doc->document().images.size(), 3u);
    EXPECT_EQ(doc->document().currentImage, 0u);
    expectShowsCurrentImage(doc);
}

TEST_F(FamilyWindowTest, TheHotSpotToolSetsTheCurrentImagesHotSpot) {
    ui::TChildForm* doc = openFamily("three.cur", familyOfThree(document::Kind::Cursor));
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::HotSpot), "Hot spot (3, 3)");
    clickCell(doc, 2);
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::HotSpot), "Hot spot (5, 5)");
    frame->editor().tool = canvas::ToolId::HotSpot;
    QWidget* view = doc->viewWidget();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(20 * 8 + 4, 30 * 8 + 4));
    settle();
    EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::HotSpot), "Hot spot (20, 30)");
    run(ui::CommandId::Save);
    const std::vector<document::IconEntry> saved = entriesOf(home("three.cur"));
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
    for (int i = 0; i < report->findingList()->count(); ++i)
        if (report->findingList()->item(i)->text().startsWith("Image 3 of 3, 48x48 256-colour: ") &&
            row < 0)
            row = i;
    ASSERT_GE(row, 0);
    const document::Finding finding = report->report().findings[std::size_t(row)];
    EXPECT_EQ(finding.image, 2);
    ASSERT_FALSE(finding.pixels.empty());
    report->findingList()->setCurrentRow(row);
    settle();
    EXPECT_EQ(doc->document().currentImage, 2u);
    EXPECT_EQ(doc->viewWidget()->width(), 384);
    ASSERT_TRUE(doc->selectionController().floats());
    const raster::Rect block = document::findingBlock(finding, 48);
    EXPECT_EQ(doc->selection().floating.selX, block.left);
    EXPECT_EQ(doc->selection().floating.selY, block.top);
    EXPECT_FALSE(doc->session().modified());
}

TEST_F(FamilyWindowTest, TheImageMenuFollowsEdit) {
    openFamily("three.ico", familyOfThree());
    QStringList items;
    for (QAction* action : frame->menus().imageMenu()->actions())
        if (!action->isSeparator())
            items << action->text();
    EXPECT_EQ(items,
              QStringList({"&Add image...", "&Remove image", "&Next image", "&Previous image"}));
    EXPECT_EQ(frame->commands().action(ui::CommandId::NextImage)->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_PageDown));
}

TEST_F(FamilyWindowTest, WinfileOpensWithEveryImageInTheStrip) {
    KELVO_REQUIRE_REAL_WORLD_FILES();
    start();
    ui::TChildForm* doc = openDocument(std::string(KELVO_FIXTURES_DIR) + "/winfile.ico");
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->document().images.size(), 18u);
    expectShowsCurrentImage(doc);
    for (std::size_t i = 0; i < 18; ++i) {
        const document::IconEntry& entry = doc->document().images[i].stored->entry;
        EXPECT_EQ(strip(doc)->cell(i)->image().size(), QSize(entry.width, entry.height)) << i;
    }
}

}  // namespace
}  // namespace kelvo::testing
