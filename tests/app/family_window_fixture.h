/*
 * Makes icon and cursor families in memory, opens them in the frame and drives the window as a
 * user would. Bytes go from the image makers through the encoder into a file under home(), which
 * openFamily() opens. clickCell(), run() and paint() each end with settle(), so a test can check
 * the window right after them. entriesOf() reads a saved file back for comparison with what was
 * written.
 */
#pragma once

// The document windows of families, opened in a frame of the test's own: the images the
// tests make, the strip's clicks, a pencil press on the view and what the window must show.
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <fstream>

#include "canvas/ui/view_widget.h"
#include "document/document_images.h"
#include "document/entry_encode.h"
#include "document/family_writer.h"
#include "document/icon_family.h"
#include "document/ui/image_strip.h"
#include "frame_fixture.h"
#include "raster/bmp_codec.h"

namespace kelvo::testing {

using Bytes = std::vector<std::uint8_t>;

// A file that can't be opened gives an empty vector, not an error, so a caller that needs the
// content must check for that.
inline Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces a file that is already there. The temporary stream closes at the end of the statement,
// so the file can be read as soon as this returns.
inline void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A palette image whose pixels differ, with a few transparent ones.
inline document::EditedImage paletteImage(int edge, int bitCount, int hotSpot = 0) {
    document::EditedImage image;
    std::vector<raster::Colour> palette;
    // 4 bits give 16 colours, 8 bits give 256. The red value wraps past 255 (37 * 7 is stored as
    // 3), but 255 - i alone keeps the entries distinct.
    for (int i = 0; i < 1 << bitCount; ++i)
        palette.push_back(raster::rgb(std::uint8_t(i * 7), std::uint8_t(255 - i), 40));
    image.colour = raster::Bitmap(edge, edge, bitCount, palette);
    image.mask = raster::Bitmap(edge, edge, 1);
    for (int y = 0; y < edge; ++y)
        for (int x = 0; x < edge; ++x) {
            // Row 0 is clear at x = 0, 7, 14 and row 1 at x = 5, 12. Clear pixels get index 0, but
            // so does the visible one at (16,0) with 16 colours, so only the mask tells which are
            // transparent.
            const bool clear = (x + 2 * y) % 7 == 0;
            image.colour.setIndex(x, y, std::uint8_t(clear ? 0 : (x + y) % (1 << bitCount)));
            image.mask.setIndex(x, y, clear ? 1 : 0);
        }
    image.hotSpotX = hotSpot;
    image.hotSpotY = hotSpot;
    return image;
}

// Alpha varies over the picture: 0 along the top row and left column, 255 at (15,17), and back to
// 0 at (16,16), where the product reaches 256.
inline document::EditedImage pngImage(int edge, int hotSpot = 0) {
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
inline Bytes familyOfThree(document::Kind kind = document::Kind::Icon) {
    // The hot spots 3, 6 and 5 differ, so a mix-up between the images can be noticed.
    const std::vector<document::FamilyEntry> entries{
        document::encodedEntry(paletteImage(32, 4, 3)), document::encodedEntry(pngImage(64, 6)),
        document::encodedEntry(paletteImage(48, 8, 5))};
    return document::writeIconFamily(kind, entries);
}

class FamilyWindowTest : public FrameTest {
  protected:
    // Starts the frame itself, so tests that use it don't call start() first.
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
    // trigger() runs directly connected slots before it returns, so the answer to a question or
    // dialog must be set before this call.
    void run(ui::CommandId id) {
        frame->commands().action(id)->trigger();
        settle();
    }
    // A pencil press and release on one cell of the view.
    void paint(ui::TChildForm* window, int x, int y) {
        // The pencil stays the chosen tool after the call.
        frame->editor().tool = canvas::ToolId::Pencil;
        QWidget* view = window->viewWidget();
        const int zoom = window->document().format.zoom;
        // Aims at the middle of the magnified pixel: with zoom 8, x = 3 covers 24 to 31 and the
        // press lands on 28.
        const QPoint at(x * zoom + zoom / 2, y * zoom + zoom / 2);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // On release the left button is still the one that caused the event, but it is no
            // longer among the buttons held down.
            QMouseEvent event(type, at, view->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(view, &event);
        }
        settle();
    }
    // The window shows the current image: the view its size, the strip its mark, the status
    // bar its format, the temporary bitmaps its picture (rewritten as it became current).
    void expectShowsCurrentImage(ui::TChildForm* window) {
        const document::Document& doc = window->document();
        const int view = doc.format.viewSize;
        EXPECT_EQ(window->viewWidget()->size(), QSize(view, view));
        EXPECT_EQ(window->width(), view);
        // The strip shows only for a family of two or more; with one image the window is exactly
        // as high as the view.
        const bool several = doc.images.size() > 1;
        EXPECT_EQ(strip(window)->isVisible(), several);
        EXPECT_EQ(window->height(), view + (several ? strip(window)->height() : 0));
        if (several) {
            // Guards the cell(i) calls below. A failed ASSERT leaves only this helper; the test
            // that called it goes on.
            ASSERT_EQ(strip(window)->cellCount(), doc.images.size());
            for (std::size_t i = 0; i < doc.images.size(); ++i)
                EXPECT_EQ(strip(window)->cell(i)->isChecked(), i == doc.currentImage) << i;
        }
        EXPECT_EQ(frame->statusPanels().text(ui::StatusPanel::Format).toStdString(),
                  document::formatLabel(doc.format.detail));
        // Reads the files from disk and compares them with the bitmaps in memory, so files still
        // holding the image shown before would fail.
        const raster::Bitmap body = raster::decodeBmp(readFile(doc.temp.body));
        EXPECT_EQ(body.width(), doc.format.imageSize);
        EXPECT_EQ(body.bitCount(), doc.format.bitCount);
        EXPECT_EQ(body.indices(), doc.picToUse.bitmap().indices());
        EXPECT_EQ(body.palette(), doc.picToUse.bitmap().palette());
        EXPECT_EQ(raster::decodeBmp(readFile(doc.temp.mask)).indices(),
                  doc.picMask.bitmap().indices());
    }
    std::vector<document::IconEntry> entriesOf(const std::string& path) {
        document::IconFamily family = document::readIconFamily(readFile(path), path);
        std::vector<document::IconEntry> entries;
        // The entries are moved out, which is fine because the family is local and is dropped on
        // return.
        for (document::FamilyImage& image : family.images)
            entries.push_back(std::move(image.entry));
        return entries;
    }
};

}  // namespace kelvo::testing
